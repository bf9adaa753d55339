#include "TileDialogFactory.h"

#include "InstrumentAirspeed.h"
#include "InstrumentAltimeter.h"
#include "InstrumentHeading.h"
#include "InstrumentTurn.h"
#include "InstrumentVertical.h"
#include "PageHitsWnd.h"
#include "PageSatSignalWnd.h"
#include "PageSatViewWnd.h"
#include "PageTrafficViewWnd.h"
#include "PageVectorWnd.h"
#include "PageXMStatusWnd.h"
#include "TileBlocks.h"

namespace {

CTileDialog* CreateMapPage(int kind, CBlockPrefsOb* settings, QWidget* parent)
{
    auto* page = new CPageVectorWnd(parent);
    page->SetBlockSettings(settings);
    if (MapBlockBackground(kind) >= 0)
        page->SetBackground(MapBlockBackground(kind));
    return page;
}

}  // namespace

CTileDialog* CreateTileDialog(int kind, int value, CBlockPrefsOb* settings, QWidget* parent)
{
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
    case 31:
        return new CPageSatSignalWnd(parent);
    case 32:
        return new CPageSatViewWnd(parent);
    case 33:
        return new CPageXMStatusWnd(parent);
    case 40:
        return new CPageTrafficViewWnd(value, parent);
    default:
        return nullptr;
    }
}
