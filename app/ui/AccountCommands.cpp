/*
 * Serves a single menu command in two steps: OnUpdateCommandUI sets whether the item is enabled,
 * and OnCommand runs the wizard. Both return false for other ids, leaving those to other handlers.
 * They share the global account record and subscription manager, and either may still be null when
 * they are called.
 */
#include "AccountCommands.h"

#include "CmdUI.h"
#include "IMessageBox.h"
#include "ServerBase.h"
#include "SettingsWizard.h"
#include "ShellGlobals.h"
#include "SubscriptionMngr.h"
#include "UpdatesGlobals.h"
#include "UserInfo.h"
#include "WinApp.h"

CAccountCommands::CAccountCommands(QWidget* parent, std::string accountPath)
    : m_pParent(parent), m_strAccountPath(std::move(accountPath))
{
}

bool CAccountCommands::HasCommand(UINT id) const
{
    return id == kAccountInfoCommand;
}

bool CAccountCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (cmdUI.GetID() != kAccountInfoCommand)
        return false;
    if (!IsServerBaseSet())
        cmdUI.Enable(false, "The account is kept on the maker's server, and " + ServerBaseUnsetText() + ".");
    else if (!g_pUserInfo)
        cmdUI.Enable(false, "The account record is still being read.");
    else
        cmdUI.Enable(!(g_pSubscriptions && g_pSubscriptions->IsDownloading()), "Not while data downloads run.");
    return true;
}

bool CAccountCommands::OnCommand(UINT id)
{
    if (id != kAccountInfoCommand || !g_pUserInfo)
        return false;
    if (!g_pSubscriptions) {
        AfxMessageBox(kStillLoading, MB_ICONWARNING);
        return true;
    }
    CUserInfo& record = *g_pUserInfo;
    const std::string path = m_strAccountPath;
    {
        const SShellGlobals& shell = ShellGlobals();
        CSettingsWizard wizard(shell.programFolder, shell.dataRoot, m_pParent);
        wizard.SetMode(CSettingsWizard::kHelpMenuMode);
        wizard.ShowSplash();
        // The wizard edits the global record in place, and the callback saves that same record to
        // the account path.
        wizard.RunAccountSetup(record, [&record, path] { return record.Save(path); });
    }
    // Runs after the wizard is destroyed and whatever its outcome, since the result of
    // RunAccountSetup is not looked at.
    g_pSubscriptions->RebuildItemList();
    return true;
}
