/*
 * Turns a block's kind number into a new window under the given parent. Some windows also get the
 * application's preferences, or null while those do not exist.
 */
#include "BlockContent.h"

#include "AllPrefs.h"
#include "BlockPrefsDisplayMap.h"
#include "BlockPrefsList.h"
#include "CheckListWnd.h"
#include "DirectToMainWnd.h"
#include "InflightFullInfoDlg.h"
#include "InflightMainNearestWnd.h"
#include "InflightSidStar.h"
#include "MainPlateWnd.h"
#include "RouteListWnd.h"

namespace {

constexpr int kRouteListBlock = 17;
constexpr int kNearestBlock = 22;
constexpr int kInformationBlock = 24;
constexpr int kDirectToBlock = 28;
constexpr int kCheckListBlock = 34;
constexpr int kSidStarBlock = 41;
constexpr int kPlateSelectBlock = 36;

CDisplayMapPrefs* MapSettingsOf(CBlockPrefsList* prefs, int kind)
{
    // Asking for the block adds it if the list has none, so opening the plate finder can change
    // the list. A missing list or a block of another class gives null.
    auto* block = prefs ? dynamic_cast<CBlockPrefsDisplayMap*>(prefs->FindOrAddBlock(kind)) : nullptr;
    return block ? block->GetDisplayMapPrefs() : nullptr;
}

}  // namespace

QWidget* CreateBlockContent(int kind, QWidget* parent, CBlockPrefsList* prefs)
{
    switch (kind) {
    case kRouteListBlock:
        return new CRouteListWnd(parent);
    case kNearestBlock:
        return new CInflightMainNearestWnd(parent);
    case kInformationBlock:
        return new CInflightFullInfoDlg(parent);
    case kDirectToBlock:
        return new CDirectToMainWnd(parent, theAllPrefs ? theAllPrefs->GetDirectToPrefs() : nullptr);
    case kCheckListBlock:
        return new CCheckListWnd(parent);
    case kSidStarBlock:
        return new CInflightSidStar(parent);
    case kPlateSelectBlock:
        // The map settings belong to this one block, while the recent plates are shared by the
        // whole application.
        return new CMainPlateWnd(parent, MapSettingsOf(prefs, kind),
                                 theAllPrefs ? theAllPrefs->GetRecentIPList() : nullptr);
    // A kind without a window of its own gives null, which the caller has to check.
    default:
        return nullptr;
    }
}
