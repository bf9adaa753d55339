#pragma once
// The program's main window: the menu bar, the status bar with the mouse
// position, the route distance and a UTC clock, the four floating tool
// windows, and the main view inside. It makes, once, the OpenGL context that
// every map context shares its textures and display lists with. It is the
// last window to receive each application-wide event, and it takes the
// DUATS session's status texts and the in-flight window's exit request as
// window messages.

#include "AppNotifyReceiver.h"
#include "CommandTarget.h"
#include "RootTime.h"
#include "Types.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <string>

class CDuatsStatusWnd;
class CGLContext;
class CMousePositionWnd;
class CQzEngineView;
class CRouteInfoWnd;
class CStartupStatusDlg;
class CWindowTimers;
class QAction;
class QLabel;
class QMenu;

class CMainFrame : public QMainWindow, public CAppNotifyReceiver, public CCommandTarget {
public:
    // The clock's timer: every 5 seconds.
    static constexpr UINT kClockTimerId = 1001;
    static constexpr UINT kClockPeriodMs = 5000;
    static constexpr int kStatusPaneCount = 4;

    // Builds the frame as a new main window: menus, status bar, tool windows
    // (placed by the settings folder's "Local\tools.ini"), the clock and the
    // shared OpenGL context; registers it for the application's events.
    CMainFrame();
    ~CMainFrame() override;
    CMainFrame(const CMainFrame&) = delete;
    CMainFrame& operator=(const CMainFrame&) = delete;

    CQzEngineView* GetView() const { return m_pView; }
    // The view's first update, once the document is open.
    void InitialUpdateFrame();

    // Events: 25/26 show/hide the DUATS status, 29 the mouse position, 30 the
    // route distance, 33 the loader's status text, 216 the end of loading,
    // 213 hides the start-up status; the rest are ignored.
    int OnAppNotify(int code, void* data) override;

    // A window message, handled at once (WM_APP_DUATS_STATUS and
    // WM_APP_DUATS_BYTES with the text in wParam, copied before the call
    // returns; WM_APP_EXIT_INFLIGHT). Answers 0.
    int SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The same, queued for the main thread's event loop. The DUATS texts are
    // read when the message is handled, so they must live until then.
    void PostMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Menu commands: the view, then the frame, then the application. True
    // when a target handled the command.
    void SetAppCommandTarget(CCommandTarget* target) { m_pAppTarget = target; }
    bool RouteCommand(UINT id);
    // The entry's state after asking the same targets; disabled when none of
    // them has the command.
    CCmdUI RouteUpdateCommandUI(UINT id);
    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;
    // Every menu entry of that id (an id may stand in several menus).
    QList<QAction*> FindMenuActions(UINT id) const;

    // Status bar panes: 0 prompts, 1 mouse position, 2 route distance, 3 clock.
    std::string GetPaneText(int pane) const;
    void SetPaneText(int pane, const std::string& text);
    // The clock's source of the time; the system clock unless a test sets one.
    void SetClock(ClockSource clock) { m_clock = std::move(clock); }
    // What a clock tick does: pane 3 shows the hour and minute in UTC.
    void OnTimer(UINT id);

    CMousePositionWnd* GetMousePositionWnd() const { return m_pMousePosition; }
    CRouteInfoWnd* GetRouteInfoWnd() const { return m_pRouteInfo; }
    CDuatsStatusWnd* GetDuatsStatusWnd() const { return m_pDuatsStatus; }
    CStartupStatusDlg* GetStartupStatusDlg() const { return m_pStartupStatus; }
    // The context every map context shares with; null when OpenGL is missing.
    CGLContext* GetSharedGLContext() const { return m_pSharedContext.get(); }
    // Gives a hidden frame's native window and its drawing buffers back (the
    // window-sized images), for as long as the cockpit flies in its place.
    // Showing the frame makes them again, where and as it was.
    void ReleaseNativeWindow();

    // Why an entry no target handles is greyed.
    static constexpr const char* kNoHandlerReason = "This command is not available in this version of the program.";

    // The application look the frame applies and records at every start.
    static constexpr int kApplicationLook = 214;

protected:
    void showEvent(QShowEvent* event) override;
    // A changed route is saved or let go as the pilot answers first; Cancel
    // keeps the program running.
    void closeEvent(QCloseEvent* event) override;

private:
    // The size the window takes when it is not maximised: most of the screen,
    // centred on it.
    static constexpr double kFirstRunScreenShare = 0.8;
    void FitToScreen();
    void CreateMenuBar();
    void CreateStatusBar();
    void CreateToolWindows();
    QAction* AddMenuAction(QMenu* menu, UINT id, const char* text);
    // The key the entry's text shows after a tab carries out its command
    // while the command is enabled.
    void AddAccelerator(UINT id, const char* text);
    // Each entry takes the state its handler gives; an entry given an empty
    // text is hidden.
    void UpdateMenu(QMenu* menu);
    QLabel* Pane(int pane) const;

    CQzEngineView* m_pView;
    QLabel* m_panes[kStatusPaneCount] = {};
    std::multimap<UINT, QAction*> m_actions;
    CMousePositionWnd* m_pMousePosition = nullptr;
    CRouteInfoWnd* m_pRouteInfo = nullptr;
    CDuatsStatusWnd* m_pDuatsStatus = nullptr;
    CStartupStatusDlg* m_pStartupStatus = nullptr;
    std::unique_ptr<CWindowTimers> m_pTimers;
    std::unique_ptr<CGLContext> m_pSharedContext;
    CCommandTarget* m_pAppTarget = nullptr;
    // Set while the native window is given back: the frame's own windows are
    // handed to the new one once it has been made.
    bool m_bNativeWindowReleased = false;
    bool m_bShownOnce = false;
    ClockSource m_clock = SystemClockNow;
};
