#pragma once
// The DUATS command window of the briefing tab: the DUATS services and the
// queue of prepared requests. The pilot picks a service and fills in its
// dialog; the request then runs at once (DirectConnect) or waits in the
// pending list until Connect. Pending requests can be edited and removed.

#include "Dialog.h"
#include "DuatsRequestKinds.h"

#include <functional>

class CDFlightPlanner;
class CDUATSBase;
class CEntireRouteList;
class CPendingList;
class CPilot;
class QListWidget;
class QPushButton;

class CDUATSCommandDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 234;
    static constexpr int kServicesId = 1014;
    static constexpr int kPendingId = 1008;
    static constexpr int kAddId = 1006;
    static constexpr int kEmptyId = 1007;
    static constexpr int kEditId = 1009;
    static constexpr int kRemoveId = 1010;
    static constexpr int kConnectId = 1011;
    static constexpr int kSetupId = 1012;
    static constexpr int kServiceCount = 22;

    // What the window works on and whom it tells.
    struct SContext {
        // Not const: the planner's request gives a trip without legs its first.
        CEntireRouteList* trip = nullptr;
        CPendingList* pending = nullptr;
        // The pilot whose details a flight plan takes; may answer null.
        std::function<const CPilot*()> pilot;
        SDuatsRequestFolders folders;
        // Runs a request at once in a session of its own, which takes it over.
        std::function<void(CDUATSBase*)> runNow;
        // The pending list changed.
        std::function<void()> pendingChanged;
        // Connect: send the pending requests, or end the running session.
        std::function<void()> connect;
        // The preferences' DUATS set-up; without it the Setup button is greyed.
        std::function<void()> setup;
    };

    explicit CDUATSCommandDlg(SContext context, QWidget* parent = nullptr);

    // The service's request kind; the planner runs at once and never waits.
    static int ServiceKind(int service);
    // Whether this build has the dialog of the kind.
    static bool HasDialog(int kind);

    // The application's news: a session starts or ends (no service can be
    // added meanwhile), the pending list or the preferences changed.
    void OnAppNotify(int code);
    void RefillPending();
    void LayoutControls();

protected:
    void OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void NewRequest(int kind);
    void EditRequest(int index);
    // Shows the request's dialog; true on OK.
    bool RunDialog(CDUATSBase* request);
    bool RunPlannerDialog(CDFlightPlanner* planner);
    CDUATSBase* MakeRequest(int kind) const;
    void UpdateButtons();
    void SetSessionRunning(bool running);
    void EmptyPending();
    void RemoveSelected();
    void Changed();
    QPushButton* AddButton(int id, const char* text);

    SContext m_context;
    QListWidget* m_pServices;
    QListWidget* m_pPending;
    bool m_bSessionRunning = false;
};
