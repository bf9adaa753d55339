/*
 * Routes the planning menu commands to their dialogs. OnUpdateCommandUI decides whether an item is
 * enabled and gives the reason if not; OnCommand runs it. The trip may be null, so the handlers
 * test for what they need themselves and do not rely on the item having been disabled.
 */
#include "PlanningCommands.h"

#include "Aircraft.h"
#include "CheckListDlg.h"
#include "CompareDlg.h"
#include "EntireRouteList.h"
#include "MasterWindList.h"
#include "RouteListShowDlg.h"
#include "WeightBalanceDlg.h"
#include "WinApp.h"

CPlanningCommands::CPlanningCommands(CEntireRouteList* trip, CAllPrefs* prefs, QWidget* parent)
    : m_pTrip(trip), m_pPrefs(prefs), m_pParent(parent)
{
}

CPlanningCommands::~CPlanningCommands() = default;

// These ids must match the cases in OnCommand; an id missing here gets no menu update.
bool CPlanningCommands::HasCommand(UINT id) const
{
    return id == kCheckListsCommand || id == kWeightBalanceCommand || id == kRouteListCommand ||
           id == kCompareCommand;
}

bool CPlanningCommands::OnCommand(UINT id)
{
    switch (id) {
    case kCheckListsCommand:
        OnCheckLists();
        return true;
    case kWeightBalanceCommand:
        OnWeightBalance();
        return true;
    case kRouteListCommand:
        OnRouteList();
        return true;
    case kCompareCommand:
        OnCompare();
        return true;
    default:
        return false;
    }
}

bool CPlanningCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (!HasCommand(cmdUI.GetID()))
        return false;
    // Check lists have no condition and are left as they are, since that dialog also opens without
    // an aircraft.
    if (cmdUI.GetID() == kWeightBalanceCommand)
        cmdUI.Enable(m_pTrip && m_pTrip->GetAircraft(), "The route has no aircraft: choose one in the route's properties.");
    else if (cmdUI.GetID() == kRouteListCommand)
        cmdUI.Enable(m_pTrip != nullptr, "The route is still being read.");
    else if (cmdUI.GetID() == kCompareCommand)
        cmdUI.Enable(m_pTrip && m_pTrip->GetSize() > 0, "The route has no points yet.");
    return true;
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
    // The file is written only after OK. A failed save is reported with its path, and the changes
    // stay in the aircraft in memory.
    if (dialog.DoModal() == IDOK && !aircraft->Save())
        AfxMessageBox(kSaveFailed + aircraft->GetFilePath(), MB_ICONWARNING);
}

void CPlanningCommands::OnRouteList()
{
    if (!m_pTrip)
        return;
    // An empty trip is accepted here, unlike in OnCompare. Without a wind source the dialog gets
    // null winds.
    CRouteListShowDlg dialog(*m_pTrip, m_winds ? m_winds() : nullptr, m_pPrefs, m_pParent);
    dialog.DoModal();
}

void CPlanningCommands::OnCompare()
{
    if (!m_pTrip || m_pTrip->GetSize() == 0)
        return;
    CCompareDlg dialog(*m_pTrip, m_winds ? m_winds() : nullptr, m_pParent);
    dialog.DoModal();
}
