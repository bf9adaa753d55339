#include "CoreList.h"
#include "DAbLocation.h"
#include "DClosePlan.h"
#include "DFileFlightPlan.h"
#include "DFlightPlanner.h"
#include "DStandardRoute.h"
#include "DWeatherGraphics.h"
#include "DuatsSocket.h"
#include "FakeDuatsHost.h"
#include "FirstTimeLogon.h"
#include "LookupCode.h"
#include "Path.h"
#include "PilotList.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"
#include "RequestFixture.h"
#include "WeatherFileList.h"

#include <functional>

namespace {

std::vector<SHostAction> Say(const std::string& text)
{
    return {{SHostAction::Send, text}};
}

// The host's questions of an access-code lookup, each answered by a line,
// then its goodbye.
std::vector<SHostAction> LookupDialogue()
{
    return Ask("Last name:") + Ask("\r\nCertificate number:") +
           Ask("\r\nYour access code is 12345678\r\nPress RETURN (or enter spaces):") +
           Ask("\r\n(or enter spaces):") + Ask("\r\n(or enter spaces):") + Say("\r\nend DUAT session\r\n") +
           std::vector<SHostAction>{{SHostAction::HangUp, ""}};
}

class RequestSessionTest : public RequestTest {
protected:
    void TearDown() override
    {
        m_requests.DeleteAll();
        RequestTest::TearDown();
    }

    // Runs a session against a host that hangs up once it has taken the
    // given number of lines, and gives the failures the session reports.
    std::vector<std::string> FailuresWhenTheLineDropsAfter(const CFakeDuatsHost& host, size_t lines)
    {
        auto session = std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                          m_dataFolder, &m_requests, "CODE1", "PASSWD", "540732",
                                                          FixedClock());
        session->BuildBriefingScript();
        EXPECT_TRUE(TickUntil(*session, [&] { return host.Lines().size() >= lines; }));
        for (int tick = 0; tick < 20; ++tick)
            session->ProcessInput();
        return session->GetFailures();
    }

    std::unique_ptr<CProcessCommands> Run(const CFakeDuatsHost& host, bool logOn = true)
    {
        auto session = std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                          m_dataFolder, &m_requests, logOn ? "CODE1" : "",
                                                          logOn ? "PASSWD" : "", "540732", FixedClock());
        if (logOn)
            session->BuildBriefingScript();
        else
            session->BuildRegistrationScript();
        EXPECT_TRUE(RunSession(*session));
        return session;
    }

    std::unique_ptr<CDFileFlightPlan> Plan() const
    {
        auto plan = std::make_unique<CDFileFlightPlan>(m_trip.get(), &m_pilot);
        plan->Fields().SetNumber("FlightType", 0);
        plan->Fields().SetNumber("NumAboard", 2);
        plan->Fields().SetText("FuelOnBoard", "0400");
        plan->Fields().SetText("ETE", "0130");
        return plan;
    }

    CCoreList m_requests;
};

TEST_F(RequestSessionTest, RefusedPlanStaysUnsentAndTheOtherRequestsGo)
{
    auto incomplete = Plan();
    incomplete->Fields().SetNumber("NumAboard", CDFileFlightPlan::kUnset);
    m_requests.Add(incomplete.release());
    m_requests.Add(new CDAbLocation(m_appFolder, m_prefs, m_profile.get(), m_trip.get()));
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() + Say("\r\nKSEA 041853Z") +
                        CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    auto session = Run(host);
    EXPECT_FALSE(session->IsAborted());
    const std::vector<std::string> lines = host.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].substr(0, 5), "#WABS");
    EXPECT_EQ(session->GetFailures(), (std::vector<std::string>{"File Flight Plan: Invalid number of souls entered."}));
}

TEST_F(RequestSessionTest, HostsAnswerToAFilingDecidesItsSuccess)
{
    const std::pair<const char*, std::vector<std::string>> answers[] = {
        {"\r\nFlight plan filed. Reference 1234", {}},
        {"\r\nERROR: DEPARTURE TIME IN THE PAST - PLAN NOT FILED",
         {"File Flight Plan: the host refused it: ERROR: DEPARTURE TIME IN THE PAST - PLAN NOT FILED"}},
    };
    for (const auto& [answer, failures] : answers) {
        m_requests.DeleteAll();
        m_requests.Add(Plan().release());
        CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                            Ask("\r\n(F)ile, (E)dit or quit:") + Say(answer) + CFakeDuatsHost::CommandPrompt() +
                            CFakeDuatsHost::LogOff());
        auto session = Run(host);
        const std::vector<std::string> lines = host.Lines();
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[3].substr(0, 7), "#FPFS\\V");
        EXPECT_EQ(lines[4], "F");
        EXPECT_EQ(session->GetFailures(), failures);
    }
}

// A briefing longer than the capture holds makes the session drop its
// oldest text; the host's answer to a plan is read before it goes, and a
// plan's place in what stays moves with the text, so a refusal is told and
// a filed plan is not called refused.
TEST_F(RequestSessionTest, PlanAnswerOutlivesTheCapturesOldestText)
{
    const std::string refused = "\r\nERROR: DEPARTURE TIME IN THE PAST - PLAN NOT FILED";
    const std::vector<std::string> refusal = {
        "File Flight Plan: the host refused it: ERROR: DEPARTURE TIME IN THE PAST - PLAN NOT FILED"};
    const struct {
        size_t before;   // briefing bytes before the plan
        std::string answer;
        size_t within;   // briefing bytes the host sends on in its answer
        size_t after;    // briefing bytes of the request after the plan
        std::vector<std::string> failures;
    } cases[] = {
        {0, refused, 0, 1100000, refusal},
        {300000, refused, 0, 800000, refusal},
        {0, refused, 1100000, 0, refusal},
        {0, "\r\nFlight plan filed. Reference 1234", 0, 1100000, {}},
        {300000, "\r\nFlight plan filed. Reference 1234", 0, 800000, {}},
    };
    const auto briefing = [](size_t bytes) {
        std::string text;
        while (text.size() < bytes)
            text += "\r\nMETAR KSEA 041853Z 18010KT 10SM FEW040 08/03 A3002";
        return text;
    };
    for (const auto& row : cases) {
        m_requests.DeleteAll();
        m_requests.Add(new CDAbLocation(m_appFolder, m_prefs, m_profile.get(), m_trip.get()));
        m_requests.Add(Plan().release());
        m_requests.Add(new CDAbLocation(m_appFolder, m_prefs, m_profile.get(), m_trip.get()));
        CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() + Say(briefing(row.before)) +
                            CFakeDuatsHost::CommandPrompt() + Ask("\r\n(F)ile, (E)dit or quit:") +
                            Say(row.answer + briefing(row.within)) + CFakeDuatsHost::CommandPrompt() +
                            Say(briefing(row.after)) + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
        auto session = Run(host);
        EXPECT_FALSE(session->IsAborted());
        EXPECT_EQ(host.Lines().size(), 8u);
        EXPECT_EQ(session->GetFailures(), row.failures) << row.before << " " << row.within << " " << row.after;
    }
}

// A plan left in the pending list goes again at the next Connect; when that
// session ends before the host answers it, the last session's answer does
// not count.
TEST_F(RequestSessionTest, PlanSentAgainIsJudgedByItsNewAnswerAlone)
{
    m_requests.Add(Plan().release());
    {
        CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                            Ask("\r\n(F)ile, (E)dit or quit:") + Say("\r\nFlight plan filed. Reference 1234") +
                            CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
        EXPECT_TRUE(Run(host)->GetFailures().empty());
    }
    // The host's banner is longer this time, and the line drops after the plan.
    CFakeDuatsHost host(Say(std::string(400, '=') + "\r\n") + CFakeDuatsHost::LogOn() +
                        CFakeDuatsHost::CommandPrompt() + std::vector<SHostAction>{{SHostAction::HangUp, ""}});
    EXPECT_EQ(FailuresWhenTheLineDropsAfter(host, 4),
              (std::vector<std::string>{"File Flight Plan: the host never took the request"}));
}

// The line drops right after the plan's "F" went out: the host never got
// back to its prompt, so nothing says the plan was filed.
TEST_F(RequestSessionTest, PlanWhoseAnswerIsCutOffIsNotCountedAsFiled)
{
    m_requests.Add(Plan().release());
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                        Ask("\r\n(F)ile, (E)dit or quit:") + std::vector<SHostAction>{{SHostAction::HangUp, ""}});
    EXPECT_EQ(FailuresWhenTheLineDropsAfter(host, 5),
              (std::vector<std::string>{"File Flight Plan: the host's answer was cut off before it was confirmed"}));
}

// The host turns the command down at once and is back at its command prompt
// without asking to confirm: the request is told as not taken, and the
// requests after it and the log-off still go without waiting for a question
// that never comes.
TEST_F(RequestSessionTest, PlanTurnedDownBeforeItsQuestionLetsTheSessionGoOn)
{
    const struct {
        std::function<CDUATSBase*()> make;
        const char* command;
        const char* answer;
        const char* failure;
    } cases[] = {
        {[this] { return new CDClosePlan(m_trip.get()); }, "#CLOS\\N123AB", "\r\nNO ACTIVE FLIGHT PLAN FOR N123AB",
         "Close Flight Plan: the host went back to its command prompt without asking to confirm it"},
        {[this] { return Plan().release(); }, "#FPFS\\V", "\r\nDEPARTURE POINT NOT RECOGNIZED",
         "File Flight Plan: the host went back to its command prompt without asking to confirm it"},
    };
    for (const auto& row : cases) {
        m_requests.DeleteAll();
        m_requests.Add(row.make());
        m_requests.Add(new CDAbLocation(m_appFolder, m_prefs, m_profile.get(), m_trip.get()));
        CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() + Say(row.answer) +
                            CFakeDuatsHost::CommandPrompt() + Say("\r\nKSEA 041853Z") +
                            CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
        auto session = Run(host);
        EXPECT_FALSE(session->IsAborted()) << row.command;
        const std::vector<std::string> lines = host.Lines();
        ASSERT_EQ(lines.size(), 6u) << row.command;
        EXPECT_EQ(lines[3].substr(0, std::string(row.command).size()), row.command);
        EXPECT_EQ(lines[4].substr(0, 5), "#WABS");
        EXPECT_EQ(lines[5], "#BYE\\Y");
        EXPECT_EQ(session->GetFailures(), (std::vector<std::string>{row.failure}));
    }
}

// The line drops right after the log-on: no request reached the host, and
// each is told as not sent, not only the ones whose answer is judged.
TEST_F(RequestSessionTest, RequestsTheSessionNeverSentAreToldAsSuch)
{
    m_requests.Add(new CDAbLocation(m_appFolder, m_prefs, m_profile.get(), m_trip.get()));
    m_requests.Add(new CDClosePlan(m_trip.get()));
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + std::vector<SHostAction>{{SHostAction::HangUp, ""}});
    EXPECT_EQ(FailuresWhenTheLineDropsAfter(host, 3),
              (std::vector<std::string>{"Abbreviated WX: Location: the session ended before it was sent",
                                        "Close Flight Plan: the host never took the request"}));
}

// The host hangs up partway through a briefing, or answers it with a
// question the script does not know and then falls silent: what came is not
// the whole briefing, and the pilot is told so.
TEST_F(RequestSessionTest, BriefingWhoseAnswerNeverEndsIsToldAsIncomplete)
{
    for (const char* answer : {"\r\nKSEA 041853Z 17008KT 10SM FEW0", "\r\nVerify flight plan (or quit:"}) {
        m_requests.DeleteAll();
        m_requests.Add(new CDStandardRoute(m_prefs, m_profile.get(), m_trip.get()));
        m_requests.Add(new CDAbLocation(m_appFolder, m_prefs, m_profile.get(), m_trip.get()));
        CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() + Say(answer) +
                            std::vector<SHostAction>{{SHostAction::HangUp, ""}});
        EXPECT_EQ(FailuresWhenTheLineDropsAfter(host, 4),
                  (std::vector<std::string>{"Standard WX: Route: the session ended before its answer was complete",
                                            "Abbreviated WX: Location: the session ended before it was sent"}))
            << answer;
    }
}

// A planner request for a profile stored with DUATS that the host turns down
// at once (no route between the points): the host is back at its command
// prompt without its closing question, and the session logs off at once
// instead of waiting for that question until its watch gives up.
TEST_F(RequestSessionTest, OnlinePlannerTurnedDownAtOnceLetsTheSessionLogOff)
{
    auto* planner = new CDFlightPlanner(m_profile.get(), nullptr, m_trip.get());
    planner->SetProfileType(CDFlightPlanner::kOnlineProfile);
    planner->SetProfileNumber(2);
    m_requests.Add(planner);
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                        Say("\r\nNO ROUTE FOUND BETWEEN THESE POINTS") + CFakeDuatsHost::CommandPrompt() +
                        CFakeDuatsHost::LogOff());
    auto session = Run(host);
    EXPECT_FALSE(session->IsAborted());
    const std::vector<std::string> lines = host.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3].substr(0, 5), "#LOG\\");
    EXPECT_EQ(lines[4], "#BYE\\Y");
}

// The host turns down the planner's departure point and goes back to its
// command prompt, where it waits: the session gives the planner up at once
// and goes on with the next request, instead of waiting for the question
// that never comes until the watch ends the whole session.
TEST_F(RequestSessionTest, HostBackAtItsPromptMidRequestLetsTheSessionGoOn)
{
    auto* planner = new CDFlightPlanner(m_profile.get(), nullptr, m_trip.get());
    planner->SetAircraft(&m_aircraft);
    planner->SetAltitude(65);
    m_requests.Add(planner);
    m_requests.Add(new CDAbLocation(m_appFolder, m_prefs, m_profile.get(), m_trip.get()));
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + Ask("\r\nEnter command (or quit)") +
                        Ask("\r\nPlanner menu (or quit)") + Ask("\r\nDeparture point:") +
                        Say("\r\nKSEA IS NOT A KNOWN POINT") + CFakeDuatsHost::CommandPrompt() +
                        Say("\r\nKSEA 041853Z") + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    auto session = std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                      m_dataFolder, &m_requests, "CODE1", "PASSWD", "540732",
                                                      FixedClock());
    session->BuildBriefingScript();
    // Far less than the watch's 45 seconds, at the view's ten ticks a second.
    int ticks = 0;
    while (!session->ProcessInput() && !session->IsAborted() && ticks < 200) {
        ++ticks;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_LT(ticks, 200);
    const std::vector<std::string> lines = host.Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[5], "KSEA");
    EXPECT_EQ(lines[6].substr(0, 5), "#WABS");
    EXPECT_EQ(lines[7], "#BYE\\Y");
    EXPECT_EQ(session->GetFailures(),
              (std::vector<std::string>{"Flight Planner: the host went back to its command prompt before it was "
                                        "finished"}));
    const std::vector<CProcessCommands::SAnswer> answers = session->GetAnswers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[0].complete);
    EXPECT_TRUE(answers[1].complete);
}

TEST_F(RequestSessionTest, OnlinePlannerWalksTheHostsMenusToTheEnd)
{
    m_aircraft.SetFilePath((m_scratch / "n123ab.acft").string());
    auto* planner = new CDFlightPlanner(m_profile.get(), nullptr, m_trip.get());
    planner->SetAircraft(&m_aircraft);
    planner->SetAltitude(65);
    planner->SetRouting(CDFlightPlanner::kUserRoute);
    planner->SetUserRoute("  V23   SEA ");
    m_requests.Add(planner);
    const std::vector<SHostAction> menus =
        Ask("\r\nEnter command (or quit)") + Ask("\r\nPlanner menu (or quit)") + Ask("\r\nDeparture point:") +
        Ask("\r\nDestination:") + Ask("\r\nProposed departure time for this plan:") +
        Ask("\r\nRouting menu (or quit)") + Ask("\r\nEnter route:") + Ask("\r\nUse aircraft profile [Y/N]?") +
        Ask("\r\nAircraft [N123AB]:") +
        Ask("\r\nSelect Aircraft 5\r\nInput Data For This Flight 7\r\nChoice (or quit)") +
        Ask("\r\nClimb menu (or quit)") + Ask("\r\nCruise menu (or quit)") + Ask("\r\nRate of climb (fpm)") +
        Ask("\r\nClimb TAS (kt)") + Ask("\r\nClimb fuel (gph)") + Ask("\r\nCruise TAS (kt)") +
        Ask("\r\nCruise fuel (gph)") + Ask("\r\nRate of descent (fpm)") + Ask("\r\nDescent TAS (kt)") +
        Ask("\r\nDescent fuel (gph)") + Ask("\r\nDone [Y/N]?") + Ask("\r\nCruise altitude:") +
        Ask("\r\nWinds [Y/N]?") + Ask("\r\nPrint [Y/N]?");
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + menus + CFakeDuatsHost::CommandPrompt() +
                        CFakeDuatsHost::LogOff());
    auto session = Run(host);
    EXPECT_FALSE(session->IsAborted());
    EXPECT_EQ(session->GetStatusText(), "Completed");
    const std::vector<std::string> lines = host.Lines();
    const std::vector<std::string> expected = {
        "540732CODE1", "PASSWD", "", "2", "6", "KSEA", "KPDX", "1830", "6", "V23 SEA", "Y", "N123AB",
        // the menu named its input-data item 7; the optional save question never came
        "7", "1", "1", "700", "75.0", "11.5", "112.6", "8.4", "500", "120.0", "6.0", "Y", "65", "N", "N", "#BYE\\Y"};
    EXPECT_EQ(lines, expected);

    // Re-made from a route file without an aircraft, the planner is refused.
    m_requests.DeleteAll();
    CDFlightPlanner alone(m_profile.get(), nullptr);
    EXPECT_EQ(alone.GetRefusal(), "there is no aircraft profile to plan the flight with");
}

TEST_F(RequestSessionTest, RegistrationStoresTheNewCodeOnlyOnceTheHostTookItBack)
{
    const std::string root = (m_scratch / "pilots").string();
    std::filesystem::create_directories(m_scratch / "pilots" / "Local");
    const std::vector<SHostAction> start =
        Ask("Enter last name:") + Ask("\r\nCertificate number:") + Ask("\r\nFirst name:") +
        Ask("\r\nMiddle initial:") + Ask("\r\nPassword (no spaces):") + Ask("\r\nPassword for verification:") +
        Say("\r\nYour access code is: 12345678\r\nEnter access code for verification:");
    for (const bool confirmed : {false, true}) {
        CPilotList pilots(root);
        const int before = pilots.GetSize();
        // The registrant is not the chosen pilot: a new pilot is added.
        auto* logon = new CFirstTimeLogon(m_trip.get(), &pilots, pilots.GetPilot(0));
        logon->SetText(CFirstTimeLogon::kLastName, "Earhart");
        logon->SetText(CFirstTimeLogon::kCertificate, "1234567");
        logon->SetText(CFirstTimeLogon::kPassword, "abc12345");
        m_requests.Add(logon);
        std::vector<SHostAction> dialogue = start + std::vector<SHostAction>{{SHostAction::Expect, ""}};
        dialogue = dialogue + (confirmed ? Ask("\r\nPersonal Access Code:") : Say("\r\nCODE MISMATCH\r\n")) +
                   std::vector<SHostAction>{{SHostAction::HangUp, ""}};
        CFakeDuatsHost host(dialogue);
        auto session = std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                          m_dataFolder, &m_requests, "", "", "540732", FixedClock());
        session->BuildRegistrationScript();
        ASSERT_TRUE(TickUntil(*session, [&] { return host.Lines().size() >= (confirmed ? 8u : 7u); }));
        for (int tick = 0; tick < 20; ++tick)
            session->ProcessInput();
        EXPECT_EQ(host.Lines()[6], "12345678");
        CPilotList stored(root);
        EXPECT_EQ(stored.GetSize(), confirmed ? before + 1 : before) << confirmed;
        if (confirmed) {
            bool found = false;
            for (int i = 0; i < stored.GetSize(); ++i)
                found = found || (stored.GetPilot(i)->GetDuatsAccessCode() == "12345678" &&
                                  stored.GetPilot(i)->GetLastName() == "Earhart");
            EXPECT_TRUE(found);
        }
        stored.DeleteAll();
        pilots.DeleteAll();
        m_requests.DeleteAll();
    }
    EXPECT_EQ(CFirstTimeLogon::ReadAccessCode("code: 87654321\r\nAgain:"), "87654321");
    EXPECT_EQ(CFirstTimeLogon::ReadAccessCode("no colon here at all"), "");
}

TEST_F(RequestSessionTest, LookupAnswersTheHostWithoutLoggingOn)
{
    auto* lookup = new CLookupCode;
    lookup->SetLastName("Earhart");
    lookup->SetCertificateNumber("1234567");
    m_requests.Add(lookup);
    CFakeDuatsHost host(LookupDialogue());
    auto session = Run(host, false);
    EXPECT_FALSE(session->IsAborted());
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"Earhart", "1234567", "", "", ""}));
    EXPECT_NE(std::string(session->GetCaptureText()).find("12345678"), std::string::npos);
}

// Each answer is one line: a line break inside a name or a password would
// answer the host's next questions before they are asked.
TEST_F(RequestSessionTest, AnAnswerHoldingALineBreakGoesAsOneLine)
{
    auto* lookup = new CLookupCode;
    lookup->SetLastName("Ear\nhart");
    lookup->SetCertificateNumber("1234\r\n567");
    m_requests.Add(lookup);
    CFakeDuatsHost lookupHost(LookupDialogue());
    Run(lookupHost, false);
    EXPECT_EQ(lookupHost.Lines(), (std::vector<std::string>{"Ear hart", "1234  567", "", "", ""}));
    m_requests.DeleteAll();

    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    auto session = std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()),
                                                      m_dataFolder, &m_requests, "CODE1", "PASS\nWORD", "540732",
                                                      FixedClock());
    session->BuildBriefingScript();
    EXPECT_TRUE(RunSession(*session));
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"540732CODE1", "PASS WORD", "", "#BYE\\Y"}));
}

TEST_F(RequestSessionTest, LoopChartGivesEightMapStepsAndEightPictures)
{
    CDWeatherGraphics charts(m_appFolder, m_dataFolder);
    charts.SetGraphicType(12);
    ASSERT_EQ(charts.GetCharts()->GetSize(), 3);   // the line of two fields makes nothing
    EXPECT_EQ(charts.GetName(), "Contiguous 48 WX");
    charts.GetCharts()->SelectByCode("xnxreg00");
    charts.SetLoop(true);
    CProcessList* script = charts.BuildScript();
    ASSERT_EQ(script->GetSize(), 8);
    EXPECT_TRUE(std::filesystem::is_directory(NativePath(charts.GetChartFolder())));
    const std::vector<std::string> codes = {"xnxreg00", "x1xreg00", "x2xreg00", "x3xreg00",
                                            "x4xreg00", "x5xreg00", "x6xreg00", "x7xreg00"};
    for (int i = 0; i < 8; ++i) {
        const CProcessDUATCommand* step = script->GetStep(i);
        EXPECT_EQ(step->GetSendText(), "#MAP\\" + codes[static_cast<size_t>(i)] + "\\");
        EXPECT_EQ(step->GetPictureFile(), charts.GetChartFolder() + codes[static_cast<size_t>(i)]);
        EXPECT_TRUE(step->GetPictureFollows());
        EXPECT_EQ(step->GetStatusText(), "Regional radar loop");
    }
    SafeDeleteList(script);

    // The cursor walks the same eight lines, then the transfer is done.
    charts.BeginTransfer();
    for (const std::string& code : codes) {
        ASSERT_FALSE(charts.IsTransferDone());
        EXPECT_EQ(charts.GetCommandLine(), "#MAP\\" + code + "\\");
    }
    EXPECT_TRUE(charts.IsTransferDone());
    charts.SetLoop(false);
    script = charts.BuildScript();
    EXPECT_EQ(script->GetSize(), 1);
    SafeDeleteList(script);
}

} // namespace
