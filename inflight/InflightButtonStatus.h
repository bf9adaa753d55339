#pragma once
// What the current page and its active tile tell the soft-key bar (645) and
// the in-flight window (646): which corner buttons to hide, whether the tile
// has a menu of its own and whether it can zoom.

#include "CoreObject.h"

class CInflightButtonStatus : public CCoreObject {
public:
    CInflightButtonStatus() { Reset(); }

    // First flag set, every other flag cleared.
    void Reset();

    int m_first;
    int m_hideForwardToggle;
    int m_hideBackToggle;
    int m_hideMaximise;
    int m_tileHasMenu;
    int m_zoomIn;
    int m_zoomOut;
};
