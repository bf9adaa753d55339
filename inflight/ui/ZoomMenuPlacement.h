#pragma once
// The zoom menu of the cockpit's plate views and its "Close" key: along the
// right edge of an area, the key under the menu, both shown only while the
// pilot has the menu open.

class QRect;
class QWidget;

constexpr int kZoomMenuWidth = 180;
constexpr int kZoomMenuCloseHeight = 40;

void PlaceZoomMenu(QWidget& menu, QWidget& close, const QRect& area, bool shown);
// Opens, toggles or closes the menu on the tile-menu codes; true when the
// code was one of them.
bool FollowTileMenuCode(int code, bool& shown);
