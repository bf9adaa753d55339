#pragma once
// "Performance": climb, cruise and descent figures of the profile. A cruise
// altitude under 1000 is taken as hundreds of feet.

#include "AircraftEditorPage.h"

class CFieldForm;

class CAircraftPerformanceDlg : public CAircraftEditorPage {
public:
    static constexpr UINT kTemplateId = 173;

    CAircraftPerformanceDlg(CAircraft* workingCopy, QWidget* parent);

    void InitPage() override;
    // 1 when every figure reads and is stored in the working copy.
    int SaveToAircraft();

private:
    CFieldForm* AddGroup(const char* title);

    CFieldForm* m_pClimb;
    CFieldForm* m_pCruise;
    CFieldForm* m_pDescent;
    int m_nROC = 0;
    double m_dClimbFuelFlow = 0;
    double m_dClimbTAS = 0;
    int m_nPower = 0;
    int m_nAltitude = 0;
    double m_dFuelFlow = 0;
    double m_dTAS = 0;
    int m_nROD = 0;
    double m_dDescendFuelFlow = 0;
    double m_dDescendTAS = 0;
};
