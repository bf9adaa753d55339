#include "MainFrame.h"

#include "AppMessages.h"
#include "DuatsStatusWnd.h"
#include "EglContext.h"
#include "FreeMemoryGiveBack.h"
#include "IniFile.h"
#include "MapBaseWnd.h"
#include "MainMenu.h"
#include "MousePositionWnd.h"
#include "NotifyCodes.h"
#include "Path.h"
#include "PrintSetup.h"
#include "QtText.h"
#include "QzEngineDoc.h"
#include "QzEngineView.h"
#include "RouteInfoWnd.h"
#include "ShellGlobals.h"
#include "StartupStatusDlg.h"
#include "WinApp.h"
#include "WindowTimers.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Status bar panes with the text each shows until it is replaced; a pane is
// as wide as its first text needs.
const char* const kPaneTexts[CMainFrame::kStatusPaneCount] = {"", "   Latitude / Longitude   ", "Distance Route   -",
                                                               "UTC   Time"};
constexpr int kPanePosition = 1;
constexpr int kPaneDistance = 2;
constexpr int kPaneClock = 3;
// How long the status bar tells why a key did nothing.
constexpr int kReasonShownMs = 5000;

// A tool window's place and visibility keys in "Local\tools.ini".
struct SToolWindowKeys {
    const char* left;
    int defaultLeft;
    const char* top;
    int defaultTop;
    const char* visible;
};

class CToolWindowsFile {
public:
    explicit CToolWindowsFile(const std::string& settingsFolder)
    {
        // Without a settings folder there is no file: every value is its default.
        if (!settingsFolder.empty())
            m_ini = CIniFile::Load(NativePath(JoinPath(settingsFolder, "Local\\tools.ini")));
    }

    // A decimal value as the profile reads it: digits after an optional sign,
    // 0 when the value has none; the default when the key is missing.
    int GetInt(const char* key, int defaultValue) const
    {
        std::string value;
        if (!m_ini.Get("ToolWindows", key, value))
            return defaultValue;
        return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
    }

private:
    CIniFile m_ini;
};

// Where the framework puts a floating bar asked for at (x, y).
constexpr int kFloatOffsetX = -2;
constexpr int kFloatOffsetY = -18;

void PlaceToolWindow(CDialogBar& window, const CToolWindowsFile& file, const SToolWindowKeys& keys)
{
    window.FloatAt(file.GetInt(keys.left, keys.defaultLeft) + kFloatOffsetX,
                   file.GetInt(keys.top, keys.defaultTop) + kFloatOffsetY);
    window.setVisible(file.GetInt(keys.visible, 0) != 0);
}

// The Route Information window's place and whether it shows, as the pilot
// left them, kept in the profile's "Screen" section; they win over the
// tools file, which only gives the first place.
constexpr const char* kScreenSection = "Screen";
constexpr const char* kRouteInfoLeftKey = "RouteInfoLeft";
constexpr const char* kRouteInfoTopKey = "RouteInfoTop";
constexpr const char* kRouteInfoShownKey = "RouteInfo";
// A key the profile does not hold.
constexpr int kNotKept = INT_MIN;

void PlaceAsLeft(CDialogBar& window, const CWinApp& app)
{
    const int left = app.GetProfileInt(kScreenSection, kRouteInfoLeftKey, kNotKept);
    const int top = app.GetProfileInt(kScreenSection, kRouteInfoTopKey, kNotKept);
    if (left != kNotKept && top != kNotKept)
        window.FloatAt(left + kFloatOffsetX, top + kFloatOffsetY);
    if (const int shown = app.GetProfileInt(kScreenSection, kRouteInfoShownKey, kNotKept); shown != kNotKept)
        window.setVisible(shown != 0);
}

// Written in the terms they are read in, so that the window comes back
// exactly where it was, not a float offset further at every start.
void KeepPlace(const CDialogBar& window, CWinApp& app)
{
    app.WriteProfileInt(kScreenSection, kRouteInfoLeftKey, window.pos().x() - kFloatOffsetX);
    app.WriteProfileInt(kScreenSection, kRouteInfoTopKey, window.pos().y() - kFloatOffsetY);
    app.WriteProfileInt(kScreenSection, kRouteInfoShownKey, window.isHidden() ? 0 : 1);
}

// Shown or hidden as far as the frame is concerned, whether the frame itself shows or not.
void ToggleVisible(QWidget* window)
{
    if (window)
        window->setVisible(window->isHidden());
}

const char* TextOf(const void* data)
{
    return data ? static_cast<const char*>(data) : "";
}

const std::string& StringOf(const void* data)
{
    static const std::string none;
    return data ? *static_cast<const std::string*>(data) : none;
}

// The frame's own windows (tool windows, dialogs) stay above it and out of
// the task bar only while the window system knows the frame as their parent:
// a frame whose native window was made again tells it anew.
void AdoptChildWindows(QWidget& frame)
{
    for (QWidget* child : frame.findChildren<QWidget*>()) {
        QWindow* window = child->isWindow() ? child->windowHandle() : nullptr;
        if (window && !window->transientParent() && child->parentWidget()->window() == &frame)
            window->setTransientParent(frame.windowHandle());
    }
}

} // namespace

CMainFrame::CMainFrame() : m_pView(new CQzEngineView(this))
{
    setObjectName(QStringLiteral("MainFrame"));
    setCentralWidget(m_pView);
    FitToScreen();

    // The look is the program's only one; it is recorded for whoever reads the profile.
    CWinApp* app = CWinApp::GetApp();
    if (app)
        app->WriteProfileInt("Workspace", "ApplicationLook", kApplicationLook);

    CreateMenuBar();
    CreateStatusBar();
    CreateToolWindows();

    m_pStartupStatus->show();
    m_pTimers = std::make_unique<CWindowTimers>([this](UINT id) { OnTimer(id); });
    m_pTimers->SetTimer(kClockTimerId, kClockPeriodMs);

    m_pSharedContext = CEglContext::Create();

    if (app)
        app->SetFrameNotifyReceiver(this);
}

CMainFrame::~CMainFrame()
{
    if (CWinApp* app = CWinApp::GetApp())
        app->SetFrameNotifyReceiver(nullptr);
    m_pTimers.reset();
    // A map's build thread may still be drawing with the shared context,
    // which goes before the child windows do: end their builds first.
    for (CMapBaseWnd* map : findChildren<CMapBaseWnd*>())
        map->DestroyWindow();
}

void CMainFrame::FitToScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect placed(QPoint(0, 0), area.size() * kFirstRunScreenShare);
    placed.moveCenter(area.center());
    setGeometry(placed);
}

void CMainFrame::InitialUpdateFrame()
{
    m_pView->OnInitialUpdate();
    m_pRouteInfo->SetTrip(m_pView->GetRoute());
}

void CMainFrame::CreateMenuBar()
{
    QMenuBar* bar = menuBar();
    std::function<void(QMenu*, const std::vector<SMenuEntry>&)> fill = [&](QMenu* menu,
                                                                          const std::vector<SMenuEntry>& entries) {
        QObject::connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateMenu(menu); });
        // A greyed entry tells why when the pointer rests on it.
        menu->setToolTipsVisible(true);
        for (const SMenuEntry& entry : entries) {
            if (!entry.submenu.empty()) {
                fill(menu->addMenu(QString::fromLatin1(entry.text)), entry.submenu);
            } else if (entry.id == 0) {
                menu->addSeparator();
            } else if (IsPortableOnly(entry.id) && !ShellGlobals().portable) {
                continue;
            } else {
                AddMenuAction(menu, entry.id, entry.text);
                // The recent-file list has room for four; the later entries
                // show once there are files for them.
                if (entry.id == ID_FILE_MRU_FILE1)
                    for (UINT id = ID_FILE_MRU_FILE1 + 1; id <= ID_FILE_MRU_FILE4; ++id)
                        AddMenuAction(menu, id, "")->setVisible(false);
            }
        }
    };
    for (const SMenuPopup& popup : MainMenuPopups())
        fill(bar->addMenu(QString::fromLatin1(popup.title)), popup.entries);
}

QAction* CMainFrame::AddMenuAction(QMenu* menu, UINT id, const char* text)
{
    QAction* action = menu->addAction(QString::fromLatin1(text));
    action->setData(id);
    QObject::connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
    m_actions.emplace(id, action);
    AddAccelerator(id, text);
    return action;
}

void CMainFrame::AddAccelerator(UINT id, const char* text)
{
    const char* tab = std::strchr(text, '\t');
    if (!tab)
        return;
    auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(tab + 1)), this);
    QObject::connect(shortcut, &QShortcut::activated, this, [this, id] {
        const CCmdUI cmdUI = RouteUpdateCommandUI(id);
        if (cmdUI.IsEnabled())
            RouteCommand(id);
        else if (!cmdUI.GetReason().empty())
            statusBar()->showMessage(ToQString(cmdUI.GetReason()), kReasonShownMs);
    });
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    for (int pane = 0; pane < kStatusPaneCount; ++pane) {
        auto* label = new QLabel(QString::fromLatin1(kPaneTexts[pane]), bar);
        label->setObjectName(QStringLiteral("StatusPane%1").arg(pane));
        if (pane == 0) {
            bar->addWidget(label, 1);
        } else {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(label->text()) + 8);
            bar->addPermanentWidget(label);
        }
        m_panes[pane] = label;
    }
}

void CMainFrame::CreateToolWindows()
{
    const CToolWindowsFile file(ShellGlobals().settingsFolder);
    if (CWinApp* app = CWinApp::GetApp())
        statusBar()->setVisible(app->GetProfileInt("Settings", "StatusBar", 1) != 0);

    m_pMousePosition = new CMousePositionWnd;
    m_pMousePosition->Create(this, 184, 70, 25);
    m_pMousePosition->SetTitle("Mouse Position");
    PlaceToolWindow(*m_pMousePosition, file, {"PositionLeft", 100, "PositionTop", 100, "Position"});

    m_pRouteInfo = new CRouteInfoWnd;
    m_pRouteInfo->Create(this, 185, 86, 64);
    m_pRouteInfo->SetTitle("Route Information");
    PlaceToolWindow(*m_pRouteInfo, file, {"RouteInfoLeft", 100, "RouteInfoTop", 400, "RouteInfo"});
    if (const CWinApp* app = CWinApp::GetApp())
        PlaceAsLeft(*m_pRouteInfo, *app);

    m_pDuatsStatus = new CDuatsStatusWnd;
    m_pDuatsStatus->Create(this, 187, 140, 41);
    m_pDuatsStatus->SetTitle("DUATS Status");
    PlaceToolWindow(*m_pDuatsStatus, file, {"DuatsStatLeft", 500, "DuatsStatTop", 100, "DuatsStatus"});

    m_pStartupStatus = new CStartupStatusDlg;
    m_pStartupStatus->Create(this, 348, 125, 192);
    m_pStartupStatus->SetTitle("Startup Status");
    m_pStartupStatus->FloatAt(168, 101);
}

int CMainFrame::OnAppNotify(int code, void* data)
{
    switch (code) {
    case NOTIFY_SHOW_DUATS_STATUS:
        m_pDuatsStatus->show();
        break;
    case NOTIFY_HIDE_DUATS_STATUS:
        m_pDuatsStatus->hide();
        break;
    case NOTIFY_MOUSE_POSITION_TEXT:
        SetPaneText(kPanePosition, StringOf(data));
        m_pMousePosition->SetPositionText(StringOf(data));
        break;
    case NOTIFY_REDRAW_STATUS:
        m_pRouteInfo->update();
        SetPaneText(kPaneDistance, TextOf(data));
        break;
    case NOTIFY_HIDE_STARTUP_STATUS:
        m_pStartupStatus->hide();
        break;
    default:
        break;
    }
    return 0;
}

int CMainFrame::SendMessage(UINT message, WPARAM wParam, LPARAM)
{
    const char* text = reinterpret_cast<const char*>(wParam);
    switch (message) {
    case WM_APP_DUATS_STATUS:
        m_pDuatsStatus->SetStatusText(TextOf(text));
        break;
    case WM_APP_DUATS_BYTES:
        m_pDuatsStatus->SetProgressText(TextOf(text));
        break;
    case WM_APP_EXIT_INFLIGHT:
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_LEAVE_INFLIGHT, nullptr);
        break;
    default:
        break;
    }
    return 0;
}

void CMainFrame::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QMetaObject::invokeMethod(
        this, [this, message, wParam, lParam] { SendMessage(message, wParam, lParam); }, Qt::QueuedConnection);
}

bool CMainFrame::RouteCommand(UINT id)
{
    return m_pView->OnCommand(id) || OnCommand(id) || (m_pAppTarget && m_pAppTarget->OnCommand(id));
}

CCmdUI CMainFrame::RouteUpdateCommandUI(UINT id)
{
    CCmdUI cmdUI(id);
    if (!m_pView->HasCommand(id) && !HasCommand(id) && !(m_pAppTarget && m_pAppTarget->HasCommand(id))) {
        cmdUI.Enable(false, kNoHandlerReason);
        return cmdUI;
    }
    if (!m_pView->OnUpdateCommandUI(cmdUI) && !OnUpdateCommandUI(cmdUI) && m_pAppTarget)
        m_pAppTarget->OnUpdateCommandUI(cmdUI);
    return cmdUI;
}

bool CMainFrame::HasCommand(UINT id) const
{
    return id == ID_VIEW_LATLONG || id == ID_VIEW_ROUTE_INFO || id == ID_VIEW_STATUS_BAR || id == ID_APP_EXIT ||
           id == ID_FILE_PRINT_SETUP;
}

bool CMainFrame::OnCommand(UINT id)
{
    switch (id) {
    case ID_VIEW_LATLONG:
        ToggleVisible(m_pMousePosition);
        return true;
    case ID_VIEW_ROUTE_INFO:
        ToggleVisible(m_pRouteInfo);
        return true;
    case ID_VIEW_STATUS_BAR:
        ToggleVisible(statusBar());
        return true;
    case ID_APP_EXIT:
        close();
        return true;
    case ID_FILE_PRINT_SETUP:
        if (CWinApp* app = CWinApp::GetApp())
            app->GetPrintSetup().DoPageSetup(this);
        return true;
    default:
        return false;
    }
}

bool CMainFrame::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    const QWidget* window = nullptr;
    switch (cmdUI.GetID()) {
    case ID_VIEW_LATLONG:
        window = m_pMousePosition;
        break;
    case ID_VIEW_ROUTE_INFO:
        window = m_pRouteInfo;
        break;
    case ID_VIEW_STATUS_BAR:
        window = statusBar();
        break;
    default:
        return false;
    }
    cmdUI.SetCheck(window->isHidden() ? 0 : 1);
    return true;
}

void CMainFrame::UpdateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->menu())
            continue;
        const CCmdUI cmdUI = RouteUpdateCommandUI(action->data().toUInt());
        action->setEnabled(cmdUI.IsEnabled());
        const QString reason = ToQString(cmdUI.GetReason());
        action->setToolTip(reason);
        action->setStatusTip(reason);
        action->setCheckable(cmdUI.GetCheck() != 0);
        action->setChecked(cmdUI.GetCheck() != 0);
        if (cmdUI.GetText()) {
            action->setText(ToQString(*cmdUI.GetText()));
            action->setVisible(!cmdUI.GetText()->empty());
        }
    }
}

QList<QAction*> CMainFrame::FindMenuActions(UINT id) const
{
    QList<QAction*> found;
    const auto [first, last] = m_actions.equal_range(id);
    for (auto it = first; it != last; ++it)
        found.append(it->second);
    return found;
}

QLabel* CMainFrame::Pane(int pane) const
{
    return pane >= 0 && pane < kStatusPaneCount ? m_panes[pane] : nullptr;
}

std::string CMainFrame::GetPaneText(int pane) const
{
    const QLabel* label = Pane(pane);
    return label ? FromQString(label->text()) : std::string();
}

void CMainFrame::SetPaneText(int pane, const std::string& text)
{
    if (QLabel* label = Pane(pane))
        label->setText(ToQString(text));
}

void CMainFrame::OnTimer(UINT)
{
    // Every tick shows the clock, whichever timer it was.
    CRootTime now;
    now.SetToNow(m_clock);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d UTC", now.GetHour(), now.GetMinute());
    SetPaneText(kPaneClock, text);
}

void CMainFrame::ReleaseNativeWindow()
{
    if (isVisible() || !testAttribute(Qt::WA_WState_Created))
        return;
    destroy();
    // What the window held (its pictures, its children's targets) is back
    // in the heap in pieces the C library keeps for later use; the cockpit
    // that flies meanwhile would never ask for them.
    GiveBackFreeMemoryNow();
    // The next native window is made in the frame's size, which the window
    // manager keeps as the one to restore to: as at start, that is the
    // frame's own size, not the maximised one.
    const QRect ownPlace = normalGeometry();
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) && ownPlace.isValid())
        setGeometry(ownPlace);
    m_bNativeWindowReleased = true;
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_bShownOnce) {
        m_bShownOnce = true;
        // Tool windows the file shows at start were put on the screen before
        // the frame, which the window system then stacked above them: once
        // the frame is there they are shown again, above it.
        QTimer::singleShot(0, this, [this] {
            for (QWidget* window : std::initializer_list<QWidget*>{m_pMousePosition, m_pRouteInfo, m_pDuatsStatus}) {
                if (window && window->isVisible()) {
                    window->hide();
                    window->show();
                }
            }
        });
    }
    if (m_bNativeWindowReleased) {
        m_bNativeWindowReleased = false;
        // The new native window starts in no state: told the frame's, it
        // shows a maximised frame maximised rather than as a plain window of
        // the full size.
        windowHandle()->setWindowStates(windowState() & ~Qt::WindowActive);
        AdoptChildWindows(*this);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    CQzEngineDoc* document = m_pView->GetDocument();
    if (document && !document->SaveModified()) {
        event->ignore();
        return;
    }
    // Kept while the tool windows still show as the pilot left them: the
    // end of the program hides them all.
    if (CWinApp* app = CWinApp::GetApp(); app && m_pRouteInfo)
        KeepPlace(*m_pRouteInfo, *app);
    QMainWindow::closeEvent(event);
    // Closed, the main window ends the program. Qt's own end at the last
    // window's close is no sure thing: it posts a quit that any window shown
    // before its delivery takes back (the DUATS status a session's news
    // brings up), and once that window goes too, nothing asks again. The end
    // is asked for once the close is done, without the quit Qt may have
    // posted meanwhile, which would close the window telling of the end.
    QTimer::singleShot(0, this, [] {
        QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
        if (CWinApp* app = CWinApp::GetApp())
            app->EndRun();
    });
}
