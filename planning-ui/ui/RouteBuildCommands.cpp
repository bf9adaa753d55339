/*
 * Opens one of three modal dialogs over the trip, chosen by command id. OnCommand and
 * OnUpdateCommandUI both ask HasCommand first, so other ids are reported as not handled. The three
 * handlers dereference the trip unchecked and rely on OnCommand's null test.
 */
#include "RouteBuildCommands.h"

#include "AllPrefs.h"
#include "MasterWindList.h"
#include "NotifyCodes.h"
#include "PilotChoice.h"
#include "PlainLanguageDlg.h"
#include "RouteWizardDlg.h"
#include "RouterWindsDlg.h"
#include "WinApp.h"

CRouteBuildCommands::CRouteBuildCommands(CEntireRouteList* trip, CAllPrefs* prefs, QWidget* parent)
    : m_pTrip(trip), m_pPrefs(prefs), m_pParent(parent)
{
}

bool CRouteBuildCommands::HasCommand(UINT id) const
{
    return id == kRouteWizardCommand || id == kWindsRouterCommand || id == kPlainLanguageCommand;
}

bool CRouteBuildCommands::OnCommand(UINT id)
{
    if (!HasCommand(id))
        return false;
    // Without a trip the command still counts as handled, though nothing opens.
    if (!m_pTrip)
        return true;
    // The last branch takes whatever id remains, so an id added to HasCommand needs its own branch
    // here, or it opens the winds router.
    if (id == kRouteWizardCommand)
        OnRouteWizard();
    else if (id == kPlainLanguageCommand)
        OnPlainLanguage();
    else
        OnWindsRouter();
    return true;
}

bool CRouteBuildCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (!HasCommand(cmdUI.GetID()))
        return false;
    cmdUI.Enable(m_pTrip != nullptr);
    return true;
}

void CRouteBuildCommands::OnRouteWizard()
{
    CRouteWizardDlg dialog(*m_pTrip, AppPilotChoice(), AppAircraftList(), m_pParent);
    dialog.DoModal();
}

void CRouteBuildCommands::OnPlainLanguage()
{
    CPlainLanguageDlg dialog(*m_pTrip, m_pPrefs ? m_pPrefs->GetPlainLanguagePrefs() : nullptr, m_pParent);
    if (dialog.DoModal() == IDOK) {
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_SHOW_ROUTE, nullptr);
    }
}

void CRouteBuildCommands::OnWindsRouter()
{
    CRouterWindsDlg dialog(*m_pTrip, m_winds ? m_winds() : nullptr, m_pParent);
    dialog.DoModal();
}
