#pragma once
// The route wizard's last page: one line per leg of the working trip with its
// router, cruise altitude, SID and STAR.

#include "Dialog.h"

#include <vector>

class CEntireRouteList;
class CRouteWizardLegLineWnd;
class QVBoxLayout;

class CRouteWizardSidStarDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 243;

    CRouteWizardSidStarDlg(CEntireRouteList& trip, QWidget* parent);

    // Lines for the legs as the trip has them now; earlier choices go.
    void Prepare();
    // Every leg takes its line's choices and is routed; the lines go.
    void Apply();

    const std::vector<CRouteWizardLegLineWnd*>& GetLines() const { return m_lines; }

private:
    void DeleteLines();

    CEntireRouteList& m_trip;
    QVBoxLayout* m_pLinesLayout;
    std::vector<CRouteWizardLegLineWnd*> m_lines;
};
