#pragma once
// The zoom menu beside the plate map: "Level 1" to "Level 4" for the map's
// zoom levels 1, 3, 5 and 7, the level in force checked. The owner sets the
// level of a tapped row; the zoom keys step the map two levels from here.

#include "InflightListCtrl.h"

class CMapBaseWnd;

class CInflightMapPlateMenu : public CInflightListCtrl {
public:
    static constexpr int kMenuId = 2006;
    static constexpr int kRows = 4;
    static constexpr int kDeepestLevel = 7;

    // The target stays the owner's and must outlive the menu.
    CInflightMapPlateMenu(QWidget* parent, CMapBaseWnd* target);

    // The zoom level a row stands for.
    static int LevelOfRow(int row) { return 2 * row + 1; }
    void UpdateChecks();
    void OnAppNotify(int code, void* data);

private:
    CMapBaseWnd* m_pTarget;
};
