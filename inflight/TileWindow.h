#pragma once
// The window that draws one tile of an in-flight page, as the page layout
// sees it, and the host that makes those windows. The cockpit's windows
// implement both; the layout itself never touches a widget.

#include "CockpitRect.h"

class CBlockPrefsList;

class CTileWindow {
public:
    virtual ~CTileWindow() = default;
    // Rebuilds the tile's content for a tile type (-1: none).
    virtual void SetTile(int type, int value, CBlockPrefsList* prefs) = 0;
    virtual void MoveTo(const SCockpitRect& rect) = 0;
    virtual void ShowTile(bool show) = 0;
    virtual void OnAppNotify(int code, void* data) = 0;
};

class CTileHost {
public:
    virtual ~CTileHost() = default;
    // A new hidden tile window, a child of the host.
    virtual CTileWindow* CreateTileWindow() = 0;
    // The page configuration dialog over the page's tile types: false when
    // cancelled, else the chosen top and bottom types (-1 for none).
    virtual bool ChoosePageTiles(int& topType, int& bottomType)
    {
        (void)topType;
        (void)bottomType;
        return false;
    }
};
