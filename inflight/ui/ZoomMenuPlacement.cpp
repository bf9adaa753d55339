/*
 * Splits an area's right edge between menu and key, and updates an open flag that the caller
 * keeps.
 */
#include "ZoomMenuPlacement.h"

#include "InflightCodes.h"

#include <QRect>
#include <QWidget>

void PlaceZoomMenu(QWidget& menu, QWidget& close, const QRect& area, bool shown)
{
    // QRect's right() is the last pixel inside, hence the + 1: an 800 x 600 area at 0, 0 gives
    // left 620 and closeTop 560.
    const int left = area.right() + 1 - kZoomMenuWidth;
    const int closeTop = area.bottom() + 1 - kZoomMenuCloseHeight;
    menu.setGeometry(left, area.top(), kZoomMenuWidth, closeTop - area.top());
    close.setGeometry(left, closeTop, kZoomMenuWidth, kZoomMenuCloseHeight);
    menu.setVisible(shown);
    close.setVisible(shown);
    if (shown) {
        menu.raise();
        close.raise();
    }
}

bool FollowTileMenuCode(int code, bool& shown)
{
    if (code == inflight::kToggleTileMenu)
        shown = !shown;
    else if (code == inflight::kCloseTileMenu)
        shown = false;
    else
        return false;
    return true;
}
