#pragma once
// The zoom menu beside a shown plate: "Fit Horz", "Fit Vert" and "Level 1" to
// "Level 7" for 25 to 200 percent, the zoom in force checked. The owner sets
// the zoom of a tapped row; the zoom keys step the page from here.

#include "InflightListCtrl.h"

class CInflightPlateView;

class CInflightPlateMenu : public CInflightListCtrl {
public:
    static constexpr int kMenuId = 2006;
    static constexpr int kFitWidth = -2;
    static constexpr int kFitHeight = -3;
    static constexpr int kZooms[] = {kFitWidth, kFitHeight, 25, 50, 75, 100, 125, 150, 200};

    // The target stays the owner's and must outlive the menu; it may be null.
    CInflightPlateMenu(QWidget* parent, CInflightPlateView* target);

    // The zoom a row stands for; fit width outside the table.
    static int ZoomOfRow(int row);
    // The next step above or below a shown percentage, within 25 .. 200.
    static int StepIn(int percent);
    static int StepOut(int percent);
    void UpdateChecks();
    void OnAppNotify(int code, void* data);

private:
    void Zoom(int zoom);

    CInflightPlateView* m_pTarget;
};
