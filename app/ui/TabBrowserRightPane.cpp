#include "TabBrowserRightPane.h"

#include "AppGlobals.h"
#include "IconList.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "QuickSceneRelease.h"
#include "ServerBase.h"
#include "ToolBarWnd.h"

#include <QUrl>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

constexpr int kBrowserTop = 35;
constexpr int kBrowserToolBarTop = 4;
constexpr int kToolBarBottom = 34;

const CGDImage* Icon(const char* name)
{
    return g_pIcons ? g_pIcons->FindImage(name) : nullptr;
}

// Only web pages are shown: an address from the data files that names a
// local file or a script is refused, as is a page of the server while its
// address is the unset placeholder (a host under ".invalid"). The reason,
// empty for a web page.
std::string RefusalOf(const std::string& address)
{
    if (address.empty())
        return "There is no web page for this choice.";
    const QUrl url(QString::fromStdString(address));
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return address + " is not a web page (http or https), so it is not opened here.";
    if (url.host().endsWith(QLatin1String(".invalid")))
        return "This page is on the maker's server, and " + ServerBaseUnsetText() + ".";
    return {};
}

// The browser's page for an address it does not open: the reason in words.
QString RefusalPage(const std::string& reason)
{
    return QStringLiteral("<html><head><title>Page not shown</title></head><body><p>%1</p></body></html>")
        .arg(ToQString(reason).toHtmlEscaped());
}

} // namespace

CTabBrowserRightPane::CTabBrowserRightPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent),
      m_pToolBar(new CToolBarWnd(Icon("toolbarbackground.png"), this)),
      m_strHome(theServerBase),
      m_pBrowser(new QWebEngineView(this))
{
    m_pBrowser->setObjectName(QString::number(kBrowserId));
    m_pBrowser->setWindowTitle("Browser");
    // A tab hidden behind another holds no picture of its page.
    ReleaseQuickScenesWhileHidden(*m_pBrowser);
    m_pToolBar->setObjectName("ToolBarWnd");
    const struct {
        int id;
        const char* icon;
        const char* tip;
    } buttons[] = {{kBackId, "buttonbackward.png", "Go Back"},
                   {kForwardId, "buttonforward.png", "Go Forward"},
                   {kRefreshId, "buttonrefresh.png", "Refresh"},
                   {kHomeId, "buttonhome.png", "Go Home"}};
    for (const auto& button : buttons)
        m_pToolBar->AddButton(Icon(button.icon), button.id, button.tip);
    m_pToolBar->SetClickHandler([this](int id) { OnToolBarButton(id); });
}

void CTabBrowserRightPane::Navigate(const std::string& address)
{
    const std::string refusal = RefusalOf(address);
    if (refusal.empty())
        m_pBrowser->setUrl(QUrl(QString::fromStdString(address)));
    else
        m_pBrowser->setHtml(RefusalPage(refusal));
}

int CTabBrowserRightPane::OnAppNotify(int code, void* data)
{
    if (code == NOTIFY_WEB_ADDRESS && data) {
        m_strHome = *static_cast<const std::string*>(data);
        Navigate(m_strHome);
    }
    return 0;
}

void CTabBrowserRightPane::OnToolBarButton(int id)
{
    switch (id) {
    case kBackId:
        m_pBrowser->back();
        break;
    case kForwardId:
        m_pBrowser->forward();
        break;
    case kRefreshId:
        m_pBrowser->reload();
        break;
    case kHomeId:
        Navigate(m_strHome);
        break;
    default:
        break;
    }
}

void CTabBrowserRightPane::showEvent(QShowEvent* event)
{
    CSplitDialog::showEvent(event);
    if (!m_bShown) {
        m_bShown = true;
        Navigate(m_strHome);
    }
}

void CTabBrowserRightPane::resizeEvent(QResizeEvent*)
{
    m_pBrowser->setGeometry(0, kBrowserTop, width(), std::max(0, height() - kBrowserTop));
    m_pToolBar->setGeometry(0, kBrowserToolBarTop, m_pToolBar->GetTotalWidth(), kToolBarBottom - kBrowserToolBarTop);
}
