/*
 * Carries out the DUATS menu commands and sees their sessions through to the end. A command that
 * goes on line checks that no session is running, gets its requests ready and calls Start, which
 * makes the session, builds its script and gives it to the driver. The flags for a lent pending
 * list, a weather import and a planner request are set before Start, and OnSessionEnded reads and
 * clears them to choose what the pilot is told. Connect, the immediate requests, the import and
 * the interactive log-on need a pilot's access code and password; looking up a code and
 * registering do not.
 */
#include "DuatsCommands.h"

#include "AccessCodeDlg.h"
#include "Cleanup.h"
#include "CoreList.h"
#include "DUATSBase.h"
#include "DFlightPlanner.h"
#include "DuatsPrefs.h"
#include "DuatsRouteReply.h"
#include "DuatsThreadWnd.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "FirstTimeLogon.h"
#include "FirstTimeLogonDlg.h"
#include "LookupCode.h"
#include "LookupCodeDlg.h"
#include "NotifyCodes.h"
#include "PendingList.h"
#include "Pilot.h"
#include "ProcessCommands.h"
#include "SessionCompleteDlg.h"
#include "WeatherImportGaps.h"
#include "WeatherImportRequests.h"
#include "WinApp.h"

#include <filesystem>
#include <vector>

namespace {

constexpr char kImportFailed[] = "Winds and METARs could not be imported.";
constexpr char kNoWeather[] = "The DUATS session ended without any winds aloft or METARs.";
constexpr char kImportPartial[] = "Winds and METARs were imported only in part.";
constexpr char kNoConnection[] = "The DUATS session could not be made.";
constexpr char kLineLost[] = "The DUATS session ended before it was complete.";
constexpr char kNoPlannedRoute[] = "The online flight planner sent no route back; the trip is unchanged.";

// The texts that are not empty, a blank line between them.
std::string Paragraphs(std::initializer_list<std::string> texts)
{
    std::string joined;
    // The break goes in front of a text, and only once something is already joined: "A", "" and
    // "B" give A, one blank line, B, with no gap for the empty one.
    for (const std::string& text : texts) {
        if (!text.empty())
            joined += (joined.empty() ? "" : "\n\n") + text;
    }
    return joined;
}

// Why the session ended early: the line failed, or it fell silent; empty
// when it did not, or the pilot ended it.
const std::string& EndReason(const CProcessCommands& session)
{
    const std::string& failure = session.GetConnectionFailure();
    // A connection failure takes precedence over an abort reason. The result is a reference, so it
    // has to be used while the session is alive.
    return failure.empty() ? session.GetAbortReason() : failure;
}

// The line failed before the host said a word: the session was never made.
bool NeverMade(const CProcessCommands& session)
{
    // Both halves are needed. A failure after some text has come in is a lost line, and silence
    // without a connection failure is reported by its abort reason.
    return !session.GetConnectionFailure().empty() && session.GetReceivedTotal() == 0;
}

} // namespace

// The driver's callbacks hold this object's address, so it must stay in place and outlive any call
// the driver makes. They pass on the running state, the captured text and the session, and the
// last one leads to OnSessionEnded. The const_cast only fits the text to the untyped notify
// argument; the driver hands it over as const.
CDuatsCommands::CDuatsCommands(SContext context, ClockSource clock)
    : m_context(std::move(context)),
      m_driver({[this](bool running) { Notify(running ? NOTIFY_SHOW_DUATS_STATUS : NOTIFY_HIDE_DUATS_STATUS, nullptr); },
                [this](const std::string& capture) {
                    Notify(NOTIFY_SHOW_BRIEFING, const_cast<std::string*>(&capture));
                },
                [this](CProcessCommands* session) { Notify(NOTIFY_BRIEFING_SESSION, session); },
                [this](CProcessCommands& session) { OnSessionEnded(session); }},
               std::move(clock))
{
    // The default is used when the owner supplies no makeSession. It reads the weather folder and
    // the preferences when a session is made, not now, and its static defaults outlive the
    // session.
    if (!m_context.makeSession) {
        m_context.makeSession = [this](CCoreList* requests, const std::string& code, const std::string& password) {
            static const CDuatsPrefs kDefaults;
            return std::make_unique<CProcessCommands>(m_context.weatherRoot, requests, code, password,
                                                      m_context.prefs ? *m_context.prefs : kDefaults);
        };
    }
}

CDuatsCommands::~CDuatsCommands() = default;

// The same ids appear in OnCommand and OnUpdateCommandUI; a new command has to be entered in all
// three.
bool CDuatsCommands::HasCommand(UINT id) const
{
    switch (id) {
    case kConnectCommand:
    case kDisconnectCommand:
    case kInteractiveLogonCommand:
    case kLookUpAccessCodeCommand:
    case kNewUserCommand:
    case kImportWeatherCommand:
    case kDeleteBriefingsCommand:
    case kDeleteChartsCommand:
        return true;
    default:
        return false;
    }
}

bool CDuatsCommands::OnCommand(UINT id)
{
    switch (id) {
    case kConnectCommand:
    // Connect and Disconnect share one handler, which starts or cancels depending on whether a
    // session is running.
    case kDisconnectCommand:
        OnConnect();
        return true;
    case kInteractiveLogonCommand:
        OnInteractiveLogon();
        return true;
    case kLookUpAccessCodeCommand:
        OnLookUpAccessCode();
        return true;
    case kNewUserCommand:
        OnNewUser();
        return true;
    case kImportWeatherCommand:
        OnImportWeather();
        return true;
    case kDeleteBriefingsCommand:
        OnDeleteBriefings();
        return true;
    case kDeleteChartsCommand:
        OnDeleteCharts();
        return true;
    default:
        return false;
    }
}

// Answers true for the ids it knows, whether it enables them or not. The text passed along gives
// the reason for a disabled command, so a running session is tested first: it is the reason to
// show even when the queue is empty too.
bool CDuatsCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    static const std::string kSessionRunning = "A DUATS session is running; it ends first (DUATS, Disconnect).";
    const bool running = m_driver.IsRunning();
    switch (cmdUI.GetID()) {
    case kConnectCommand:
        if (running)
            cmdUI.Enable(false, kSessionRunning);
        else
            cmdUI.Enable(m_context.pending && m_context.pending->GetSize() > 0,
                         "No DUATS requests are waiting: add them on the DUATS tab first.");
        return true;
    case kDisconnectCommand:
        cmdUI.Enable(running, "No DUATS session is running.");
        return true;
    case kInteractiveLogonCommand:
        if (running)
            cmdUI.Enable(false, kSessionRunning);
        else
            cmdUI.Enable(m_context.pilot && m_context.pilot(), "No pilot is chosen (Edit, Pilots...).");
        return true;
    case kLookUpAccessCodeCommand:
    case kNewUserCommand:
    case kImportWeatherCommand:
    // A running session writes its briefing and its chart set as they come.
    case kDeleteBriefingsCommand:
    case kDeleteChartsCommand:
        cmdUI.Enable(!running, kSessionRunning);
        return true;
    default:
        return false;
    }
}

void CDuatsCommands::OnConnect()
{
    // A second Connect cancels the running session and starts nothing new.
    if (m_driver.IsRunning()) {
        m_driver.Cancel();
        return;
    }
    // The queue is checked before the log-on, so the pilot is not asked for a password when there
    // is nothing to send.
    if (!m_context.pending || m_context.pending->GetSize() == 0 || !EnsureLogon())
        return;
    // The pilot may edit the list while it is sent; what the session took
    // stays alive until it ends.
    m_context.pending->Lend();
    // Tells OnSessionEnded to give the list back, so that a Lend is matched by one GiveBack. The
    // list itself stays with the context, which is why Start is told that the requests are not
    // owned.
    m_bPendingLent = true;
    Start(m_context.pending, false, true, &CProcessCommands::BuildBriefingScript);
}

void CDuatsCommands::RunNow(CDUATSBase* request)
{
    // Ownership is taken at once, so the request is deleted on the early returns: a session
    // already running, or a log-on the pilot cancelled.
    std::unique_ptr<CDUATSBase> owned(request);
    if (!owned || m_driver.IsRunning() || !EnsureLogon())
        return;
    if (const auto* planner = dynamic_cast<const CDFlightPlanner*>(owned.get())) {
        // Set after the last early return; set sooner, a cancelled log-on would leave it standing
        // and the next session would be treated as a planner session. The altitude is kept because
        // BuildPlannedRoute needs it when the reply comes in.
        m_bRouteRequest = true;
        m_nRouteAltitude = planner->GetAltitude();
        // The trip flies the aircraft the list holds, as when the pilot picks it.
        if (m_context.trip)
            m_context.trip->SetAircraft(const_cast<CAircraft*>(planner->GetAircraft()));
    }
    // The request passes from the unique_ptr to this list, and the list goes to the driver as
    // owned.
    auto* requests = new CCoreList;
    requests->Add(owned.release());
    Start(requests, true, true, &CProcessCommands::BuildBriefingScript);
}

void CDuatsCommands::OnInteractiveLogon()
{
    if (m_driver.IsRunning() || !EnsureLogon())
        return;
    // There are no requests to send, so the list is null and the script is the interactive one.
    Start(nullptr, false, true, &CProcessCommands::BuildInteractiveScript);
}

// No log-on is asked for, as this is for a pilot who does not know the access code. The request
// stays owned here while the dialog fills it in and moves to Register on OK.
void CDuatsCommands::OnLookUpAccessCode()
{
    if (m_driver.IsRunning())
        return;
    auto lookup = std::make_unique<CLookupCode>();
    CDuatsLookupCodeDlg dialog(m_context.parent);
    dialog.SetRequest(lookup.get());
    if (dialog.DoModal() == IDOK)
        Register(std::move(lookup));
}

void CDuatsCommands::OnNewUser()
{
    if (m_driver.IsRunning())
        return;
    // The pilot may be null here, since registering does not require one to be chosen.
    auto registration = std::make_unique<CFirstTimeLogon>(m_context.trip, m_context.pilots,
                                                          m_context.pilot ? m_context.pilot() : nullptr);
    CDuatsFirstTimeLogonDlg dialog(m_context.parent);
    dialog.SetRequest(registration.get());
    if (dialog.DoModal() == IDOK)
        Register(std::move(registration));
}

void CDuatsCommands::OnImportWeather()
{
    if (m_driver.IsRunning() || !EnsureLogon())
        return;
    static const CDuatsPrefs kDefaults;
    CCoreList* requests = nullptr;
    try {
        requests = MakeWeatherImportRequests(m_context.applicationFolder, m_context.prefs ? *m_context.prefs : kDefaults,
                                             m_context.profile, m_context.trip);
    } catch (const CFileException&) {
        AfxMessageBox("The weather product list of the program cannot be read.", MB_OK);
        return;
    }
    // Set only once the requests exist. If the product list cannot be read, the method returns
    // with the flag still clear, and the next session is not taken for an import.
    m_bWeatherImport = true;
    Start(requests, true, true, &CProcessCommands::BuildBriefingScript);
}

void CDuatsCommands::OnDeleteBriefings()
{
    if (m_context.weatherRoot.empty() || m_driver.IsRunning())
        return;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(m_context.weatherRoot) / "WeatherBriefings";
    // With the error code given, a missing folder yields an empty loop instead of an exception,
    // and a file that cannot be removed does not stop the others. Only regular files directly in
    // the folder are removed; subfolders stay.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error))
            std::filesystem::remove(entry.path(), error);
    }
    Notify(NOTIFY_BRIEFINGS_DELETED, nullptr);
}

void CDuatsCommands::OnDeleteCharts()
{
    if (m_context.weatherRoot.empty() || m_driver.IsRunning())
        return;
    static const CDuatsPrefs kDefaults;
    CCleanup(m_context.weatherRoot, m_context.prefs ? *m_context.prefs : kDefaults).DeleteWeatherChartsOlderThan(0);
    // The notification is the same one that deleting briefings sends, so a receiver cannot tell
    // the two apart by the code.
    Notify(NOTIFY_BRIEFINGS_DELETED, nullptr);
}

void CDuatsCommands::Register(std::unique_ptr<CDUATSBase> request)
{
    auto* requests = new CCoreList;
    requests->Add(request.release());
    // The false keeps the log-on out: the session gets an empty access code and password even when
    // the chosen pilot has both.
    Start(requests, true, false, &CProcessCommands::BuildRegistrationScript);
}

// True means the chosen pilot has both values. When one is missing the dialog writes them to that
// same pilot, and Start reads them from there; nothing is handed over directly. A false answer has
// already been explained to the pilot or comes from cancelling the dialog, so callers return
// silently.
bool CDuatsCommands::EnsureLogon()
{
    CPilot* pilot = m_context.pilot ? m_context.pilot() : nullptr;
    if (!pilot) {
        AfxMessageBox("Choose the pilot who logs on to DUATS first.", MB_OK);
        return false;
    }
    if (!pilot->GetDuatsAccessCode().empty() && !pilot->GetDuatsPassword().empty())
        return true;
    CAccessCodeDlg dialog(pilot, m_context.savePilots, m_context.parent);
    return dialog.DoModal() == IDOK;
}

// The caller's flags must be set before this call, because they are read here. The script is built
// before the driver gets the session, and afterwards the session is out of reach here, so its
// settings are made in between. ownsRequests tells the driver whether the list is its own to
// dispose of.
void CDuatsCommands::Start(CCoreList* requests, bool ownsRequests, bool withLogon,
                           void (CProcessCommands::*script)())
{
    // The condition covers both tests: without withLogon the pilot is not asked for, and the code
    // and password stay empty.
    const CPilot* pilot = withLogon && m_context.pilot ? m_context.pilot() : nullptr;
    std::unique_ptr<CProcessCommands> session =
        m_context.makeSession(requests, pilot ? pilot->GetDuatsAccessCode() : std::string(),
                              pilot ? pilot->GetDuatsPassword() : std::string());
    ((*session).*script)();
    // The import and the planner tell their own failure, with the
    // connection's reason.
    if (m_bWeatherImport || m_bRouteRequest)
        session->SetReportUnsent(false);
    if (script == &CProcessCommands::BuildInteractiveScript)
        session->SetInteractive(true);
    // The pilot watches the session in the DUATS tab.
    if (m_context.selectPanel)
        m_context.selectPanel(kDuatsPanel);
    m_driver.Start(std::move(session), ownsRequests);
}

void CDuatsCommands::Notify(int code, void* data) const
{
    if (m_context.notify)
        m_context.notify(code, data);
}

// Picks one of three endings: import, planner or ordinary briefing. The lent list goes back first,
// since the endings below return on their own and would otherwise leave it lent. The import and
// planner flags are cleared before a message is shown, so they hold for one session.
void CDuatsCommands::OnSessionEnded(CProcessCommands& session)
{
    // The session reads its requests no more.
    if (m_bPendingLent && m_context.pending)
        m_context.pending->GiveBack();
    m_bPendingLent = false;
    if (m_bWeatherImport) {
        m_bWeatherImport = false;
        bool imported = false;
        if (const char* text = session.GetSessionText()) {
            // ImportWeatherText takes a writable buffer, while the session's text is const, so a
            // copy is passed. The extra 1 includes the closing null: two characters of text need
            // three. With no text at all, imported stays false.
            std::vector<char> copy(text, text + std::char_traits<char>::length(text) + 1);
            imported = CDuatsThreadWnd::ImportWeatherText(copy.data(), true);
        }
        // The session ends with no window of its own: a failed or partial
        // import would otherwise leave the pilot believing the weather is fresh.
        if (!imported) {
            // The sentence about a session without weather is left out when the line was never
            // made, since there was no session to speak of. The reason follows in its own
            // paragraph if there is one.
            AfxMessageBox(Paragraphs({kImportFailed, NeverMade(session) ? "" : kNoWeather, EndReason(session)}),
                          MB_OK | MB_ICONWARNING);
            return;
        }
        const std::string gaps = CWeatherImportGaps(session).Describe();
        // A partial import is judged by the gaps alone: a session that broke off without leaving
        // one raises no message.
        if (!gaps.empty())
            AfxMessageBox(Paragraphs({kImportPartial, gaps, EndReason(session)}), MB_OK | MB_ICONWARNING);
        return;
    }
    if (m_bRouteRequest) {
        m_bRouteRequest = false;
        // The planning choice is hidden with 1 when there is no new route and offered with 0 when
        // there is. In both cases the pilot still gets the way to the text briefing.
        if (BuildPlannedRoute(session)) {
            ShowSessionComplete(0, session);
            return;
        }
        // Refused, cut off or cancelled: the chart has no new plan to show.
        AfxMessageBox(Paragraphs({kNoPlannedRoute, EndReason(session)}), MB_OK | MB_ICONWARNING);
        ShowSessionComplete(1, session);
        return;
    }
    // A line that was never made, that the host hung up, or that was ended
    // when the host fell silent brought nothing or only part to read: the
    // pilot needs the reason, not the way to a briefing.
    if (!EndReason(session).empty()) {
        // A failure with nothing received reads as no connection; the same failure after some text
        // reads as a session that ended early. A session the pilot cancelled has no reason, so it
        // does not come here and goes on to the completion dialog.
        const char* what = NeverMade(session) ? kNoConnection : kLineLost;
        AfxMessageBox(Paragraphs({what, EndReason(session)}), MB_OK | MB_ICONWARNING);
        return;
    }
    ShowSessionComplete(1, session);
}

// True means the trip now holds the planned route and the listeners have been told. On false no
// notification is sent, so the caller has to tell the pilot.
bool CDuatsCommands::BuildPlannedRoute(const CProcessCommands& session)
{
    if (!m_context.trip)
        return false;
    const char* text = session.GetSessionText();
    // A session that brought no route table back (refused, cut off,
    // cancelled) leaves the pilot's trip as it was.
    if (!BuildRouteFromDuatsReply(text ? text : "", m_nRouteAltitude, *m_context.trip))
        return false;
    // Sent after the trip has been rebuilt, so a listener that reads it finds the new route. The
    // change is announced before the route is to be shown.
    Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    Notify(NOTIFY_SHOW_ROUTE, nullptr);
    Notify(NOTIFY_ROUTE_PLANNED, nullptr);
    return true;
}

void CDuatsCommands::ShowSessionComplete(int hidePlanning, const CProcessCommands& session)
{
    // In flight no dialog is put in front of the pilot; the session then ends without one.
    if (m_context.inFlight && m_context.inFlight())
        return;
    CSessionCompleteDlg dialog(m_context.parent);
    dialog.SetHidePlanning(hidePlanning);
    dialog.SetHasBriefing(session.HasBriefing());
    // Only the two choices name a tab; Close, Escape and the close box leave
    // the tab the pilot is on.
    const int panel = dialog.DoModal();
    const bool tabChosen =
        panel == CSessionCompleteDlg::kPlanningChartResult || panel == CSessionCompleteDlg::kTextBriefingResult;
    // The dialog's result doubles as the tab index, so it is checked against the number of tabs:
    // with three tabs, 2 is the last that can be selected.
    if (tabChosen && m_context.selectPanel && m_context.tabCount && panel < m_context.tabCount())
        m_context.selectPanel(panel);
}
