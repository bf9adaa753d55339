#pragma once
// The DUATS menu of the main window and the requests the command window
// hands over: one session at a time, started from the pending list
// (Connect), for the pilot at the keyboard (Interactive Logon), for one
// request at once, or for the access-code lookup; Connect again ends it.
// Every log-on first makes sure the pilot has an access code and password.
// The online flight planner's reply becomes the trip.

#include "CommandTarget.h"
#include "DuatsSessionDriver.h"

#include <functional>
#include <memory>
#include <string>

class CCoreList;
class CDUATSBase;
class CDuatsPrefs;
class CEntireRouteList;
class CPendingList;
class CPilot;
class CPilotList;
class CProcessCommands;
class CRegistryProfile;
class QWidget;

class CDuatsCommands : public CCommandTarget {
public:
    static constexpr UINT kConnectCommand = 32784;
    static constexpr UINT kDisconnectCommand = 32806;
    static constexpr UINT kInteractiveLogonCommand = 32786;
    static constexpr UINT kLookUpAccessCodeCommand = 32807;
    static constexpr UINT kNewUserCommand = 32785;
    static constexpr UINT kImportWeatherCommand = 32810;
    static constexpr UINT kDeleteBriefingsCommand = 32802;
    static constexpr UINT kDeleteChartsCommand = 32803;
    // The main window's tab that shows a running session.
    static constexpr int kDuatsPanel = 1;

    struct SContext {
        // The planner's route replaces it.
        CEntireRouteList* trip = nullptr;
        CPendingList* pending = nullptr;
        // Where a new user is registered.
        CPilotList* pilots = nullptr;
        // The pilot who logs on; null when there is none.
        std::function<CPilot*()> pilot;
        std::function<void()> savePilots;
        // The folder whose WeatherBriefings and WeatherCharts folders take
        // the session's briefing and charts.
        std::string weatherRoot;
        // The program's folder, with the weather product file.
        std::string applicationFolder;
        CRegistryProfile* profile = nullptr;
        const CDuatsPrefs* prefs = nullptr;
        // Tells the windows (session shown and hidden, status, live session).
        std::function<void(int code, void* data)> notify;
        // Shows a tab: the DUATS tab as a session starts, the pilot's choice once it is complete.
        std::function<void(int panel)> selectPanel;
        std::function<int()> tabCount;
        // While the in-flight window is up no session-complete dialog is shown.
        std::function<bool()> inFlight;
        QWidget* parent = nullptr;
        // Makes the session; by default over the connection the preferences choose.
        std::function<std::unique_ptr<CProcessCommands>(CCoreList* requests, const std::string& accessCode,
                                                        const std::string& password)>
            makeSession;
    };

    explicit CDuatsCommands(SContext context, ClockSource clock = SystemClockNow);
    ~CDuatsCommands() override;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    // Connect from the command window: sends the pending list, or ends the running session.
    void OnConnect();
    // Runs the request at once in a session of its own, which takes it over.
    void RunNow(CDUATSBase* request);
    bool IsSessionRunning() const { return m_driver.IsRunning(); }
    CDuatsSessionDriver& GetDriver() { return m_driver; }

private:
    void OnInteractiveLogon();
    void OnLookUpAccessCode();
    void OnNewUser();
    void OnImportWeather();
    void OnDeleteBriefings();
    void OnDeleteCharts();
    // Runs the request alone in a session without log-on.
    void Register(std::unique_ptr<CDUATSBase> request);
    // True when the pilot has an access code and password, asking for them when not.
    bool EnsureLogon();
    void Start(CCoreList* requests, bool ownsRequests, bool withLogon, void (CProcessCommands::*script)());
    void Notify(int code, void* data) const;
    void OnSessionEnded(CProcessCommands& session);
    // The trip from the planner's route table; false, with the trip as it
    // was, when the session brought none.
    bool BuildPlannedRoute(const CProcessCommands& session);
    // Lets the pilot pick the tab to go on with, unless in flight.
    void ShowSessionComplete(int hidePlanning, const CProcessCommands& session);

    SContext m_context;
    CDuatsSessionDriver m_driver;
    // The running session sends the pending list, lent to it.
    bool m_bPendingLent = false;
    // The running session brings the winds and METARs home.
    bool m_bWeatherImport = false;
    // The running session asks the online flight planner for a route, flown
    // at this altitude (hundreds of feet).
    bool m_bRouteRequest = false;
    int m_nRouteAltitude = 0;
};
