#pragma once
// The content window of a block of an in-flight tile, by the block's kind.

#include <functional>

class CBlockPrefsOb;
class CTileDialog;
class QWidget;

// A new window (the parent's child) given the block's settings in the page
// layout (may be null) and the value the tile was set with; null for a kind
// that shows nothing.
CTileDialog* CreateTileDialog(int kind, int value, CBlockPrefsOb* settings, QWidget* parent);

// The kinds whose window lives above the cockpit (the route profile): the
// shell hands in their maker, which answers null for a kind it does not make.
using AppTileDialogMaker = std::function<CTileDialog*(int kind, QWidget* parent)>;
void SetAppTileDialogMaker(AppTileDialogMaker maker);
