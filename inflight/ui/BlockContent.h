#pragma once
// The windows that fill the list blocks of a tile (route list, nearest,
// direct-to, check lists, SID and STAR); other kinds have none here.

class QWidget;

// A new child of parent for the block kind, or null.
QWidget* CreateBlockContent(int kind, QWidget* parent);
