#pragma once
// The option menu beside a vector map page: background, navigation layers,
// weather layers, surface analysis and map scale, each option checked as
// the target map shows it. The page acts on a tapped row's data and then
// refreshes the menu; only zooming the menu does itself.

#include "InflightListCtrl.h"

class CMapWnd;
struct SVectorMenuState;

class CInflightVectorMenu : public CInflightListCtrl {
public:
    static constexpr int kMenuId = 2006;

    // The target stays the page's and must outlive the menu.
    CInflightVectorMenu(QWidget* parent, CMapWnd* target, bool portable);

    void SetDetailsShown(int flag);
    int GetDetailsShown() const { return m_details; }
    // Checks and enables the rows from the target's settings, without
    // changing any of them.
    void UpdateChecks();
    // The page's notifications: view changes and weather refresh the
    // checks, zoom commands zoom the target, the soft-key query learns
    // whether it can zoom further.
    void OnPageNotify(int code, void* data);

private:
    void SetRowStates(const SVectorMenuState& state);

    CMapWnd* m_pTarget;
    int m_details = 0;
};
