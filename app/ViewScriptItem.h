#pragma once
// One step of a view script: which panel the main window shows, for how many
// seconds, and on the map-like panels the zoom choice and what the moving
// map keeps in view.

#include "CoreObject.h"

class CViewScriptItem : public CCoreObject {
public:
    // What the moving map follows while the item is shown.
    enum Focus { FocusNone = 0, FocusMovingMap = 1, FocusMovingAircraft = 2 };

    CViewScriptItem() = default;
    CViewScriptItem(int durationSec, int tabId, int zoom, int focus)
        : m_nDuration(durationSec), m_nTabId(tabId), m_nZoom(zoom), m_nFocus(focus)
    {
    }

    int m_nDuration = 0; // seconds
    int m_nTabId = 0;    // panel id
    int m_nZoom = 0;     // index into the panel's zoom choices
    int m_nFocus = 0;
};
