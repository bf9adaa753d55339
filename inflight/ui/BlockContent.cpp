#include "BlockContent.h"

#include "AllPrefs.h"
#include "CheckListWnd.h"
#include "DirectToMainWnd.h"
#include "InflightMainNearestWnd.h"
#include "InflightSidStar.h"
#include "RouteListWnd.h"

namespace {

constexpr int kRouteListBlock = 17;
constexpr int kNearestBlock = 22;
constexpr int kDirectToBlock = 28;
constexpr int kCheckListBlock = 34;
constexpr int kSidStarBlock = 41;

}  // namespace

QWidget* CreateBlockContent(int kind, QWidget* parent)
{
    switch (kind) {
    case kRouteListBlock:
        return new CRouteListWnd(parent);
    case kNearestBlock:
        return new CInflightMainNearestWnd(parent);
    case kDirectToBlock:
        return new CDirectToMainWnd(parent, theAllPrefs ? theAllPrefs->GetDirectToPrefs() : nullptr);
    case kCheckListBlock:
        return new CCheckListWnd(parent);
    case kSidStarBlock:
        return new CInflightSidStar(parent);
    default:
        return nullptr;
    }
}
