// Connect from the DUATS menu against a DUATS host on the loopback: the
// pending requests go to the host in the order they were queued, and the
// pilot is told when the session is complete; the online flight planner's
// route table becomes the trip.

#include "AppMessages.h"
#include "CoreList.h"
#include "DFileFlightPlan.h"
#include "DFlightPlanner.h"
#include "DPreferredRoute.h"
#include "DUATSCommandDlg.h"
#include "DuatsCommands.h"
#include "DuatsSocket.h"
#include "DuatsUiFixture.h"
#include "EncodeDecode.h"
#include "EntireRouteList.h"
#include "FakeDuatsHost.h"
#include "ModalAnswer.h"
#include "NotifyCodes.h"
#include "PendingList.h"
#include "ProcessCommands.h"
#include "RouteList.h"
#include "SessionCompleteDlg.h"
#include "Waypoint.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>

namespace {

// A request that tells when it is deleted.
template <class Request>
class CWatched : public Request {
public:
    // The callback comes first and the rest is forwarded to Request's own constructor, so requests
    // with different constructor arguments can be watched by the same template.
    template <class... Args>
    explicit CWatched(std::function<void()> deleted, Args&&... args)
        : Request(std::forward<Args>(args)...), m_deleted(std::move(deleted))
    {
    }
    // Runs also when the request is deleted through a pointer to its base, as a list of requests
    // does, because the base's destructor is virtual. The callback is called before Request's own
    // part is torn down.
    ~CWatched() override { m_deleted(); }

private:
    std::function<void()> m_deleted;
};

// The DUATS command window over a pending list, wired to the commands that
// send it as the program wires them; sending tells whether a session runs
// (kept by the caller, so that it outlives the requests that read it).
class CWindowAndCommands {
public:
    // Heard and WindowContext both store callbacks that catch this, and Heard runs before m_window
    // exists. That works because the callbacks are only stored here and are called later, when
    // both members are built. The object must therefore stay where it is for as long as the
    // callbacks can be called.
    CWindowAndCommands(CDuatsCommands::SContext context, CPendingList& pending, CEntireRouteList* trip,
                       const SDuatsRequestFolders& folders, bool& sending)
        : m_sending(sending), m_commands(Heard(std::move(context), pending), FixedClock()),
          m_window(WindowContext(pending, trip, folders))
    {
        m_window.Create();
        m_window.show();
    }

    CDuatsCommands& Commands() { return m_commands; }
    CDUATSCommandDlg& Window() { return m_window; }
    QListWidget* List() { return qobject_cast<QListWidget*>(m_window.GetDlgItem(CDUATSCommandDlg::kPendingId)); }
    // Asserts that the button is enabled first, since a click on a disabled button does nothing
    // and the test would fail later, far from the cause. ASSERT_TRUE leaves only this function:
    // the test that called it goes on.
    void Click(int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(m_window.GetDlgItem(id));
        ASSERT_TRUE(button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton);
    }

private:
    // Takes the context by value and returns it with its pending list and notify replaced, so a
    // notify set by the caller is lost.
    CDuatsCommands::SContext Heard(CDuatsCommands::SContext context, CPendingList& pending)
    {
        context.pending = &pending;
        context.notify = [this](int code, void*) {
            // Only these two codes change the flag: show sets it, hide clears it. With another
            // code it keeps its value, and the window hears of every code either way.
            if (code == NOTIFY_SHOW_DUATS_STATUS || code == NOTIFY_HIDE_DUATS_STATUS)
                m_sending = code == NOTIFY_SHOW_DUATS_STATUS;
            m_window.OnAppNotify(code);
        };
        return context;
    }
    CDUATSCommandDlg::SContext WindowContext(CPendingList& pending, CEntireRouteList* trip,
                                             const SDuatsRequestFolders& folders)
    {
        CDUATSCommandDlg::SContext context;
        context.trip = trip;
        context.pending = &pending;
        context.folders = folders;
        // The window's button goes straight to the commands; the tests press it both to start a
        // session and to end the one that is running.
        context.connect = [this] { m_commands.OnConnect(); };
        return context;
    }

    bool& m_sending;
    // Declared before the window, whose connect callback uses it, so it is built first and
    // destroyed last.
    CDuatsCommands m_commands;
    CDUATSCommandDlg m_window;
};

class DuatsCommandsTest : public DuatsUiTest {
protected:
    // The fixture's pilot, logged on to the host on the loopback.
    CDuatsCommands::SContext LoopbackContext(CFakeDuatsHost& host)
    {
        m_pilot.SetDuatsAccessCode("12345678");
        m_pilot.SetDuatsPassword("secret");
        CDuatsCommands::SContext context;
        context.pilot = [this] { return &m_pilot; };
        // The host is caught by reference and its port is read when a session is made, so the host
        // has to outlive the commands that use this context.
        context.makeSession = [this, &host](CCoreList* requests, const std::string& code,
                                            const std::string& password) {
            return std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                      m_dataFolder, requests, code, password, "540732", FixedClock());
        };
        return context;
    }

    // The context of the weather import, logged on to the host at that port;
    // the sessions read the clock given.
    CDuatsCommands::SContext ImportContext(int port, const std::time_t& now)
    {
        CDuatsCommands::SContext context;
        context.pilot = [this] { return &m_pilot; };
        m_pilot.SetDuatsAccessCode("12345678");
        m_pilot.SetDuatsPassword("secret");
        context.trip = m_trip.get();
        context.applicationFolder = m_appFolder;
        context.profile = m_profile.get();
        context.prefs = &m_prefs;
        context.makeSession = [this, port, &now](CCoreList* requests, const std::string& code,
                                                 const std::string& password) {
            // now is caught by reference all the way from the test's own variable. Adding 60 to
            // that variable moves the session's clock on by a minute without waiting for one, and
            // the variable has to outlive the session.
            return std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", port),
                                                      m_dataFolder, requests, code, password, "540732",
                                                      [&now] { return now; });
        };
        return context;
    }

    // A host whose planner answers with the reply, then logs off.
    static std::vector<SHostAction> PlannerHost(const std::string& reply)
    {
        // The first command prompt draws the planner request. The reply and the closing question
        // go out as one text, one line is read in answer, and the second command prompt leads to
        // the log-off.
        return CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
               std::vector<SHostAction>{{SHostAction::Send, reply + "Plan another flight [Y/N]?"},
                                        {SHostAction::Expect, ""}} +
               CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff();
    }

    // A planner request for a profile stored with DUATS.
    CDFlightPlanner* OnlinePlanner(int altitudeHundreds) const
    {
        // Returned as a bare pointer: the tests pass it to RunNow and do not delete it. The
        // altitude is in hundreds, so 85 comes out as 8500 on the trip's legs.
        auto* planner = new CDFlightPlanner(m_profile.get(), nullptr, m_trip.get());
        planner->SetProfileType(CDFlightPlanner::kOnlineProfile);
        planner->SetProfileNumber(2);
        planner->SetAltitude(altitudeHundreds);
        return planner;
    }
};

// Queues two encode requests and a preferred route, runs one whole session through the Connect
// command and compares the lines the host received with the order of the queue.
TEST_F(DuatsCommandsTest, ConnectSendsThePendingRequestsInOrder)
{
    CPendingList pending;
    for (const char* input : {"SEA", "PDX"}) {
        auto* request = new CEncodeDecode(m_trip.get());
        request->Fields().SetText("Input", input);
        pending.Add(request);
    }
    auto* preferred = new CDPreferredRoute(m_trip.get());
    preferred->Fields().SetText("Deptarture", "SEA");
    preferred->Fields().SetText("Destination", "PDX");
    pending.Add(preferred);

    // Four command prompts for three requests: each of the first three draws one request, and the
    // fourth draws the log-off.
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::CommandPrompt() +
                        CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    std::vector<int> notes;
    CDuatsCommands::SContext context = LoopbackContext(host);
    context.pending = &pending;
    context.notify = [&](int code, void*) { notes.push_back(code); };
    std::vector<int> panels;
    context.selectPanel = [&](int panel) { panels.push_back(panel); };
    CDuatsCommands commands(context, FixedClock());
    CCmdUI connect(CDuatsCommands::kConnectCommand);
    // The update handler must both know the command, which is what its return value tells, and
    // leave it enabled.
    ASSERT_TRUE(commands.OnUpdateCommandUI(connect));
    EXPECT_TRUE(connect.IsEnabled());

    // Returns with the session still running. The session gets on only while events are processed,
    // which the waits below do, so there is still time to set up the answer to the closing dialog.
    ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kConnectCommand));
    ASSERT_TRUE(commands.IsSessionRunning());
    EXPECT_EQ(panels, std::vector<int>{CDuatsCommands::kDuatsPanel}) << "the DUATS tab shows the session";
    // Stays -1 unless a dialog comes up and is answered, so the check for 0 below proves that one
    // was shown.
    int shownTab = -1;
    AnswerNextModal([&](QWidget* modal) {
        shownTab = 0;
        QTest::mouseClick(qobject_cast<QAbstractButton*>(static_cast<CDialog*>(modal)->GetDlgItem(
                              CSessionCompleteDlg::kCloseId)),
                          Qt::LeftButton);
    });
    // Processes events until the session is over, for at most ten seconds; a session that hangs
    // fails here and does not block the test run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
    EXPECT_EQ(shownTab, 0) << "the session-complete dialog";
    const std::vector<std::string> lines = host.Lines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 6),
              (std::vector<std::string>{"#ENCS\\N123AB\\SEA", "#ENCS\\N123AB\\PDX", "#DECS\\N123AB\\SEAPDX"}));
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(m_pBox->Shown().empty()) << m_pBox->Shown().front().text;
    // The pending list stays the pilot's.
    EXPECT_EQ(pending.GetSize(), 3);
    EXPECT_EQ(notes.front(), 25);
}

// While the pending list is being sent the pilot removes the plan the host
// is slow to answer, empties the list and opens another route: the session
// sends what it took, the host's refusal of the removed plan is still told,
// and no request is deleted before the session is over.
// Each way out of "Session Complete": only its two choices pick a tab; the
// pilot who closes it stays where the session put him.
TEST_F(DuatsCommandsTest, SessionCompleteClosedLeavesTheTab)
{
    // Makes an answer that clicks the button with the given id. It returns a new function that
    // holds the id by value, so the table below can keep it.
    const auto click = [](int id) {
        return [id](QWidget* modal) {
            QTest::mouseClick(qobject_cast<QAbstractButton*>(static_cast<CDialog*>(modal)->GetDlgItem(id)),
                              Qt::LeftButton);
        };
    };
    // panels is the full list of selections expected. Connect itself always selects the DUATS
    // panel, so the first three rows expect that alone, and the last expects the choice made in
    // the dialog after it.
    const struct {
        const char* how;
        std::function<void(QWidget*)> answer;
        std::vector<int> panels;
    } cases[] = {
        {"Escape", [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); }, {CDuatsCommands::kDuatsPanel}},
        {"close box", [](QWidget* modal) { modal->close(); }, {CDuatsCommands::kDuatsPanel}},
        {"Close", click(CSessionCompleteDlg::kCloseId), {CDuatsCommands::kDuatsPanel}},
        {"Text Briefing", click(IDOK), {CDuatsCommands::kDuatsPanel, CSessionCompleteDlg::kTextBriefingResult}},
    };
    for (const auto& ending : cases) {
        // Adds the row's name to the failures inside the loop, which would otherwise look alike
        // for each row.
        SCOPED_TRACE(ending.how);
        // Each row gets its own host, list and commands, so nothing of one session reaches the
        // next. Two prompts suffice: one for the single request and one for the log-off.
        CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                            CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
        CPendingList pending;
        auto* request = new CEncodeDecode(m_trip.get());
        request->Fields().SetText("Input", "SEA");
        pending.Add(request);
        CDuatsCommands::SContext context = LoopbackContext(host);
        context.pending = &pending;
        std::vector<int> panels;
        context.selectPanel = [&](int panel) { panels.push_back(panel); };
        // The main window's six default tabs.
        context.tabCount = [] { return 6; };
        CDuatsCommands commands(context, FixedClock());
        bool answered = false;
        AnswerNextModal([&](QWidget* modal) {
            // The cast checks that the dialog answered really is the session-complete one; another
            // dialog would leave this false. It is noted before the answer, which closes the
            // dialog.
            answered = dynamic_cast<CSessionCompleteDlg*>(modal) != nullptr;
            ending.answer(modal);
        });
        ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kConnectCommand));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
        EXPECT_TRUE(answered);
        EXPECT_EQ(panels, ending.panels);
    }
}

// The host is held right after it receives the plan, which keeps the session open while the test
// edits the list through the window and directly. Counters in the watched requests then show when
// each one was deleted: those the session took only after it ended, those it never took at once.
TEST_F(DuatsCommandsTest, PendingListEditedWhileItIsSentStaysSafe)
{
    // deleted counts the three requests the session takes, and deletedWhileSent those of them that
    // go while it still runs. deletedUntaken counts requests added after Connect.
    int deleted = 0;
    int deletedWhileSent = 0;
    int deletedUntaken = 0;
    bool sending = false;
    // Reads sending at the moment of deletion, so the count is right only if the flag is cleared
    // before the finished session lets its requests go.
    const auto gone = [&] {
        ++deleted;
        if (sending)
            ++deletedWhileSent;
    };
    // Declared after what its requests' deletion reports to.
    CPendingList pending;
    auto* plan = new CWatched<CDFileFlightPlan>(gone, m_trip.get(), &m_pilot);
    plan->Fields().SetNumber("FlightType", 0);
    plan->Fields().SetNumber("NumAboard", 2);
    plan->Fields().SetText("FuelOnBoard", "0400");
    plan->Fields().SetText("ETE", "0130");
    pending.Add(plan);
    auto* encode = new CWatched<CEncodeDecode>(gone, m_trip.get());
    encode->Fields().SetText("Input", "SEA");
    pending.Add(encode);
    auto* preferred = new CWatched<CDPreferredRoute>(gone, m_trip.get());
    preferred->Fields().SetText("Deptarture", "SEA");
    preferred->Fields().SetText("Destination", "PDX");
    pending.Add(preferred);

    // The host holds over the plan until the pilot is done.
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                        std::vector<SHostAction>{{SHostAction::Hold, ""},
                                                 {SHostAction::Send, "\r\n(F)ile, (E)dit or quit:"},
                                                 {SHostAction::Expect, ""},
                                                 {SHostAction::Send, "\r\nERROR: DEPARTURE TIME IN THE PAST - PLAN NOT FILED"}} +
                        CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::CommandPrompt() +
                        CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    // Declared after the host and the list, so the window and the commands are destroyed before
    // the things they refer to.
    CWindowAndCommands shown(LoopbackContext(host), pending, m_trip.get(), m_folders, sending);
    CDuatsCommands& commands = shown.Commands();
    CDUATSCommandDlg& window = shown.Window();
    const auto click = [&](int id) { shown.Click(id); };

    click(CDUATSCommandDlg::kConnectId);
    ASSERT_TRUE(commands.IsSessionRunning());
    // Three lines of log-on and the plan's own command make four. From here the host is held, so
    // the session can only wait while the list is edited.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.Lines().size() >= 4; }, 10000));
    auto* list = qobject_cast<QListWidget*>(window.GetDlgItem(CDUATSCommandDlg::kPendingId));
    // Row 0 is the plan, the request the session is waiting on. It leaves the window's list at
    // once, while the session still holds it.
    list->setCurrentRow(0);
    click(CDUATSCommandDlg::kRemoveId);
    EXPECT_EQ(list->count(), 2);
    click(CDUATSCommandDlg::kEmptyId);
    EXPECT_EQ(list->count(), 0);
    // Another route opened, then a new one started: the requests the
    // session never took go at once.
    pending.Add(new CWatched<CEncodeDecode>([&] { ++deletedUntaken; }, m_trip.get()));
    pending.DeleteAll();
    EXPECT_EQ(deletedUntaken, 1);
    // Added while the session runs and never sent. It must be the one request left at the end, and
    // the same object, which is why pointers are compared there.
    auto* opened = new CWatched<CEncodeDecode>([&] { ++deletedUntaken; }, m_trip.get());
    opened->Fields().SetText("Input", "PDX");
    pending.Add(opened);
    // The list was changed behind the window's back, so the window has to be told to show it anew.
    window.RefillPending();
    // The running session can still be ended from the window.
    EXPECT_TRUE(window.GetDlgItem(CDUATSCommandDlg::kConnectId)->isEnabled());

    AnswerNextModal([&](QWidget* modal) {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(static_cast<CDialog*>(modal)->GetDlgItem(
                              CSessionCompleteDlg::kCloseId)),
                          Qt::LeftButton);
    });
    // Lets the session go on processing events with the requests already removed; one deleted too
    // early would be counted in deletedWhileSent.
    QTest::qWait(300);
    // Only now does the host ask its question about the plan and then refuse it, so the refusal
    // arrives for a request that is no longer in the list.
    host.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
    // The two counts belong together: none of the three went during the session, and all three had
    // gone by its end, so they are neither deleted early nor leaked.
    EXPECT_EQ(deletedWhileSent, 0);
    EXPECT_EQ(deleted, 3) << "the removed requests go once the session is over";
    EXPECT_EQ(deletedUntaken, 1);
    ASSERT_EQ(pending.GetSize(), 1);
    EXPECT_EQ(pending.GetRequest(0), opened);
    const std::vector<std::string> lines = host.Lines();
    // Eight lines in all: three of log-on, the plan, the F that answers the host's question, the
    // two other requests and the goodbye. PDX, added as an encode request during the session, is
    // not among them.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4], "F");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 5, lines.end()),
              (std::vector<std::string>{"#ENCS\\N123AB\\SEA", "#DECS\\N123AB\\SEAPDX", "#BYE\\Y"}));
    ASSERT_FALSE(m_pBox->Shown().empty());
    EXPECT_NE(m_pBox->Shown().front().text.find(
                  "File Flight Plan: the host refused it: ERROR: DEPARTURE TIME IN THE PAST - PLAN NOT FILED"),
              std::string::npos)
        << m_pBox->Shown().front().text;
}

// The pilot removes a request and presses Connect again while the list is
// sent, which ends that session; the next Connect sends what is left, and
// emptying the list during it deletes nothing the session still reads.
TEST_F(DuatsCommandsTest, SessionEndedFromTheWindowLeavesTheNextOneItsRequests)
{
    // The same counting as in the test above, now over two sessions: the first lets go of the
    // removed request when it ends, and the second lets go of the other.
    int deleted = 0;
    bool sending = false;
    int deletedWhileSent = 0;
    const auto gone = [&] {
        ++deleted;
        if (sending)
            ++deletedWhileSent;
    };
    CPendingList pending;
    for (const char* input : {"SEA", "PDX"}) {
        auto* encode = new CWatched<CEncodeDecode>(gone, m_trip.get());
        encode->Fields().SetText("Input", input);
        pending.Add(encode);
    }
    // The first host holds over the first request until its session is
    // over; the second holds over the request that is left.
    CFakeDuatsHost first(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                         std::vector<SHostAction>{{SHostAction::Hold, ""}});
    CFakeDuatsHost second(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                          std::vector<SHostAction>{{SHostAction::Hold, ""}} + CFakeDuatsHost::CommandPrompt() +
                          CFakeDuatsHost::LogOff());
    // Taken for the pilot's code and password; its makeSession is replaced below, because the two
    // sessions go to different hosts.
    CDuatsCommands::SContext context = LoopbackContext(first);
    int sessions = 0;
    context.makeSession = [&](CCoreList* requests, const std::string& code, const std::string& password) {
        // The count is raised after the comparison, so the first session gets the first host's
        // port and a later one the second's.
        const int port = sessions++ == 0 ? first.Port() : second.Port();
        return std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", port), m_dataFolder,
                                                  requests, code, password, "540732", FixedClock());
    };
    CWindowAndCommands shown(context, pending, m_trip.get(), m_folders, sending);
    CDuatsCommands& commands = shown.Commands();
    QListWidget* list = shown.List();
    const auto click = [&](int id) { shown.Click(id); };
    // Sets up the answer for one dialog only, so it is called once for each session, before the
    // step that ends it.
    const auto closeComplete = [&] {
        AnswerNextModal([&](QWidget* modal) {
            QTest::mouseClick(qobject_cast<QAbstractButton*>(static_cast<CDialog*>(modal)->GetDlgItem(
                                  CSessionCompleteDlg::kCloseId)),
                              Qt::LeftButton);
        });
    };

    click(CDUATSCommandDlg::kConnectId);
    // Three lines are the log-on, so the session is well under way before its first request is
    // removed from the list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.Lines().size() >= 3; }, 10000));
    list->setCurrentRow(0);
    click(CDUATSCommandDlg::kRemoveId);
    // Gone from the list but not deleted: the running session still holds it.
    EXPECT_EQ(deleted, 0);
    closeComplete();
    // Connect pressed during a session ends it. The host is still held at this point, so the end
    // can only come from the button.
    click(CDUATSCommandDlg::kConnectId);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
    // Released after the session is over, so that the host's script can finish too; its answer no
    // longer matters.
    first.Release();
    EXPECT_EQ(deleted, 1) << "the removed request goes with the session that held it";
    ASSERT_EQ(pending.GetSize(), 1);

    // The same button starts a new session now that none is running. It takes the one request left
    // in the list.
    click(CDUATSCommandDlg::kConnectId);
    ASSERT_TRUE(commands.IsSessionRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.Lines().size() >= 3; }, 10000));
    // Emptied while the second session waits on that request: the window's list is bare at once,
    // but the request must last until the session ends.
    click(CDUATSCommandDlg::kEmptyId);
    EXPECT_EQ(list->count(), 0);
    closeComplete();
    second.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
    EXPECT_EQ(deletedWhileSent, 0);
    EXPECT_EQ(deleted, 2);
    const std::vector<std::string> lines = second.Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "#ENCS\\N123AB\\PDX");
}

// Runs the planner request alone, without a pending list, and checks the trip made from the host's
// table: which points are kept, how their positions are read, and which codes are notified.
TEST_F(DuatsCommandsTest, PlannerRouteBecomesTheTripAndInFlightNoDialogAsks)
{
    // Two points of the planner's own and an airport the (absent)
    // navigation data does not know.
    const std::string table = "\r\n---+------------------\r\n 1. Wpt.  USER POINT\r\n    FREQ\r\n"
                              "  47:30:00  122:15:00\r\n"
                              "---+------------------\r\n 2. KSEA   Apt SEATTLE\r\n    FREQ\r\n"
                              "  47:27:00 122:18:00\r\n"
                              "---+------------------\r\n 3. RNAV  POINT\r\n    FREQ\r\n"
                              "  47:00 122:00:36\r\n";
    // Degrees, minutes and seconds become decimal degrees, with western longitudes negative:
    // 47:30:00 gives 47.5 and 122:15:00 gives -122.25. The latitude 47:00 of the third point comes
    // without seconds.
    CFakeDuatsHost host(PlannerHost(table));
    std::vector<int> notes;
    CDuatsCommands::SContext context = LoopbackContext(host);
    context.trip = m_trip.get();
    context.notify = [&](int code, void*) { notes.push_back(code); };
    // In flight no session-complete dialog is expected, so no answer is set up for one.
    context.inFlight = [] { return true; };
    CDuatsCommands commands(context, FixedClock());
    commands.RunNow(OnlinePlanner(85));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));

    // Two waypoints from three points: KSEA is left out, so RNAV, the third point, is found at
    // index 1.
    ASSERT_EQ(m_trip->GetWaypointCount(), 2);
    const CWaypoint& user = *m_trip->GetWaypointAt(0);
    EXPECT_EQ(user.GetIdent(), "Wpt");
    EXPECT_DOUBLE_EQ(user.GetPosition().GetLatitude(), 47.5);
    EXPECT_DOUBLE_EQ(user.GetPosition().GetLongitude(), -122.25);
    const CWaypoint& rnav = *m_trip->GetWaypointAt(1);
    EXPECT_EQ(rnav.GetIdent(), "RNAV");
    // 122:00:36 is 122 + 36/3600 = 122.01, which a double cannot hold exactly, hence the
    // tolerance. 47.5 and 122.25 above are exact in binary and may be compared as such.
    EXPECT_NEAR(rnav.GetPosition().GetLongitude(), -122.01, 1e-9);
    EXPECT_EQ(m_trip->GetLegAt(0)->GetAltitude(), 8500);
    // Only the presence of these codes is checked, not their order. The test of a session without
    // a route checks that the same three stay away.
    for (const int code : {73, 38, 220})
        EXPECT_NE(std::find(notes.begin(), notes.end(), code), notes.end()) << code;
}

// A line that cannot be made, a host that hangs up in the middle of the
// pilot's own session (which no silence ends), and a host that falls silent
// before logging a briefing off: the session ends and the pilot is told why,
// not that it is complete.
TEST_F(DuatsCommandsTest, SessionWhoseLineFailsSaysWhyNotThatItIsComplete)
{
    // The host is made only to obtain a port and is destroyed at the end of the block, so nobody
    // listens on that port when the session tries it.
    int closedPort = 0;
    {
        CFakeDuatsHost gone({});
        closedPort = gone.Port();
    }
    CFakeDuatsHost hangsUp(CFakeDuatsHost::LogOn() + std::vector<SHostAction>{{SHostAction::Send, "\r\nEnter command"},
                                                                              {SHostAction::HangUp, ""}});
    // It answers the one request, then never logs off.
    CFakeDuatsHost fallsSilent(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                               CFakeDuatsHost::CommandPrompt() + std::vector<SHostAction>{{SHostAction::Hold, ""}});
    // told must open the message and reason must occur somewhere in it. briefingSaved is false
    // only for the row in which no connection is made, as no text can arrive there.
    const struct {
        const char* name;
        int port;
        UINT command;
        const char* told;
        const char* reason;
        bool briefingSaved;
    } cases[] = {
        {"nobody listens", closedPort, CDuatsCommands::kInteractiveLogonCommand,
         "The DUATS session could not be made.", "Error in Connection", false},
        {"the host hangs up", hangsUp.Port(), CDuatsCommands::kInteractiveLogonCommand,
         "The DUATS session ended before it was complete.", "The DUATS host closed the connection.", true},
        {"the host falls silent", fallsSilent.Port(), CDuatsCommands::kConnectCommand,
         "The DUATS session ended before it was complete.", "The DUATS host sent nothing for 45 seconds", true},
    };
    const std::filesystem::path briefings = m_scratch / "data" / "WeatherBriefings";
    for (const auto& c : cases) {
        // Clears what the row before has saved, so that the check at the end of the loop speaks
        // for this row alone. directory_iterator throws if the folder is missing, so it has to
        // exist already.
        for (const auto& briefing : std::filesystem::directory_iterator(briefings))
            std::filesystem::remove(briefing.path());
        CDuatsCommands::SContext context = LoopbackContext(hangsUp);
        // Replaces the session maker of the context, which would go to hangsUp for each row. The
        // port is copied into the lambda.
        context.makeSession = [this, port = c.port](CCoreList* requests, const std::string& code,
                                                    const std::string& password) {
            return std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", port), m_dataFolder,
                                                      requests, code, password, "540732", FixedClock());
        };
        CPendingList pending;
        auto* request = new CEncodeDecode(m_trip.get());
        request->Fields().SetText("Input", "SEA");
        pending.Add(request);
        context.pending = &pending;
        // Only the commands read this clock; the session itself has the fixed one. Moving it is
        // therefore what brings the end after 45 seconds of silence.
        std::time_t now = kFixedNow;
        CDuatsCommands commands(context, [&now] { return now; });
        // Watched only while this test runs: no answer is left for another's window.
        bool completeShown = false;
        // Looks for a session-complete dialog every 5 ms and closes it. If one came up, the test
        // would fail on completeShown and not hang in a dialog that nobody answers.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* complete = dynamic_cast<CSessionCompleteDlg*>(QApplication::activeModalWidget())) {
                completeShown = true;
                QTest::mouseClick(
                    qobject_cast<QAbstractButton*>(complete->GetDlgItem(CSessionCompleteDlg::kCloseId)),
                    Qt::LeftButton);
            }
        });
        watch.start(5);
        // The fake box keeps its messages from row to row, so each row counts from here.
        const std::size_t boxesBefore = m_pBox->Shown().size();
        ASSERT_TRUE(commands.OnCommand(c.command)) << c.name;
        // Only the silent host needs the clock moved. Four lines mean that the log-on and the
        // request have arrived; the pause lets the session read the host's last text before the
        // clock jumps by 60 seconds, past the limit of 45.
        if (c.port == fallsSilent.Port()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return fallsSilent.Lines().size() >= 4; }, 10000));
            QTest::qWait(300);
            now += 60;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000)) << c.name;
        // Leaves time for a dialog that opens only after the session has ended; without it
        // completeShown could be checked too soon.
        QTest::qWait(50);
        EXPECT_FALSE(completeShown) << c.name;
        const std::vector<CFakeMessageBox::SShown> shown = m_pBox->Shown();
        // Exactly one new box: the pilot is told, and told once. As an ASSERT it also makes back()
        // below the message of this row.
        ASSERT_EQ(shown.size(), boxesBefore + 1) << c.name;
        EXPECT_EQ(shown.back().text.rfind(c.told, 0), 0u) << shown.back().text;
        EXPECT_NE(shown.back().text.find(c.reason), std::string::npos) << shown.back().text;
        // What came is kept as the briefing; where nothing came, no empty one joins the list.
        const bool saved = !std::filesystem::is_empty(briefings);
        EXPECT_EQ(saved, c.briefingSaved) << c.name;
    }
    EXPECT_EQ(hangsUp.Lines().size(), 3u) << "the log-on went through before the host hung up";
}

// The briefing and the chart set a session writes stay while it runs: both
// Delete All commands are greyed, saying why, until it has ended.
TEST_F(DuatsCommandsTest, NothingASessionWritesIsDeletedWhileItRuns)
{
    // Held straight after the log-on, so the session stays open for as long as the test needs it.
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + std::vector<SHostAction>{{SHostAction::Hold, ""}});
    CDuatsCommands::SContext context = LoopbackContext(host);
    context.weatherRoot = m_dataFolder;
    const std::filesystem::path chartSet = m_scratch / "data" / "WeatherCharts" / "20260101120000";
    const std::filesystem::path briefing = m_scratch / "data" / "WeatherBriefings" / "20260101120000.txt";
    // Stand where a session keeps its files, one in a chart set and one as a briefing, so that
    // each of the two commands has something to delete.
    std::filesystem::create_directories(chartSet);
    std::filesystem::create_directories(briefing.parent_path());
    std::ofstream(chartSet / "sfc.gif") << "GIF89a";
    std::ofstream(briefing) << "KSEA 011153Z 16008KT 10SM OVC025 08/04 A3012";
    CDuatsCommands commands(context, FixedClock());
    ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kInteractiveLogonCommand));
    ASSERT_TRUE(commands.IsSessionRunning());
    // Each command is asked for its state and then sent all the same. The state must be disabled
    // with a reason, and sending it must count as handled but delete nothing, which the two exists
    // checks after the loop confirm.
    for (const UINT id : {CDuatsCommands::kDeleteBriefingsCommand, CDuatsCommands::kDeleteChartsCommand}) {
        CCmdUI state(id);
        ASSERT_TRUE(commands.OnUpdateCommandUI(state));
        EXPECT_FALSE(state.IsEnabled()) << id;
        EXPECT_NE(state.GetReason().find("session is running"), std::string::npos) << state.GetReason();
        EXPECT_TRUE(commands.OnCommand(id));
    }
    EXPECT_TRUE(std::filesystem::exists(chartSet / "sfc.gif"));
    EXPECT_TRUE(std::filesystem::exists(briefing));

    // Closes the session-complete dialog if the disconnect brings one up; the test does not
    // require that it does.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [] {
        if (auto* complete = dynamic_cast<CSessionCompleteDlg*>(QApplication::activeModalWidget()))
            QTest::mouseClick(qobject_cast<QAbstractButton*>(complete->GetDlgItem(CSessionCompleteDlg::kCloseId)),
                              Qt::LeftButton);
    });
    watch.start(5);
    // Disconnect comes before the host is released, so the session ends by the pilot's command.
    ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kDisconnectCommand));
    host.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
    // The same command as before, now without a session: it is enabled again and removes the whole
    // chart set folder, which shows that the refusal was due to the session alone.
    CCmdUI state(CDuatsCommands::kDeleteChartsCommand);
    ASSERT_TRUE(commands.OnUpdateCommandUI(state));
    EXPECT_TRUE(state.IsEnabled());
    ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kDeleteChartsCommand));
    EXPECT_FALSE(std::filesystem::exists(chartSet));
}

// The counterpart of the planner test above: the same request and set-up, but the host's reply has
// no table in it.
TEST_F(DuatsCommandsTest, PlannerSessionWithoutARouteLeavesTheTrip)
{
    CFakeDuatsHost host(PlannerHost("\r\nNo route found.\r\n"));
    CDuatsCommands::SContext context = LoopbackContext(host);
    context.trip = m_trip.get();
    context.inFlight = [] { return true; };
    std::vector<int> notes;
    context.notify = [&](int code, void*) { notes.push_back(code); };
    const std::size_t boxesBefore = m_pBox->Shown().size();
    CDuatsCommands commands(context, FixedClock());
    commands.RunNow(OnlinePlanner(85));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
    // The three waypoints are those the trip had from the start, with KSEA still first.
    ASSERT_EQ(m_trip->GetWaypointCount(), 3);
    EXPECT_EQ(m_trip->GetWaypointAt(0)->GetIdent(), "KSEA");
    // The pilot is told that no route came, and no window is sent to a new plan.
    const std::vector<CFakeMessageBox::SShown> shown = m_pBox->Shown();
    ASSERT_EQ(shown.size(), boxesBefore + 1);
    EXPECT_EQ(shown.back().text.rfind("The online flight planner sent no route back; the trip is unchanged.", 0), 0u)
        << shown.back().text;
    for (const int code : {73, 38, 220})
        EXPECT_EQ(std::find(notes.begin(), notes.end(), code), notes.end()) << code;
}

// Runs the weather import twice, without a connection and with one that is lost after the log-on.
// In both cases one message must tell the reason, and no list of winds or METARs may be posted,
// since a posted list, even an empty one, would replace what the program has.
TEST_F(DuatsCommandsTest, WeatherImportThatBringsNothingHomeTellsWhyAndKeepsTheLists)
{
    // A port nobody listens on, and a host that hangs up after the log-on.
    int closedPort = 0;
    {
        CFakeDuatsHost gone({});
        closedPort = gone.Port();
    }
    CFakeDuatsHost hangsUp(CFakeDuatsHost::LogOn() + std::vector<SHostAction>{{SHostAction::HangUp, ""}});
    struct SCase {
        const char* name;
        int port;
        const char* reason;
    };
    // The second reason runs across a blank line, so it also checks that the cause follows
    // directly on the sentence about what is missing.
    const SCase cases[] = {
        {"nobody listens", closedPort, "Error in Connection"},
        {"host hangs up", hangsUp.Port(), "without any winds aloft or METARs.\n\nThe DUATS host closed the connection."},
    };
    for (const SCase& c : cases) {
        int posted = 0;
        for (const UINT message : {WM_APP_WINDS_LOADED, WM_APP_METARS_LOADED}) {
            // Set again for each row because the handlers catch that row's posted by reference.
            // The message carries a list that its receiver owns: DeleteAll frees the entries and
            // the unique_ptr then frees the list itself.
            m_app.SetThreadMessageHandler(message, [&](WPARAM wParam, LPARAM) {
                ++posted;
                std::unique_ptr<CCoreList> list(reinterpret_cast<CCoreList*>(wParam));
                list->DeleteAll();
            });
        }
        const std::size_t boxesBefore = m_pBox->Shown().size();
        std::time_t now = kFixedNow;
        // Both the sessions and the commands read this one variable, so their clocks move
        // together.
        CDuatsCommands commands(ImportContext(c.port, now), [&] { return now; });
        ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kImportWeatherCommand)) << c.name;
        ASSERT_TRUE(commands.IsSessionRunning()) << c.name;
        // Half a second of real time for the connection to fail or be dropped, then a minute on
        // the test's clock, so that a limit of 45 seconds has passed as well.
        QTest::qWait(500);
        now += 60;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000)) << c.name;
        // Lets messages already posted be delivered; otherwise the check for none could pass only
        // because they were still waiting.
        QTest::qWait(50);

        const std::vector<CFakeMessageBox::SShown> shown = m_pBox->Shown();
        ASSERT_EQ(shown.size(), boxesBefore + 1) << c.name;
        EXPECT_EQ(shown.back().text.rfind("Winds and METARs could not be imported.", 0), 0u) << shown.back().text;
        EXPECT_NE(shown.back().text.find(c.reason), std::string::npos) << shown.back().text;
        EXPECT_EQ(posted, 0) << c.name << ": the winds and METARs the program has are kept";
    }
}

// The host answers the first of the twelve requests with its winds aloft
// and no METARs, then falls silent until the watch ends the session: the
// winds that came are taken, the METARs the program has are kept, and the
// pilot is told what did not come.
TEST_F(DuatsCommandsTest, WeatherImportThatBringsHomeOnlyPartTellsWhatIsMissing)
{
    // One table with a single station, SEA: enough for the winds to count as having arrived.
    const std::string winds = "\r\n  ***  FD Winds Aloft Forecasts  ***\r\n"
                              "DATA BASED ON 121200Z\r\n"
                              "VALID 121800Z   FOR USE 1700-2100Z.\r\n"
                              "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000\r\n"
                              "SEA 2710 2715+05 2720-01 2415-05 2415    2415-05 247237 731560 990000\r\n"
                              "*****\r\n";
    // The first prompt draws the first request, which the winds answer. The second prompt draws
    // the second request, and there the host stops.
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                        std::vector<SHostAction>{{SHostAction::Send, winds}} + CFakeDuatsHost::CommandPrompt() +
                        std::vector<SHostAction>{{SHostAction::Hold, ""}});
    std::vector<UINT> posted;
    for (const UINT message : {WM_APP_WINDS_LOADED, WM_APP_METARS_LOADED}) {
        // posted is shared by both handlers while message is copied into each, so the record shows
        // which of the two lists arrived.
        m_app.SetThreadMessageHandler(message, [&posted, message](WPARAM wParam, LPARAM) {
            posted.push_back(message);
            std::unique_ptr<CCoreList> list(reinterpret_cast<CCoreList*>(wParam));
            list->DeleteAll();
        });
    }
    std::time_t now = kFixedNow;
    CDuatsCommands commands(ImportContext(host.Port(), now), [&] { return now; });
    ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kImportWeatherCommand));
    // Five lines are three of log-on and two requests. The second request goes out only after the
    // prompt that follows the winds, so the winds have reached the session by then.
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.Lines().size() >= 5; }, 10000));
    QTest::qWait(300);
    now += 60;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 10000));
    QTest::qWait(50);

    // Compares the whole list, so it proves both that the winds were posted exactly once and that
    // no METARs were.
    EXPECT_EQ(posted, std::vector<UINT>{WM_APP_WINDS_LOADED}) << "the METARs the program has are kept";
    const std::vector<CFakeMessageBox::SShown> shown = m_pBox->Shown();
    ASSERT_EQ(shown.size(), 1u);
    // The complete text is compared, so the order of the list counts too. AL, AR and CA are not in
    // it; WA is, although a row for SEA came.
    EXPECT_EQ(shown.back().text,
              "Winds and METARs were imported only in part.\n\n"
              "No METARs came; the program keeps the METARs it had.\n"
              "No winds aloft came for CO, CT, DC, DE, FL, AK, AZ, GA, HI, IA, ID, IL, IN, KS, KY, LA, MA, MD, ME, "
              "MI, MN, MO, MS, MT, NC, ND, NE, NH, NJ, NM, NV, NY, OH, OK, OR, PA, RI, SC, SD, TN, TX, UT, VA, VT, "
              "WA, WI, WV, WY.\n\n"
              "The DUATS host sent nothing for 45 seconds, so the session was ended.");
}

// The planner with the program's aircraft profile and a route of the
// pilot's own hands the pilot the line once it has chosen that routing,
// until the host asks for the route. A host that never asks (silent, or gone
// with the line still open) no longer holds the session for ever: it ends
// once neither the host nor the pilot has said anything for 45 seconds, and
// the pilot is told why; Disconnect ends it at once; the pilot's keys keep
// it going.
TEST_F(DuatsCommandsTest, PlannerWaitingForTheRoutePromptEndsWhenNobodyTalks)
{
    // One step of the host's dialogue: send a prompt, then read one line in answer.
    const auto ask = [](const char* prompt) {
        return std::vector<SHostAction>{{SHostAction::Send, prompt}, {SHostAction::Expect, ""}};
    };
    const std::vector<SHostAction> toTheRouting =
        CFakeDuatsHost::LogOn() + ask("\r\nEnter command (or quit)") + ask("\r\nPlanner menu (or quit)") +
        ask("\r\nDeparture point:") + ask("\r\nDestination:") + ask("\r\nProposed departure time for this plan:") +
        ask("\r\nRouting menu (or quit) ") + std::vector<SHostAction>{{SHostAction::Hold, ""}};
    // Three lines of log-on and one answer to each of the six prompts, 3 + 6 = 9. A prompt added
    // to the script has to be counted here as well.
    constexpr std::size_t kLinesToTheRouting = 9;
    // Chooses what the test does once the pilot has the line; each row of the table below takes
    // one of the three ways.
    enum EEnd { kNobodyTalks, kPilotTypesThenNobodyTalks, kDisconnect };
    struct SCase {
        const char* name;
        EEnd end;
        const char* told;
    };
    const SCase cases[] = {
        {"nobody talks", kNobodyTalks,
         "Neither the DUATS host nor the pilot sent anything for 45 seconds, so the session was ended."},
        {"the pilot types, then nobody talks", kPilotTypesThenNobodyTalks,
         "Neither the DUATS host nor the pilot sent anything for 45 seconds, so the session was ended."},
        {"the pilot disconnects", kDisconnect, ""},
    };
    m_aircraft.SetFilePath((m_scratch / "n123ab.acft").string());
    for (const SCase& c : cases) {
        CFakeDuatsHost host(toTheRouting);
        std::time_t now = kFixedNow;
        CDuatsCommands::SContext context = LoopbackContext(host);
        context.trip = m_trip.get();
        context.inFlight = [] { return true; };
        // Follows the session the pilot's keys go to. It is set when the line is handed over and
        // must be null again when the session has ended, or keys would go to a deleted session.
        // The test does not own it.
        CProcessCommands* withPilot = nullptr;
        context.notify = [&](int code, void* data) {
            if (code == NOTIFY_BRIEFING_SESSION)
                withPilot = static_cast<CProcessCommands*>(data);
        };
        const std::size_t boxesBefore = m_pBox->Shown().size();
        CDuatsCommands commands(context, [&] { return now; });
        auto* planner = new CDFlightPlanner(m_profile.get(), nullptr, m_trip.get());
        planner->SetAircraft(&m_aircraft);
        // A route of the pilot's own is what leads to the handover: the tests with a stored
        // profile go through without one.
        planner->SetRouting(CDFlightPlanner::kUserRoute);
        planner->SetUserRoute("V23 SEA");
        commands.RunNow(planner);
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.Lines().size() >= kLinesToTheRouting; }, 10000)) << c.name;
        // The ninth line alone is not enough: the pilot must have the line too before typing means
        // anything, as withPilot is used below without a further check.
        ASSERT_TRUE(QTest::qWaitFor([&] { return withPilot != nullptr; }, 10000)) << c.name;
        if (c.end == kPilotTypesThenNobodyTalks) {
            // Traced on the test's clock: the pilot types at 40 seconds, within the limit of 45.
            // At 80 only 40 have passed since then, so the session must still run; at 90 it is 50,
            // and it ends. Counted from the start, it would have ended at 45. The short waits let
            // the session see each new time before the next change.
            now += 40;
            QTest::qWait(200);
            withPilot->SendText("V");
            QTest::qWait(200);
            now += 40;
            QTest::qWait(300);
            EXPECT_TRUE(commands.IsSessionRunning()) << c.name << ": the pilot's keys keep the session going";
            now += 10;
        } else if (c.end == kDisconnect) {
            // The clock is not moved in this row, so the end cannot come from the silence.
            ASSERT_TRUE(commands.OnCommand(CDuatsCommands::kDisconnectCommand));
        } else {
            QTest::qWait(300);
            // Ten minutes, far beyond the limit, with nothing from either side.
            now += 10 * 60;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !commands.IsSessionRunning(); }, 5000)) << c.name;
        EXPECT_EQ(withPilot, nullptr) << c.name << ": the pilot's keys go nowhere once the session has ended";
        // In each row the trip keeps its three waypoints, because no route ever came.
        EXPECT_EQ(m_trip->GetWaypointCount(), 3) << c.name;
        const std::vector<CFakeMessageBox::SShown> shown = m_pBox->Shown();
        ASSERT_EQ(shown.size(), boxesBefore + 1) << c.name;
        // The first sentence is the same for each ending. The reason follows after a blank line
        // where the row has one; the whole text is compared, so a reason given for a Disconnect
        // would fail the test.
        std::string expected = "The online flight planner sent no route back; the trip is unchanged.";
        if (*c.told)
            expected += std::string("\n\n") + c.told;
        EXPECT_EQ(shown.back().text, expected) << c.name;
    }
}

} // namespace
