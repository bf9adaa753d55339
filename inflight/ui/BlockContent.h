#pragma once
// The windows that fill the list blocks of a tile (route list, nearest,
// direct-to, check lists, SID and STAR, plates); other kinds have none here.

class CBlockPrefsList;
class QWidget;

// A new child of parent for the block kind, or null. The block settings (may
// be null) give the plate page its map settings.
QWidget* CreateBlockContent(int kind, QWidget* parent, CBlockPrefsList* prefs);
