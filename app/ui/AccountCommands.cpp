#include "AccountCommands.h"

#include "AccountSetup.h"
#include "CmdUI.h"
#include "IMessageBox.h"
#include "ServerBase.h"
#include "SubscriptionMngr.h"
#include "UpdatesGlobals.h"
#include "UserInfo.h"
#include "WinApp.h"

namespace {

// The Help menu runs the steps with the choice that simply closes.
constexpr int kHelpMenuMode = 1;

} // namespace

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
    cmdUI.Enable(IsServerBaseSet() && g_pUserInfo && !(g_pSubscriptions && g_pSubscriptions->IsDownloading()));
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
    CAccountSetup(record, kHelpMenuMode, theServerBase, [&record, path] { record.Save(path); }, m_pParent).Run();
    g_pSubscriptions->BuildItemList();
    return true;
}
