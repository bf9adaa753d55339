#pragma once
// In-flight mode from the main window: "Start InFlight" (and the chart tab's
// In-Flight button) hides the main frame and opens the full-screen in-flight
// window; leaving it (534) closes the window and brings the frame back on
// its tab. While the window is open it hears every application notification.

#include "CommandTarget.h"
#include "TileConfigRemList.h"

#include <memory>

class CEntireRouteList;
class CInFlightWnd;
class CMainFrame;
class QWidget;

class CInflightCommands : public CCommandTarget {
public:
    static constexpr UINT kStartCommand = 32860;

    // The view whose frame in-flight mode replaces, and the trip it flies.
    CInflightCommands(QWidget* view, CEntireRouteList* trip);
    ~CInflightCommands() override;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    void Start();
    // Closes the cockpit and shows the main window again; nothing when the
    // cockpit is not open.
    void Leave();
    // Leaves as Leave does, first closing a dialog of the cockpit that is
    // open: its loop runs below on the stack and must return before the
    // cockpit, its parent, goes.
    void LeaveOnceItsDialogsAreClosed();
    void OnAppNotify(int code, void* data);
    CInFlightWnd* GetWindow() const { return m_pWindow.get(); }

private:
    // The GPS, the satellite weather and the traffic receiver, as the
    // in-flight settings ask.
    void StartReceivers();
    // Tries LeaveOnceItsDialogsAreClosed again once the event loop at
    // loopLevel, a closed dialog's, has returned.
    void LeaveOnceLoopReturned(int loopLevel);
    CMainFrame* Frame() const;

    QWidget* m_pView;
    CEntireRouteList* m_pTrip;
    std::unique_ptr<CInFlightWnd> m_pWindow;
    // The page in-flight mode opens on, for the whole run of the program.
    CTileConfigRemList m_remembered;
};
