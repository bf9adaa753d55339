/*
 * Runs the tabbed waypoint window. OnInitDialog restores the size, decides which tabs apply and
 * records them in m_tabKinds, because a tab's position differs from its Tab value once one is left
 * out. SelectPage turns the current position into a Tab, creates that page on its first visit and
 * hides the others; m_pages is indexed by Tab, not by position. LayoutControls places everything
 * by hand, and OnOK stores the window's rectangle for the next opening.
 */
#include "InfoDlg.h"

#include "AppNotify.h"
#include "ApproachPlates.h"
#include "InfoCoreDlg.h"
#include "InfoInternetDlg.h"
#include "NotifyCodes.h"
#include "WinApp.h"
#include "Waypoint.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>

namespace {

CInfoDlg::AirportPageMaker& PageMaker(CInfoDlg::Tab tab)
{
    // The table is shared by all these dialogs and built on first use, so a maker can be
    // registered at any point of start-up. An entry never set is an empty function, which
    // OnInitDialog tests for.
    static CInfoDlg::AirportPageMaker makers[CInfoDlg::kTabCount];
    return makers[tab];
}

// The order left, top, width, height matters: RestoreWindow and OnOK address the values by index.
constexpr struct {
    const char* key;
    int defaultValue;
} kRectKeys[] = {{"InfoWndLeft", 0}, {"InfoWndTop", 0}, {"InfoWndWidth", 500}, {"InfoWndHeight", 400}};

const char* TabTitle(CInfoDlg::Tab tab)
{
    switch (tab) {
    case CInfoDlg::AfdTab:
        return "AFD";
    case CInfoDlg::QuazelTab:
        return "Quazel";
    case CInfoDlg::DirectoryTab:
        return "Vidavu Verev";
    default:
        return "Local";
    }
}

} // namespace

void CInfoDlg::SetAirportPageMaker(Tab tab, AirportPageMaker maker)
{
    PageMaker(tab) = std::move(maker);
}

CInfoDlg::CInfoDlg(QWidget* parent)
    : CDialog(kTemplateId, "Waypoint Information", parent), m_pTabs(new QTabBar(this)),
      m_pClose(new QPushButton(QStringLiteral("Close"), this)),
      m_pApproaches(new QPushButton(QStringLiteral("Approaches"), this))
{
    SetControlId(m_pTabs, kTabsId);
    SetControlId(m_pClose, IDOK);
    SetControlId(m_pApproaches, kApproachesId);
    m_pClose->setDefault(true);
    m_pApproaches->hide();
    QObject::connect(m_pClose, &QPushButton::clicked, this, [this] { OnOK(); });
    QObject::connect(m_pApproaches, &QPushButton::clicked, this,
                     [this] { AppNotify(NOTIFY_SHOW_APPROACHES, const_cast<CWaypoint*>(m_pWaypoint)); });
    QObject::connect(m_pTabs, &QTabBar::currentChanged, this, [this] { SelectPage(); });
    setSizeGripEnabled(true);
}

void CInfoDlg::ShowModal(const CWaypoint* point, QWidget* parent)
{
    if (!point)
        return;
    // The window that opened it may delete its point while it is read (a new
    // search, a fix that drops the airport): it shows a copy of its own.
    CWaypoint shown;
    shown.CopyFrom(*point);
    // The copy is declared before the dialog and so destroyed after it; the pages hold a pointer
    // to it until then.
    CInfoDlg dialog(parent);
    dialog.SetWaypoint(&shown);
    dialog.DoModal();
}

// Null also for a valid tab whose page has not been opened yet.
QWidget* CInfoDlg::GetPage(int tab) const
{
    return tab >= 0 && tab < static_cast<int>(std::size(m_pages)) ? m_pages[tab] : nullptr;
}

void CInfoDlg::OnInitDialog()
{
    RestoreWindow();
    m_tabKinds = {LocalTab};
    if (m_pWaypoint && m_pWaypoint->GetType() == CWaypoint::kAirport) {
        // Only an airport gets these tabs. Two of them also need a registered maker, while
        // CreatePage builds the QuazelTab page itself.
        for (const Tab tab : {AfdTab, QuazelTab, DirectoryTab})
            if (tab == QuazelTab || PageMaker(tab))
                m_tabKinds.push_back(tab);
    }
    {
        // Adding the first tab makes it current and emits currentChanged. With signals blocked,
        // SelectPage runs just once, below, when all tabs are in place.
        const QSignalBlocker quiet(m_pTabs);
        for (Tab tab : m_tabKinds)
            m_pTabs->addTab(QString::fromLatin1(TabTitle(tab)));
    }
    SelectPage();
    m_pApproaches->show();
    m_pApproaches->setEnabled(HasApproachPlates(m_pWaypoint, false));
}

void CInfoDlg::RestoreWindow()
{
    CWinApp* app = CWinApp::GetApp();
    int rect[4];
    for (int i = 0; i < 4; ++i)
        rect[i] = app ? app->GetProfileInt(kSection, kRectKeys[i].key, kRectKeys[i].defaultValue)
                      : kRectKeys[i].defaultValue;
    resize(rect[2], rect[3]);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect();
    // The flag tells a stored position from the defaults. Without it the window is centred: 500 x
    // 400 on a 1920 x 1080 screen goes to 959 - 250 = 709 and 539 - 200 = 339.
    const bool saved = app && app->GetProfileInt(kSection, "InfoWndSaved", 0) != 0;
    // A rectangle stored on a larger screen than this one is not used.
    if (saved && desktop.contains(QRect(rect[0], rect[1], rect[2], rect[3])))
        move(rect[0], rect[1]);
    else if (screen)
        move(desktop.center() - QPoint(rect[2] / 2, rect[3] / 2));
}

QWidget* CInfoDlg::CreatePage(Tab tab)
{
    switch (tab) {
    case LocalTab: {
        auto* page = new CInfoCoreDlg(this);
        page->SetWaypoint(m_pWaypoint);
        return page;
    }
    case QuazelTab: {
        auto* page = new CInfoInternetDlg(this);
        page->SetWaypoint(m_pWaypoint);
        LayoutControls();
        page->Navigate();
        return page;
    }
    case AfdTab:
    case DirectoryTab: {
        // These tabs are added only for an airport with a maker registered, so the waypoint is not
        // null here.
        QWidget* pane = PageMaker(tab)(this, *m_pWaypoint);
        pane->setObjectName(QString::number(kPaneId));
        return pane;
    }
    case kTabCount:
        break;
    }
    return nullptr;
}

void CInfoDlg::SelectPage()
{
    const int index = m_pTabs->currentIndex();
    if (index < 0 || index >= static_cast<int>(m_tabKinds.size()))
        return;
    const Tab tab = m_tabKinds[static_cast<std::size_t>(index)];
    // A page is kept once made, so coming back to its tab shows the same widget again. It must be
    // in m_pages before LayoutControls runs, which places only the pages found there.
    if (!m_pages[tab]) {
        m_pages[tab] = CreatePage(tab);
        LayoutControls();
    }
    for (QWidget* page : m_pages) {
        if (page)
            page->setVisible(page == m_pages[tab]);
    }
}

void CInfoDlg::LayoutControls()
{
    const QRect client = rect();
    for (QWidget* page : m_pages) {
        // The 75 pixels are 30 above for the tabs and 45 below for the buttons. A window 400 high
        // gives a page 325 high, ending just above y 355, with the buttons starting at 364.
        if (page)
            page->setGeometry(0, 30, client.width(), client.height() - 75);
    }
    m_pTabs->setGeometry(0, 0, client.width(), 28);
    m_pClose->setGeometry(client.right() - 110, client.bottom() - 35, 100, 25);
    m_pApproaches->setGeometry(client.left() + 25, client.bottom() - 35, 100, 25);
}

// This can run before any page exists; LayoutControls skips the null entries.
void CInfoDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayoutControls();
}

void CInfoDlg::OnOK()
{
    if (CWinApp* app = CWinApp::GetApp()) {
        // x() and y() include the window frame while width() and height() do not, which matches
        // move and resize in RestoreWindow, so the window does not creep from one opening to the
        // next.
        const int rect[4] = {x(), y(), width(), height()};
        app->WriteProfileInt(kSection, "InfoWndSaved", 1);
        for (int i = 0; i < 4; ++i)
            app->WriteProfileInt(kSection, kRectKeys[i].key, rect[i]);
    }
    AppNotify(NOTIFY_WAYPOINT_INFO);
    EndDialog(IDOK);
}
