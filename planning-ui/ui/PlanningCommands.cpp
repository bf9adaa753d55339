#include "PlanningCommands.h"

#include "Aircraft.h"
#include "AircraftListFrameDlg.h"
#include "AircraftProfiles.h"
#include "CheckListDlg.h"
#include "EntireRouteList.h"
#include "WeightBalanceDlg.h"
#include "WinApp.h"

CPlanningCommands::CPlanningCommands(CAircraftList* aircraft, CEntireRouteList* trip, CAllPrefs* prefs,
                                     std::string documentsFolder, QWidget* parent)
    : m_pProfiles(aircraft ? std::make_unique<CAircraftProfiles>(*aircraft, trip, prefs) : nullptr), m_pTrip(trip),
      m_strDocumentsFolder(std::move(documentsFolder)), m_pParent(parent)
{
}

CPlanningCommands::~CPlanningCommands() = default;

bool CPlanningCommands::HasCommand(UINT id) const
{
    return id == kAircraftCommand || id == kCheckListsCommand || id == kWeightBalanceCommand;
}

bool CPlanningCommands::OnCommand(UINT id)
{
    switch (id) {
    case kAircraftCommand:
        OnEditAircraft();
        return true;
    case kCheckListsCommand:
        OnCheckLists();
        return true;
    case kWeightBalanceCommand:
        OnWeightBalance();
        return true;
    default:
        return false;
    }
}

bool CPlanningCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (!HasCommand(cmdUI.GetID()))
        return false;
    if (cmdUI.GetID() == kAircraftCommand)
        cmdUI.Enable(m_pProfiles != nullptr);
    else if (cmdUI.GetID() == kWeightBalanceCommand)
        cmdUI.Enable(m_pTrip && m_pTrip->GetAircraft());
    return true;
}

void CPlanningCommands::OnEditAircraft()
{
    if (!m_pProfiles)
        return;
    CAircraftListFrameDlg dialog(*m_pProfiles, m_strDocumentsFolder, m_pParent);
    dialog.DoModal();
}

void CPlanningCommands::OnCheckLists()
{
    CCheckListDlg dialog(m_pParent);
    dialog.SetAircraft(m_pTrip ? m_pTrip->GetAircraft() : nullptr);
    dialog.DoModal();
}

void CPlanningCommands::OnWeightBalance()
{
    CAircraft* aircraft = m_pTrip ? m_pTrip->GetAircraft() : nullptr;
    if (!aircraft)
        return;
    CWeightBalanceDlg dialog(m_pParent);
    dialog.SetAircraft(aircraft);
    if (dialog.DoModal() == IDOK && !aircraft->Save())
        AfxMessageBox(kSaveFailed + aircraft->GetFilePath(), MB_ICONWARNING);
}
