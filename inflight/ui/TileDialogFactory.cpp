/*
 * Chooses the window class for a block kind and creates it as a child of the given parent. Map
 * kinds are tested first, then the switch is tried, and what remains goes to the maker set by
 * SetAppTileDialogMaker, so that has to be installed before a tile with such a kind is built.
 * Besides the parent, some windows are given the block's settings, lists from the application
 * preferences or the page list of the cockpit above them.
 */
#include "TileDialogFactory.h"

#include "AllPrefs.h"
#include "BlockPrefsDisplayMap.h"
#include "CheckListWnd.h"
#include "DirectToMainWnd.h"
#include "InFlightWnd.h"
#include "InflightFullInfoDlg.h"
#include "InflightMainNearestWnd.h"
#include "InflightSidStar.h"
#include "InstrumentAirspeed.h"
#include "InstrumentAltimeter.h"
#include "InstrumentHeading.h"
#include "InstrumentTurn.h"
#include "InstrumentVertical.h"
#include "MainPlateWnd.h"
#include "PageChartSelectWnd.h"
#include "PageHITSStatusWnd.h"
#include "PageListWnd.h"
#include "PageHitsWnd.h"
#include "PageSatSignalWnd.h"
#include "PageSatViewWnd.h"
#include "PageTrafficViewWnd.h"
#include "PageVectorWnd.h"
#include "PageXMStatusWnd.h"
#include "PageZuriraZaruvSelectWnd.h"
#include "RouteListWnd.h"
#include "TileBlocks.h"

namespace {

constexpr int kRouteListBlock = 17;
constexpr int kNearestBlock = 22;
constexpr int kInformationBlock = 24;
constexpr int kDirectToBlock = 28;
constexpr int kCheckListBlock = 34;
constexpr int kPlateSelectBlock = 36;
constexpr int kChartSelectBlock = 37;
constexpr int kSidStarBlock = 41;

CTileDialog* CreateMapPage(int kind, CBlockPrefsOb* settings, QWidget* parent)
{
    auto* page = new CPageVectorWnd(parent);
    page->SetBlockSettings(settings);
    // A negative answer means the kind names no background, and the page is left as it is after
    // taking its settings.
    if (MapBlockBackground(kind) >= 0)
        page->SetBackground(MapBlockBackground(kind));
    return page;
}

AppTileDialogMaker& AppMaker()
{
    // Built on first use, so the maker can be set at any point of start-up. Until then it is
    // empty, which CreateTileDialog checks for.
    static AppTileDialogMaker maker;
    return maker;
}

// The plate and chart pages keep the map settings of their block.
CDisplayMapPrefs* MapSettingsOf(CBlockPrefsOb* settings)
{
    // dynamic_cast passes null through, so missing settings and settings of another type both end
    // as null.
    auto* block = dynamic_cast<CBlockPrefsDisplayMap*>(settings);
    return block ? block->GetDisplayMapPrefs() : nullptr;
}

// The pilot's pages, those of the cockpit window holding the tile; none in a
// modal window.
CTileList* PagesAbove(QWidget* window)
{
    // The search begins with the window itself and climbs through its parents until a cockpit
    // window is found.
    for (; window; window = window->parentWidget()) {
        if (auto* cockpit = dynamic_cast<CInFlightWnd*>(window))
            return &cockpit->GetPages();
    }
    return nullptr;
}

}  // namespace

void SetAppTileDialogMaker(AppTileDialogMaker maker)
{
    AppMaker() = std::move(maker);
}

CTileDialog* CreateTileDialog(int kind, int value, CBlockPrefsOb* settings, QWidget* parent)
{
    // This comes before the switch, so a case added there for a kind that IsMapBlock accepts would
    // not be reached.
    if (IsMapBlock(kind))
        return CreateMapPage(kind, settings, parent);
    switch (kind) {
    case 6:
        return new CInstrumentAirspeed(parent);
    case 7:
        return new CInstrumentAltimeter(parent);
    case 8:
        return new CInstrumentHeading(parent);
    case 9:
        return new CInstrumentVertical(parent);
    case 10:
        return new CInstrumentTurn(parent);
    case 15: {
        auto* page = new CPageHitsWnd(parent);
        page->SetBlockSettings(settings);
        return page;
    }
    case kRouteListBlock:
        return new CRouteListWnd(parent);
    case kNearestBlock:
        return new CInflightMainNearestWnd(parent);
    case kInformationBlock:
        return new CInflightFullInfoDlg(parent);
    case kDirectToBlock:
        // The preferences may not be loaded, in which case the window is given null and has to
        // cope with it.
        return new CDirectToMainWnd(parent, theAllPrefs ? theAllPrefs->GetDirectToPrefs() : nullptr);
    case CPageListWnd::kBlockKind:
        return new CPageListWnd(parent, PagesAbove(parent));
    case 31:
        return new CPageSatSignalWnd(parent);
    case 32:
        return new CPageSatViewWnd(parent);
    case 33:
        return new CPageXMStatusWnd(parent);
    case kCheckListBlock:
        return new CCheckListWnd(parent);
    case CPageHITSStatusWnd::kBlockKind:
        return new CPageHITSStatusWnd(parent);
    case kPlateSelectBlock:
        return new CMainPlateWnd(parent, MapSettingsOf(settings), theAllPrefs ? theAllPrefs->GetRecentIPList() : nullptr);
    case kChartSelectBlock:
        return new CPageChartSelectWnd(parent, MapSettingsOf(settings));
    case 38:
        return new CPageZuriraZaruvSelectWnd(parent);
    case 40:
        // The traffic page is the only one here that receives the value the tile was set with.
        return new CPageTrafficViewWnd(value, parent);
    case kSidStarBlock:
        return new CInflightSidStar(parent);
    default:
        // Calling an empty std::function throws, so without a maker an unknown kind gives null,
        // and the tile then shows an empty block.
        return AppMaker() ? AppMaker()(kind, parent) : nullptr;
    }
}
