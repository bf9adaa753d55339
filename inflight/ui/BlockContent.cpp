#include "BlockContent.h"

#include "AllPrefs.h"
#include "DirectToMainWnd.h"
#include "InflightMainNearestWnd.h"
#include "RouteListWnd.h"

namespace {

constexpr int kRouteListBlock = 17;
constexpr int kNearestBlock = 22;
constexpr int kDirectToBlock = 28;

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
    default:
        return nullptr;
    }
}
