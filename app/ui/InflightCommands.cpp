/*
 * Switches the program between the main window and the cockpit window. Start hides the main
 * window, sets up the sources and makers the cockpit draws on, builds and shows the cockpit and
 * then starts the receivers; Leave saves the pages, destroys the cockpit and shows the main window
 * again. A non-null m_pWindow means in-flight mode is on, and both methods test it first. Leaving
 * on a notification is put off to the event loop, because the request can come from code still
 * running inside the window to be destroyed.
 */
#include "InflightCommands.h"

#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "AppMessages.h"
#include "CockpitMessages.h"
#include "CockpitPlateView.h"
#include "CockpitPreferences.h"
#include "CockpitSources.h"
#include "FreeMemoryGiveBack.h"
#include "IApplication.h"
#include "InFlightGPSWarn.h"
#include "InFlightWnd.h"
#include "InflightCodes.h"
#include "InflightPrefs.h"
#include "InflightSetAlt.h"
#include "MainFrame.h"
#include "MainMenu.h"
#include "MovingMapCtrl.h"
#include "NotifyCodes.h"
#include "PagePlatesViewWnd.h"
#include "PageProfileWnd.h"
#include "PrefsDlg.h"
#include "RendererGlobals.h"
#include "SatelliteWeather.h"
#include "ShellGlobals.h"
#include "TileDialogFactory.h"
#include "WinApp.h"
#include "ZaonXRX.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <optional>
#include <vector>

namespace {

// The cockpit's window is the only one shown while it flies: its close box
// leaves in-flight mode after the question Escape and Exit ask, instead of
// ending the program behind the pilot's back.
class CCloseLeavesInflight : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return QObject::eventFilter(watched, event);
        // The close is swallowed whatever the answer: returning true keeps it from the window,
        // which goes away later through the leave notification.
        event->ignore();
        IApplication* app = AfxGetApp();
        if (app && ConfirmLeavingInflight())
            app->Notify(NOTIFY_LEAVE_INFLIGHT, nullptr);
        return true;
    }
};

// The main menu's document commands and the main window's commands they are.
UINT DocumentCommand(int menuCommand)
{
    switch (menuCommand) {
    case CInflightMainMenuDlg::kLoad:
        return ID_FILE_OPEN;
    case CInflightMainMenuDlg::kSave:
        return ID_FILE_SAVE_AS;
    case CInflightMainMenuDlg::kReverseRoute:
        return 32854;
    case CInflightMainMenuDlg::kClearRoute:
        return ID_FILE_NEW;
    default:
        return 0;
    }
}

// The alert levels of the traffic receiver's targets; nothing while none runs.
std::optional<std::vector<int>> TrafficAlertLevels()
{
    // No value means that no receiver runs; an empty list means that one runs and reports no
    // targets.
    if (!g_pTrafficReceiver || !g_pTrafficReceiver->IsRunning())
        return std::nullopt;
    const CTrafficList targets = g_pTrafficReceiver->GetTrafficList();
    std::vector<int> levels;
    for (int i = 0; i < targets.GetCount(); ++i)
        levels.push_back(targets.GetAt(i)->GetAlertLevel());
    return levels;
}

}  // namespace

CInflightCommands::CInflightCommands(QWidget* view, CEntireRouteList* trip) : m_pView(view), m_pTrip(trip) {}

CInflightCommands::~CInflightCommands() = default;

bool CInflightCommands::HasCommand(UINT id) const
{
    return id == kStartCommand;
}

bool CInflightCommands::OnCommand(UINT id)
{
    if (id != kStartCommand)
        return false;
    Start();
    return true;
}

bool CInflightCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (cmdUI.GetID() != kStartCommand)
        return false;
    cmdUI.Enable(!m_pWindow, "In-flight mode is already on.");
    return true;
}

// Null when the view's top-level window is not a CMainFrame, so callers check the result.
CMainFrame* CInflightCommands::Frame() const
{
    return dynamic_cast<CMainFrame*>(m_pView->window());
}

void CInflightCommands::Start()
{
    if (m_pWindow)
        return;
    QWidget* frame = m_pView->window();
    CInflightMainMenuDlg::SActions actions;
    actions.document = [this](int command) {
        if (CMainFrame* main = Frame())
            main->RouteCommand(DocumentCommand(command));
    };
    // m_pWindow is still null while these actions are made. Capturing this object and reading the
    // member when the action runs gives the dialog its real parent.
    actions.setAltitude = [this] {
        CInflightSetAlt dialog(m_pTrip, m_pWindow.get());
        dialog.DoModal();
    };
    actions.preferences = [] { OpenCockpitPreferences(CPrefsDlg::kInflightPage); };
    // Posted rather than called, so the menu's handler need not be running when the window it
    // belongs to is taken down.
    actions.exit = [this] {
        if (CMainFrame* main = Frame())
            main->PostMessage(WM_APP_EXIT_INFLIGHT, 0, 0);
    };
    const std::string layout = g_pAppPaths ? CTileList::FilePath(g_pAppPaths->GetSettingsPath()) : std::string();

    // Hidden, not closed: its size is still read below, and Leave shows it again.
    frame->hide();
    // The sources and both makers are in place before the window is built, so its construction can
    // already use them.
    CockpitSources() = {m_pTrip, g_pMovingMapCtrl};
    SetPlateViewMaker([](QWidget* parent) { return std::make_unique<CCockpitPlateView>(parent); });
    // The maker is kept beyond this call and holds the trip pointer itself, so the trip must
    // outlive its use. Kinds other than these two give null.
    SetAppTileDialogMaker([trip = m_pTrip](int kind, QWidget* parent) -> CTileDialog* {
        if (kind == CPagePlatesViewWnd::kBlockKind)
            return new CPagePlatesViewWnd(parent);
        return kind == CPageProfileWnd::kBlockKind ? new CPageProfileWnd(trip, parent) : nullptr;
    });
    // Sent while m_pWindow is still null, so OnAppNotify does not forward this code to the
    // cockpit.
    NotifyApplication(NOTIFY_INFLIGHT_STARTING, nullptr);
    m_pWindow = std::make_unique<CInFlightWnd>(layout, std::move(actions));
    // The filter is a child of the window and is deleted with it.
    m_pWindow->installEventFilter(new CCloseLeavesInflight(m_pWindow.get()));
    m_pWindow->SetSatelliteImageryOffered(!(g_pAppPaths && g_pAppPaths->IsPortable()));
    m_pWindow->GetBanner()->SetTrafficSource(TrafficAlertLevels);
    const bool fullScreen = theAllPrefs && theAllPrefs->GetInflightPrefs()->GetFullscreen();
    if (fullScreen) {
        m_pWindow->showFullScreen();
    } else {
        // Five sixths of the main window, so 1200 by 900 gives 1000 by 750, is the size the window
        // returns to when it is no longer maximised. Multiplying first keeps the rounding loss
        // below a pixel.
        m_pWindow->resize(frame->width() * 5 / 6, frame->height() * 5 / 6);
        m_pWindow->showMaximized();
    }
    m_pWindow->activateWindow();
    if (CMainFrame* main = Frame())
        main->ReleaseNativeWindow();
    // Receivers start once the window exists, since OnAppNotify drops the notifications that come
    // while there is none.
    StartReceivers();
    NotifyApplication(inflight::kRememberedPage, &m_remembered);
}

void CInflightCommands::StartReceivers()
{
    const CInflightPrefs* prefs = theAllPrefs ? theAllPrefs->GetInflightPrefs() : nullptr;
    if (!prefs)
        return;
    CMovingMapCtrl* gps = ShellGlobals().gps;
    // A device that is already active is left alone, and so is its moving-map mode.
    if (prefs->GetStartGPS() && gps && !gps->IsDeviceActive()) {
        NotifyApplication(NOTIFY_GPS_STARTED, nullptr);
        NotifyApplication(NOTIFY_GPS_POSITION, nullptr);
        NotifyApplication(NOTIFY_MOVING_MAP_MODE, nullptr);
    }
    // Entering In Flight connects a receiver that is there; one that is not
    // is told when the pilot starts the weather himself, not at every entry.
    if (prefs->GetStartXM() && !g_pXMStore && CSatelliteWeather::IsReceiverThere(theAllPrefs->GetXMPrefs())) {
        if (CMainFrame* main = Frame())
            main->RouteCommand(CSatelliteWeather::kStartStopCommand);
    }
    if (prefs->GetStartTraffic())
        NotifyApplication(NOTIFY_TRAFFIC_STARTED, nullptr);
}

void CInflightCommands::Leave()
{
    if (!m_pWindow)
        return;
    // The result and the path are taken from the window before it is destroyed; the warning at the
    // end needs both.
    const bool layoutSaved = m_pWindow->SavePages();
    const std::string layoutPath = m_pWindow->GetPages().GetFilePath();
    m_pWindow.reset();
    // Cleared after the window is gone, so its pages still find their sources while they are being
    // destroyed.
    CockpitSources() = {};
    // What the cockpit's pages held (pictures, textures, their contexts'
    // buffers) is free in the heap now, where the planner's windows, made
    // again on other threads, would not take it: it goes back before they
    // come, rather than after the map's first build, on top of them.
    GiveBackFreeMemoryNow();
    m_pView->window()->show();
    if (!layoutSaved && !layoutPath.empty())
        AfxMessageBox("The in-flight page layout could not be saved to " + layoutPath +
                          ".\nThe pages changed in this flight will be as before at the next start.",
                      MB_ICONWARNING);
}

// Climbs from the active modal window through its parents. If the cockpit is among them, that
// dialog is closed and the check repeated later, so nested dialogs go one at a time; with no modal
// window, or one belonging elsewhere, it leaves at once.
void CInflightCommands::LeaveOnceItsDialogsAreClosed()
{
    if (!m_pWindow)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    while (modal && modal != m_pWindow.get())
        modal = modal->parentWidget();
    if (!modal) {
        Leave();
        return;
    }
    QApplication::activeModalWidget()->close();
    // close() does not unwind the dialog's own event loop, which is still on the stack below this
    // call. If that loop is level 2, leaving waits until a timer fires at level 1.
    LeaveOnceLoopReturned(QThread::currentThread()->loopLevel());
}

void CInflightCommands::LeaveOnceLoopReturned(int loopLevel)
{
    // Each zero timer gives the loop another turn to return before the level is looked at again.
    // With the view as context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, m_pView, [this, loopLevel] {
        if (QThread::currentThread()->loopLevel() >= loopLevel)
            LeaveOnceLoopReturned(loopLevel);
        else
            LeaveOnceItsDialogsAreClosed();
    });
}

void CInflightCommands::OnAppNotify(int code, void* data)
{
    // Tested before the window check, because this request normally comes while there is no
    // cockpit.
    if (code == NOTIFY_LAUNCH_INFLIGHT) {
        Start();
        return;
    }
    if (!m_pWindow)
        return;
    // The code is not passed on to the cockpit. A second request queued before the first has run
    // finds no window, and Leave returns.
    if (code == NOTIFY_LEAVE_INFLIGHT) {
        // The request may come from inside the window's own key handler.
        QTimer::singleShot(0, m_pView, [this] { Leave(); });
        return;
    }
    m_pWindow->OnAppNotify(code, data);
}
