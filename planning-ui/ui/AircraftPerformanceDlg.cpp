/*
 * Moves the climb, cruise and descent figures between the working copy and three forms, one to a
 * group box. The forms are bound to the members, which InitPage loads before showing them and
 * SaveToAircraft reads back before storing.
 */
#include "AircraftPerformanceDlg.h"

#include "Aircraft.h"
#include "FieldForm.h"

#include <QGroupBox>
#include <QVBoxLayout>

CAircraftPerformanceDlg::CAircraftPerformanceDlg(CAircraft* workingCopy, QWidget* parent)
    : CAircraftEditorPage(kTemplateId, workingCopy, parent)
{
    // Must exist before the first AddGroup, which appends its box to the page's layout.
    auto* layout = new QVBoxLayout(this);
    m_pClimb = AddGroup("Climb");
    m_pClimb->AddInteger(1178, "ROC", m_nROC);
    m_pClimb->AddDouble(1179, "Fuel Flow", m_dClimbFuelFlow);
    m_pClimb->AddDouble(1180, "TAS", m_dClimbTAS);
    m_pCruise = AddGroup("Cruise");
    m_pCruise->AddInteger(1181, "Power", m_nPower);
    m_pCruise->AddInteger(1047, "Altitude", m_nAltitude);
    m_pCruise->AddDouble(1182, "Fuel Flow", m_dFuelFlow);
    m_pCruise->AddDouble(1183, "TAS", m_dTAS);
    m_pDescent = AddGroup("Descent");
    m_pDescent->AddInteger(1184, "ROD", m_nROD);
    m_pDescent->AddDouble(1185, "Fuel Flow", m_dDescendFuelFlow);
    m_pDescent->AddDouble(1186, "TAS", m_dDescendTAS);
    layout->addStretch();
}

CFieldForm* CAircraftPerformanceDlg::AddGroup(const char* title)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), this);
    auto* form = new CFieldForm(box);
    (new QVBoxLayout(box))->addWidget(form);
    // The cast holds because the constructor installs a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addWidget(box);
    return form;
}

void CAircraftPerformanceDlg::InitPage()
{
    m_nROC = m_pAircraft->GetROC();
    m_dClimbFuelFlow = m_pAircraft->GetClimbFuelFlow();
    m_dClimbTAS = m_pAircraft->GetClimbTAS();
    m_nPower = m_pAircraft->GetPower();
    m_nAltitude = m_pAircraft->GetAltitude();
    m_dFuelFlow = m_pAircraft->GetFuelFlow();
    m_dTAS = m_pAircraft->GetTAS();
    m_nROD = m_pAircraft->GetROD();
    m_dDescendFuelFlow = m_pAircraft->GetDescendFuelFlow();
    m_dDescendTAS = m_pAircraft->GetDescendTAS();
    for (CFieldForm* form : {m_pClimb, m_pCruise, m_pDescent})
        form->ToControls();
}

int CAircraftPerformanceDlg::SaveToAircraft()
{
    // All three forms must read before anything is stored, so one bad figure leaves the working
    // copy as it was.
    for (CFieldForm* form : {m_pClimb, m_pCruise, m_pDescent}) {
        if (!form->FromControls())
            return 0;
    }
    constexpr int kHundredsBelow = 1000;
    // 85 becomes 8500, while 1000 and above stay as typed. Only the member is scaled, not the
    // control, so a second attempt reads 85 again and does not multiply twice.
    if (m_nAltitude < kHundredsBelow)
        m_nAltitude *= 100;
    m_pAircraft->SetROC(m_nROC);
    m_pAircraft->SetClimbFuelFlow(m_dClimbFuelFlow);
    m_pAircraft->SetClimbTAS(m_dClimbTAS);
    m_pAircraft->SetPower(m_nPower);
    m_pAircraft->SetAltitude(m_nAltitude);
    m_pAircraft->SetFuelFlow(m_dFuelFlow);
    m_pAircraft->SetTAS(m_dTAS);
    m_pAircraft->SetROD(m_nROD);
    m_pAircraft->SetDescendFuelFlow(m_dDescendFuelFlow);
    m_pAircraft->SetDescendTAS(m_dDescendTAS);
    return 1;
}
