#pragma once
// The satellite-weather report list beside a moving map: the row the pilot
// selects blinks its airport or report on the map.

#include "XMInfoListWnd.h"

class CMapBaseWnd;

class CXMMapInfoListWnd : public CXMInfoListWnd {
public:
    // The map is the page's and outlives the list.
    CXMMapInfoListWnd(QWidget* parent, CMapBaseWnd* map) : CXMInfoListWnd(parent), m_pMap(map) {}

protected:
    void OnSelectionChanged() override;

private:
    CMapBaseWnd* m_pMap;
};
