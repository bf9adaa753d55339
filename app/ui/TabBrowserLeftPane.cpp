#include "TabBrowserLeftPane.h"

#include "AppGlobals.h"
#include "NotifyCodes.h"
#include "ServerBase.h"
#include "ShellGlobals.h"
#include "SplitWnd.h"
#include "Waypoint.h"
#include "WebSiteTree.h"

CTabBrowserLeftPane::CTabBrowserLeftPane()
    : m_pTree(new CWebSiteTree(GetServicesFolder(ShellGlobals().programFolder, ShellGlobals().dataRoot) + "Services/",
                               theServerBase, this))
{
    m_pTree->SetAddressHandler([this](const std::string& address) { SendAddress(address); });
}

void CTabBrowserLeftPane::SendAddress(const std::string& address)
{
    std::string copy = address;
    if (auto* split = dynamic_cast<CSplitWnd*>(parentWidget()))
        split->NotifyPanes(NOTIFY_WEB_ADDRESS, &copy);
}

int CTabBrowserLeftPane::OnAppNotify(int code, void* data)
{
    if (code == NOTIFY_SHOW_WEB_INFO && data) {
        const auto* waypoint = static_cast<const CWaypoint*>(data);
        m_pTree->ShowInfoFor(waypoint->GetType(), waypoint->GetIdent(), waypoint->GetName());
    }
    return 0;
}

void CTabBrowserLeftPane::resizeEvent(QResizeEvent*)
{
    m_pTree->setGeometry(rect());
}
