/*
 * Shows a single requested tile over the in-flight window and asks to be closed as soon as a
 * procedure has been chosen.
 */
#include "InflightModalInfoWnd.h"

#include "InflightModalCodes.h"
#include "TilePage.h"

namespace {

constexpr int kTileValue = 1;
constexpr int kFirstLayoutSide = 400;

}  // namespace

CInflightModalInfoWnd::CInflightModalInfoWnd(QWidget* parent, int tileType, std::function<void()> onClose)
    : CInflightModalWnd(parent, tileType, kTileValue, std::move(onClose))
{
    GetPage()->Layout(kFirstLayoutSide, kFirstLayoutSide, -1);
}

void CInflightModalInfoWnd::OnAppNotify(int code, void* data)
{
    // A chosen procedure ends the selection, whatever this window shows.
    if (code == inflight::kProcedureChosen)
        RequestClose();
    // RequestClose only queues the closing, so the page still exists here and receives this notice
    // too.
    CInflightModalWnd::OnAppNotify(code, data);
}
