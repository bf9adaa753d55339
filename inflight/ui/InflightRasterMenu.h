#pragma once
// The option menu beside a chart page: one "Level n" row per zoom level of
// the chart map, the map's level checked. The page acts on a tapped row's
// data; the zoom commands zoom the map from here.

#include "InflightListCtrl.h"

class CMapBaseWnd;

class CInflightRasterMenu : public CInflightListCtrl {
public:
    static constexpr int kMenuId = 2006;
    static constexpr int kFirstZoomLevel = 30;

    // The target stays the page's and must outlive the menu.
    CInflightRasterMenu(QWidget* parent, CMapBaseWnd* target);

    void UpdateChecks();
    void OnPageNotify(int code, void* data);

private:
    CMapBaseWnd* m_pTarget;
};
