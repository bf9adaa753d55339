// The main view's DUATS session on its timer: a session whose host has sent
// nothing for 45 seconds is cancelled, unless the pilot has the line; the
// requests the session could not send are shown to the pilot.

#include "ChunkedConnection.h"
#include "CoreList.h"
#include "DFileFlightPlan.h"
#include "DuatsConnection.h"
#include "DuatsSessionDriver.h"
#include "DuatsSocket.h"
#include "DuatsUiFixture.h"
#include "FakeDuatsHost.h"
#include "FirstTimeLogon.h"
#include "LookupCode.h"
#include "PilotList.h"
#include "ProcessCommands.h"

#include <QTest>

namespace {

// A host that never says a word, or a modem whose dial has not ended.
class CSilentConnection : public IDuatsConnection {
public:
    // The flag changes nothing but IsConnecting, so a test using it differs from the silent host
    // in that one answer.
    explicit CSilentConnection(bool connecting = false) : m_bConnecting(connecting) {}
    // No bytes and an empty failure text together mean a line that is open but idle, so nothing
    // but the stall watch or a Cancel brings the session to an end.
    int ReadBytes(char*, int) override { return 0; }
    void WriteBytes(const char*, int) override {}
    std::string GetFailure() override { return {}; }
    bool DoublesByte255() const override { return false; }
    bool IsModem() const override { return false; }
    bool IsConnecting() const override { return m_bConnecting; }

private:
    bool m_bConnecting;
};

// Gives the tests a clock they move by hand. Sessions and drivers both read m_now through a
// lambda, so adding to it lets time pass for both at once, and 45 seconds of silence take no real
// waiting. The hooks note what the driver reports.
class DuatsSessionDriverTest : public DuatsUiTest {
protected:
    // The session carries no requests and still needs its script: the caller builds one before
    // handing it to a driver.
    std::unique_ptr<CProcessCommands> SilentSession(bool connecting = false)
    {
        auto session = std::make_unique<CProcessCommands>(std::make_unique<CSilentConnection>(connecting), m_dataFolder,
                                                          nullptr, "12345678", "secret", "", [this] { return m_now; });
        session->SetQuiet(true);
        return session;
    }

    // The hooks write into the fixture, so a driver using them must not outlive it; the tests keep
    // theirs as locals. Only the aborted flag is copied out, and no reference to the session is
    // kept after the call.
    CDuatsSessionDriver::SHooks Hooks()
    {
        return {.running = [this](bool running) { m_running.push_back(running); },
                .ended = [this](CProcessCommands& session) { m_endedAborted = session.IsAborted(); }};
    }

    std::time_t m_now = kFixedNow;
    // Each change in the order reported, so a second start or end would show up as an extra entry.
    std::vector<bool> m_running;
    bool m_endedAborted = false;
};

TEST_F(DuatsSessionDriverTest, AStalledSessionIsCancelledAfter45Seconds)
{
    CDuatsSessionDriver driver(Hooks(), [this] { return m_now; });
    auto session = SilentSession();
    session->BuildBriefingScript();
    driver.Start(std::move(session), false);
    // One tick before the clock moves, so the session is under way at time zero.
    driver.Tick();
    // At 44 seconds the driver is ticked twice on purpose: a stall needs one tick to cancel and
    // another to end, so a single tick could hide a cancellation that came too early.
    m_now += CDuatsSessionDriver::kStallSeconds - 1;
    driver.Tick();
    driver.Tick();
    EXPECT_TRUE(driver.IsRunning());
    m_now += 1;
    driver.Tick();   // the stall is seen: cancelled
    driver.Tick();   // and ended
    EXPECT_FALSE(driver.IsRunning());
    EXPECT_TRUE(m_endedAborted);
    EXPECT_EQ(m_running, (std::vector<bool>{true, false}));
}

TEST_F(DuatsSessionDriverTest, ADialStillUnderWayIsNotTakenForASilentHost)
{
    CDuatsSessionDriver driver(Hooks(), [this] { return m_now; });
    auto session = SilentSession(true);
    session->BuildBriefingScript();
    driver.Start(std::move(session), false);
    driver.Tick();
    // 90 seconds, twice the limit, followed by the two ticks that would cancel and end a silent
    // session. Only IsConnecting keeps this one alive.
    m_now += 2 * CDuatsSessionDriver::kStallSeconds;
    driver.Tick();
    driver.Tick();
    EXPECT_TRUE(driver.IsRunning());
}

// A host that sends one line a second, then either logs off or falls silent
// in the middle of its briefing: the watch counts from its last byte, not
// from the last prompt the script answered.
TEST_F(DuatsSessionDriverTest, AHostStillSendingIsNeverCutOff)
{
    struct SCase {
        int lines;           // one a second, all before the host's next prompt
        bool logsOff;        // then the prompt and the log-off, or silence
    };
    // Sixty lines last longer than the 45-second limit, so a watch counting from the last answered
    // prompt would cut the first case off. Thirty lines stay below it, which leaves the silence
    // that follows as the only cause of the cancellation.
    for (const SCase& c : {SCase{60, true}, SCase{30, false}}) {
        SCOPED_TRACE(c.lines);
        std::vector<SHostAction> script = CFakeDuatsHost::LogOn();
        // A Hold before each line makes the host wait for Release, so the lines arrive one by one,
        // in step with the clock the test moves.
        for (int line = 0; line < c.lines; ++line)
            script.insert(script.end(), {{SHostAction::Hold, ""},
                                         {SHostAction::Send, "FD line " + std::to_string(line) + " 3000 9900\r\n"}});
        // In the silent case this Hold is never released: the host stops talking without logging
        // off.
        script.push_back({SHostAction::Hold, ""});
        if (c.logsOff)
            script = script + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff();
        CFakeDuatsHost host(script);

        std::string shown;
        bool ended = false;
        bool aborted = false;
        // Declared after the variables its hooks refer to, so it is destroyed before them.
        CDuatsSessionDriver driver({.capture = [&](const std::string& capture) { shown = capture; },
                                    .ended =
                                        [&](CProcessCommands& session) {
                                            ended = true;
                                            aborted = session.IsAborted();
                                        }},
                                   [this] { return m_now; });
        auto session = std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                          m_dataFolder, nullptr, "12345678", "secret", "540732",
                                                          [this] { return m_now; });
        session->SetQuiet(true);
        session->BuildBriefingScript();
        driver.Start(std::move(session), false);
        for (int line = 0; line < c.lines; ++line) {
            host.Release();
            const std::string awaited = "FD line " + std::to_string(line) + " ";
            // The 5000 ms are real time for the socket. m_now moves only once the line has been
            // seen, so a slow machine cannot cause a stall.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    driver.Tick();   // as the timer does, without waiting for it
                    return shown.find(awaited) != std::string::npos;
                },
                5000))
                << "cut off before line " << line << " at " << m_now - kFixedNow << " s";
            m_now += 1;
        }
        if (c.logsOff) {
            // Lets go of the last Hold, after which the prompt and the log-off follow.
            host.Release();
            ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000));
            EXPECT_FALSE(aborted);
            EXPECT_NE(shown.find("end DUAT session"), std::string::npos);
            continue;
        }
        // Silent from here on: 44 seconds are waited out, the 45th ends it.
        m_now += CDuatsSessionDriver::kStallSeconds - 2;
        driver.Tick();
        driver.Tick();
        EXPECT_TRUE(driver.IsRunning());
        m_now += 1;
        driver.Tick();
        driver.Tick();
        EXPECT_TRUE(ended);
        EXPECT_TRUE(aborted);
        EXPECT_NE(shown.find("FD line 29 "), std::string::npos) << "the whole briefing is shown at the end";
    }
}

// The host's text shown as it arrives: a tick whose bytes change the text
// but not its length (an echo that overwrites a character, the oldest text
// dropped for as much new) still changes what the pilot sees.
TEST_F(DuatsSessionDriverTest, TheShownTextFollowsEveryChangeOfTheHostsText)
{
    // Nearly fills the buffer, so that the next read can only fit if older text is dropped.
    const std::string full(CProcessCommands::kBufferSize - 2, 'a');
    struct SCase {
        const char* name;
        // The connection hands these out one at a time, and the test gives the driver one tick for
        // each.
        std::deque<std::string> reads;
        std::string newest;   // how the text shown after the last read ends
    };
    // In the first case the backspace takes back the N and Y replaces it: 27 characters before and
    // after. In the second, a quarter of the buffer arrives, ending in END, and pushes out as much
    // old text. A driver that compared lengths alone would go on showing the old text in both.
    const std::vector<SCase> cases = {
        {"overwritten echo", {"Cancel flight plan [Y/N]? N", "\bY"}, "[Y/N]? Y"},
        {"oldest text dropped", {full, std::string(CProcessCommands::kBufferSize / 4 - 3, 'b') + "END"}, "bbbEND"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string shown;
        CDuatsSessionDriver driver({.capture = [&](const std::string& capture) { shown = capture; }},
                                   [this] { return m_now; });
        auto session = std::make_unique<CProcessCommands>(std::make_unique<CChunkedConnection>(c.reads, false),
                                                          m_dataFolder, nullptr, "12345678", "secret", "540732",
                                                          [this] { return m_now; });
        session->SetQuiet(true);
        session->BuildBriefingScript();
        // Taken before the session is moved into the driver. The object itself stays where it is,
        // so the reference holds for as long as the driver keeps the session.
        const CProcessCommands& live = *session;
        driver.Start(std::move(session), false);
        for (size_t read = 0; read < c.reads.size(); ++read)
            driver.Tick();
        // Fatal, because the length is read next from a session that must still exist.
        ASSERT_TRUE(driver.IsRunning());
        EXPECT_EQ(shown.size(), static_cast<size_t>(live.GetCaptureLength()));
        EXPECT_EQ(shown.substr(shown.size() - c.newest.size()), c.newest);
        driver.Cancel();
        driver.Tick();
    }
}

// Each step of 60 seconds is already over the limit, and ten of them pass without a cancellation.
// The pilot's own Cancel must still work, and as elsewhere it takes a further tick to end the
// session.
TEST_F(DuatsSessionDriverTest, AnInteractiveSessionWaitsOnThePilot)
{
    CDuatsSessionDriver driver(Hooks(), [this] { return m_now; });
    auto session = SilentSession();
    session->BuildInteractiveScript();
    // Set before Start, so no tick ever sees the session as an unattended one.
    session->SetInteractive(true);
    driver.Start(std::move(session), false);
    for (int minute = 0; minute < 10; ++minute) {
        m_now += 60;
        driver.Tick();
    }
    EXPECT_TRUE(driver.IsRunning());
    driver.Cancel();
    driver.Tick();
    EXPECT_FALSE(driver.IsRunning());
}

} // namespace

namespace {

// A plan without its values never goes to the host; the pilot is told so.
TEST_F(DuatsSessionDriverTest, ThePilotSeesTheRequestsThatWereNotSent)
{
    CDuatsSessionDriver driver(Hooks(), [this] { return m_now; });
    auto* requests = new CCoreList;
    // The plan is left unfilled, which is what keeps it from being sent.
    requests->Add(new CDFileFlightPlan);
    auto session = std::make_unique<CProcessCommands>(std::make_unique<CSilentConnection>(), m_dataFolder, requests,
                                                      "12345678", "secret", "", [this] { return m_now; });
    session->SetQuiet(true);
    session->BuildBriefingScript();
    driver.Start(std::move(session), true);
    // The silent host never ends the session itself, so the test cancels it; the message appears
    // as the session ends.
    driver.Cancel();
    driver.Tick();
    ASSERT_FALSE(driver.IsRunning());
    // Fatal, as the next line reads the first box.
    ASSERT_EQ(m_pBox->Shown().size(), 1u);
    EXPECT_NE(m_pBox->Shown()[0].text.find("File Flight Plan: "), std::string::npos) << m_pBox->Shown()[0].text;
}

} // namespace

namespace {

// One exchange of the host's script: it sends the prompt, then waits for a reply before going on.
// Chains of these make up the dialogues below.
std::vector<SHostAction> Ask(const std::string& prompt)
{
    return {{SHostAction::Send, prompt}, {SHostAction::Expect, ""}};
}

// No briefing file ever holds a credential: a registration, whose text
// shows the new access code and echoes what the pilot chose, saves none; a
// log-on the host echoes is saved with the access code and password masked.
TEST_F(DuatsSessionDriverTest, NoBriefingFileHoldsACredential)
{
    std::filesystem::create_directories(m_scratch / "pilots" / "Local");
    CPilotList pilots((m_scratch / "pilots").string());
    // Builds a new request on each call. It points to the pilot list and the trip, which must both
    // outlive the session that uses it.
    const auto registration = [&] {
        auto* logon = new CFirstTimeLogon(m_trip.get(), &pilots, nullptr);
        logon->SetText(CFirstTimeLogon::kLastName, "Earhart");
        logon->SetText(CFirstTimeLogon::kCertificate, "1234567");
        logon->SetText(CFirstTimeLogon::kPassword, "Elect10n");
        return logon;
    };
    const auto lookup = [] {
        auto* request = new CLookupCode;
        request->SetLastName("Earhart");
        request->SetCertificateNumber("1234567");
        return request;
    };
    const std::vector<SHostAction> goodbye{{SHostAction::Send, "\r\nend DUAT session\r\n"}, {SHostAction::HangUp, ""}};
    // The questions that follow the access code in a registration, in the order the host asks
    // them. None of them echoes a credential.
    std::vector<SHostAction> registrationEnd;
    for (const char* prompt : {"Authentication (pass word):", "Phone (nnn-nnn-nnnn)", "Your street:", "Your city:",
                               "State or location:", "Zip code:", "Characters per line 20-99:",
                               "Lines per page 0-99:", "Tail number:", "Type/equip:", "Home base:", "Aircraft color:",
                               "True airspeed:"})
        registrationEnd = registrationEnd + Ask(std::string("\r\n") + prompt);
    // An echo stands at the start of the prompt after the reply it repeats, as a real host would
    // send it. In the log-on case the access code directly follows other digits with no gap, so
    // masking has to find it inside a longer run of digits.
    const struct {
        const char* name;
        std::function<CDUATSBase*()> request;   // null: a briefing log-on
        std::vector<SHostAction> dialogue;
        // Whether a briefing file is expected: one for the log-on, none for the two registrations.
        bool briefing;
    } cases[] = {
        {"first-time logon", registration,
         Ask("Enter last name:") + Ask("\r\nCertificate number:") + Ask("\r\nFirst name:") +
             Ask("\r\nMiddle initial:") + Ask("\r\nPassword (no spaces):") + Ask("Elect10n\r\nPassword for verification:") +
             Ask("Elect10n\r\nYour access code is: 87654321\r\nEnter access code for verification:") +
             Ask("87654321\r\nPersonal Access Code:") + registrationEnd + goodbye,
         false},
        {"access-code lookup", lookup,
         Ask("Last name:") + Ask("\r\nCertificate number:") +
             Ask("\r\nYour access code is 87654321\r\nPress RETURN (or enter spaces):") +
             Ask("\r\n(or enter spaces):") + Ask("\r\n(or enter spaces):") + goodbye,
         false},
        {"log-on echoed", nullptr,
         Ask("DUAT service\r\nEnter access code or last name:") + Ask("54073287654321\r\nEnter password:") +
             Ask("Elect10n\r\nWelcome. Press RETURN") + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff(),
         true},
    };
    const std::filesystem::path briefings = m_scratch / "data" / "WeatherBriefings";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the files counted below come from this session alone.
        std::filesystem::remove_all(briefings);
        std::filesystem::create_directories(briefings);
        CFakeDuatsHost host(c.dialogue);
        auto* requests = new CCoreList;
        if (c.request)
            requests->Add(c.request());
        // A registration starts without an access code or password, so both are passed empty. The
        // log-on gets the same two values that its host echoes and that the searches below look
        // for.
        auto session = std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                          m_dataFolder, requests, c.request ? "" : "87654321",
                                                          c.request ? "" : "Elect10n", "540732",
                                                          [this] { return m_now; });
        session->SetQuiet(true);
        if (c.request)
            session->BuildRegistrationScript();
        else
            session->BuildBriefingScript();
        // Without hooks the outcome is read from IsRunning and from the disk.
        CDuatsSessionDriver driver({}, [this] { return m_now; });
        driver.Start(std::move(session), true);
        // Nothing here calls Tick: the driver's own timer does the work while qWaitFor runs the
        // event loop. The clock stands still, so no stall can end the session.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !driver.IsRunning(); }, 10000));
        std::vector<std::string> saved;
        for (const auto& entry : std::filesystem::directory_iterator(briefings))
            saved.push_back(ReadText(entry.path()));
        // The exact count matters: with a file missing, the loop below would check nothing and
        // still pass.
        ASSERT_EQ(saved.size(), c.briefing ? 1u : 0u);
        for (const std::string& text : saved) {
            EXPECT_EQ(text.find("87654321"), std::string::npos) << text;
            EXPECT_EQ(text.find("Elect10n"), std::string::npos) << text;
            // Shows that the text after the masked log-on was kept; an empty file would pass the
            // two searches above.
            EXPECT_NE(text.find("Welcome."), std::string::npos) << text;
        }
    }
    pilots.DeleteAll();
}

} // namespace
