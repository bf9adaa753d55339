#pragma once
// The content window of a block of an in-flight tile, by the block's kind.

class CBlockPrefsOb;
class CTileDialog;
class QWidget;

// A new window (the parent's child) given the block's settings in the page
// layout (may be null) and the value the tile was set with; null for a kind
// that shows nothing.
CTileDialog* CreateTileDialog(int kind, int value, CBlockPrefsOb* settings, QWidget* parent);
