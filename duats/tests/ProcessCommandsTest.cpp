/*
 * Drives CProcessCommands through whole DUATS sessions and checks what it sends, captures, logs
 * and posts. A test builds a session over a connection, has it build its script from a list of
 * requests, then calls ProcessInput until the script is done or a set number of ticks has passed.
 * A scripted host on a local socket serves the tests that need real reads and a record of the
 * lines received; a list of chunks in memory serves those that need exact control over what one
 * read brings. Results come back through the session's getters and through files in a scratch
 * folder, where the debug log is kept too.
 */
#include "AppMessages.h"
#include "ChunkedConnection.h"
#include "CoreList.h"
#include "DuatsPrefs.h"
#include "DuatsSocket.h"
#include "DuatsTestSupport.h"
#include "FakeDuatsHost.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"
#include "RecordingApp.h"
#include "TestRequest.h"
#include "Token.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

namespace {

// Starts and ends with CR LF, so the report stands on a line of its own and the capture's
// treatment of line ends is tested along with the text.
constexpr char kReply[] = "\r\nMETAR KSEA 041853Z 18010KT 10SM FEW040 08/03 A3002\r\n";

// A request whose script waits first for a prompt that may never come.
class COptionalStepRequest : public CTestRequest {
public:
    using CTestRequest::CTestRequest;
    // Puts the optional step ahead of the standard ones, so the session reaches it first after
    // log-on, with the real briefing command waiting behind it.
    CProcessList* BuildScript() override
    {
        auto* script = new CProcessList;
        auto* optional = new CProcessDUATCommand("Continue?", "Y", "Confirming");
        optional->SetOptional(true);
        script->Add(optional);
        CProcessList* standard = CTestRequest::BuildScript();
        // The session runs these steps later, so they must have left the standard list before it
        // is deleted on the next line.
        script->TakeStepsFrom(*standard);
        delete standard;
        return script;
    }
};

// A request whose question the pilot answers: its step hands the line over.
class CQuestionRequest : public CTestRequest {
public:
    using CTestRequest::CTestRequest;
    // The one step waits for the command prompt like an ordinary command; what differs is who
    // answers the host afterwards.
    CProcessList* BuildScript() override
    {
        auto* script = new CProcessList;
        auto* command = new CProcessDUATCommand("quit)", "#CNL " + GetLocation(), "Cancelling");
        // Once #CNL is sent the session reports IsInteractive() and leaves the answer to SendText.
        // The log-off step that follows still runs when the next command prompt arrives.
        command->SetGoesInteractive(true);
        script->Add(command);
        return script;
    }
};

// A request for one chart: its picture follows the command.
class CChartRequest : public CTestRequest {
public:
    // The picture file is given without an extension; the test looks for it on disk with .PNG
    // added.
    CChartRequest(std::string pictureFile) : CTestRequest(12, "chart"), m_strPictureFile(std::move(pictureFile)) {}
    CProcessList* BuildScript() override
    {
        auto* script = new CProcessList;
        auto* step = new CProcessDUATCommand("quit)", "#MAP\\sfc00\\", "Surface analysis");
        // The reply to this step is picture data behind a marker, not briefing text. The step's
        // status text, "Surface analysis", is also what a failure message about the chart begins
        // with.
        step->SetPictureFollows(true);
        step->SetPictureFile(m_strPictureFile);
        script->Add(step);
        return script;
    }

private:
    std::string m_strPictureFile;
};

// Gives each test its own scratch folder, a debug log inside it and a list holding one request for
// KSEA. Sessions receive a pointer to m_requests, not a copy, so the list must outlive them: they
// are locals of the test bodies and are gone before TearDown empties it.
class ProcessCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scratch = MakeScratchFolder("duats");
        m_dataFolder = MakeDataFolder(m_scratch);
        SetDebugLogPath((m_scratch / "debug.log").string());
        m_requests.Add(new CTestRequest(8, "KSEA"));
    }
    void TearDown() override
    {
        SetDebugLogPath("");
        m_requests.DeleteAll();
        RemoveScratchFolder(m_scratch);
    }

    // Reaches the fake host over a real TCP socket on the loopback address. The session sends
    // "540732" joined to the access code as its first line, for example 540732CODE1, and the fixed
    // clock makes the name of the briefing file predictable.
    std::unique_ptr<CProcessCommands> Connect(int port, const std::string& accessCode = "CODE1",
                                              const std::string& password = "PASSWD")
    {
        return std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", port), m_dataFolder,
                                                  &m_requests, accessCode, password, "540732", FixedClock());
    }

    std::filesystem::path m_scratch;
    std::string m_dataFolder;
    CCoreList m_requests;
};

// The reply must stand between two command prompts: the first lets the session send its request,
// the second tells it that the reply is over and that the log-off may go.
std::vector<SHostAction> BriefingDialogue(const std::string& reply)
{
    return CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
           std::vector<SHostAction>{{SHostAction::Send, reply}} + CFakeDuatsHost::CommandPrompt() +
           CFakeDuatsHost::LogOff();
}

TEST_F(ProcessCommandsTest, BriefingLogsOnSendsItsCommandCapturesTheReplyAndLogsOff)
{
    CFakeDuatsHost host(BriefingDialogue(kReply));
    auto session = Connect(host.Port());
    session->BuildBriefingScript();
    // Building the script already sets the status, before the first tick has touched the
    // connection.
    EXPECT_EQ(session->GetStatusText(), "Connecting");

    ASSERT_TRUE(RunSession(*session));
    EXPECT_FALSE(session->IsAborted());
    EXPECT_EQ(session->GetStatusText(), "Completed");
    // One entry for each line the host received. The empty string is the bare line that answers
    // the request to press RETURN.
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"540732CODE1", "PASSWD", "", "#ABBL\\KSEA\\E\\", "#BYE\\Y"}));

    // The briefing file is named by the session's start, in UTC.
    EXPECT_EQ(session->GetBriefingFile(), m_dataFolder + "WeatherBriefings\\20260304050607.txt");
    ASSERT_TRUE(session->SaveCapture());
    // GetBriefingFile() spells the path with a backslash, yet the file is found in a real
    // WeatherBriefings folder, so saving has to turn the separator into the platform's own.
    const std::string briefing = ReadText(m_scratch / "data" / "WeatherBriefings" / "20260304050607.txt");
    // A line feed is kept as CR LF; the host's own carriage returns are not.
    EXPECT_NE(briefing.find("\r\nMETAR KSEA 041853Z 18010KT 10SM FEW040 08/03 A3002\r\n"), std::string::npos) << briefing;
    EXPECT_EQ(briefing.find("\r\r"), std::string::npos);
    EXPECT_NE(std::string(session->GetSessionText()).find("METAR KSEA"), std::string::npos);
}

// TCP may cut a prompt anywhere. Here "last name:" arrives as "las" and "t name:", so a match is
// possible only if unmatched bytes are kept from one read to the next.
TEST_F(ProcessCommandsTest, PromptSplitAcrossTwoReadsMatchesOnTheSecond)
{
    CFakeDuatsHost host({{SHostAction::Send, "Enter access code or las"},
                         {SHostAction::Hold, ""},
                         {SHostAction::Send, "t name:"},
                         {SHostAction::Expect, ""}});
    auto session = Connect(host.Port());
    session->BuildBriefingScript();

    // "Enter access code or las" is 24 characters, so this waits until the whole first part is in
    // the buffer. The extra tick after it shows that half a prompt does not advance the script.
    ASSERT_TRUE(TickUntil(*session, [&] { return session->GetReceivedCount() == 24; }));
    session->ProcessInput();
    EXPECT_EQ(session->GetCurrentStep(), 0);

    host.Release();
    ASSERT_TRUE(TickUntil(*session, [&] { return session->GetCurrentStep() == 1; }));
    EXPECT_EQ(session->GetStatusText(), "Sending Access Code");
    // The prompt ended the received text, so the match uses up the buffer completely and nothing
    // is left that the password step could match by mistake.
    EXPECT_EQ(session->GetReceivedCount(), 0);
}

TEST_F(ProcessCommandsTest, AQuestionAfterTextHoldingThePromptsWordsIsStillThePilots)
{
    // The command prompt's words stand inside a line of the briefing that
    // arrives while the host is still sending; a request whose question the
    // pilot answers comes next.
    m_requests.Add(new CQuestionRequest(8, "N123AB"));
    // Holds "quit)", the very text the cancel step waits for. If the step matched here, #CNL would
    // go out too early, and the real prompt behind the briefing could then set off the log-off,
    // which waits for the same text, before the pilot had answered.
    const std::string midLine = "\r\nNOTAM: PILOTS ENTER Y TO ACCEPT (or quit) THE CLOSURE OF RWY 16L\r\n";
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                        std::vector<SHostAction>{{SHostAction::Send, midLine}, {SHostAction::Hold, ""},
                                                 {SHostAction::Send, kReply}} +
                        CFakeDuatsHost::CommandPrompt() +
                        std::vector<SHostAction>{{SHostAction::Send, "\r\nCancel flight plan for N123AB [Y/N]? "},
                                                 {SHostAction::Expect, ""},
                                                 {SHostAction::Send, "\r\nFlight plan N123AB cancelled.\r\n"}} +
                        CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    auto session = Connect(host.Port());
    session->BuildBriefingScript();
    const auto captured = [&](const char* text) {
        return std::string(session->GetCaptureText()).find(text) != std::string::npos;
    };

    ASSERT_TRUE(TickUntil(*session, [&] { return captured("RWY 16L"); }));
    // The host is holding, so these ticks give the session time to act on the words in the middle
    // of the line if it were going to. The order of the lines checked at the end shows what it did
    // with them.
    for (int tick = 0; tick < 5; ++tick)
        session->ProcessInput();
    host.Release();
    ASSERT_TRUE(TickUntil(*session, [&] { return captured("[Y/N]? "); }));
    // More ticks with the question already captured: the session must go on leaving the line to
    // the pilot and not move to its next step.
    for (int tick = 0; tick < 5; ++tick)
        session->ProcessInput();
    ASSERT_TRUE(session->IsInteractive()) << "the question is not the pilot's";
    session->SendText("Y\n");
    ASSERT_TRUE(RunSession(*session));
    EXPECT_FALSE(session->IsAborted());
    // "Y" stands between #CNL and #BYE, so the pilot's answer reached the host and the script then
    // resumed by itself.
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"540732CODE1", "PASSWD", "", "#ABBL\\KSEA\\E\\", "#CNL N123AB",
                                                      "Y", "#BYE\\Y"}));
}

TEST_F(ProcessCommandsTest, OptionalStepIsSkippedWhenItsPromptNeverComes)
{
    // Drops the fixture's KSEA request first; otherwise its command would be sent as well and the
    // expected lines would not hold.
    m_requests.DeleteAll();
    m_requests.Add(new COptionalStepRequest(8, "KPAE"));
    CFakeDuatsHost host(BriefingDialogue(kReply));
    auto session = Connect(host.Port());
    session->BuildBriefingScript();

    ASSERT_TRUE(RunSession(*session));
    EXPECT_FALSE(session->IsAborted());
    // The optional step's "Y" is absent and the standard command follows the log-on directly, so
    // skipping a step sends nothing in its place.
    EXPECT_EQ(host.Lines(), (std::vector<std::string>{"540732CODE1", "PASSWD", "", "#ABBL\\KPAE\\E\\", "#BYE\\Y"}));
}

TEST_F(ProcessCommandsTest, RefusedConnectionEndsTheSessionAtOnceWithTheReason)
{
    // A port that was just free: nothing listens there.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so bind lets the system choose a free one and getsockname reads back
    // which it was. Closing the socket leaves that port without a listener.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t size = sizeof(address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size);
    close(probe);

    auto session = Connect(ntohs(address.sin_port));
    session->BuildBriefingScript();
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(RunSession(*session, std::chrono::seconds(2)));
    // A refusal is reported by the system at once, so the session must end on the error itself and
    // not sit out a prompt timeout.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(session->IsAborted());
    // rfind with position 0 tests only the start of the text. 111 is ECONNREFUSED on Linux, so
    // this expectation is tied to that platform.
    EXPECT_EQ(session->GetStatusText().rfind("Error in Connection: 111", 0), 0u) << session->GetStatusText();
    EXPECT_NE(ReadText(m_scratch / "debug.log").find("Error in Connection"), std::string::npos);
}

TEST_F(ProcessCommandsTest, AccessCodeAndPasswordNeverReachTheBriefingTheLogOrTheStatus)
{
    // Declared before the session so that it is installed when the first status is posted and is
    // destroyed after the session.
    CRecordingApp app;
    // A host that echoes what is typed, the password included.
    CFakeDuatsHost host(std::vector<SHostAction>{{SHostAction::Send, "Enter access code or last name:"},
                         {SHostAction::Expect, ""},
                         {SHostAction::Send, "540732SECRETCODE\r\nEnter password:"},
                         {SHostAction::Expect, ""},
                         {SHostAction::Send, "hunter22\r\nAccess code SECRETCODE accepted. Press RETURN"},
                         {SHostAction::Expect, ""}} +
                        CFakeDuatsHost::CommandPrompt() + std::vector<SHostAction>{{SHostAction::Send, kReply}} +
                        CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    auto session = Connect(host.Port(), "SECRETCODE", "hunter22");
    session->BuildBriefingScript();
    ASSERT_TRUE(RunSession(*session));
    ASSERT_TRUE(session->SaveCapture());
    // Proves that the secret really went over the line; without this, the searches below would
    // also pass for a session that never sent it.
    ASSERT_EQ(host.Lines().at(0), "540732SECRETCODE");

    std::vector<std::string> texts = {ReadText(m_scratch / "data" / "WeatherBriefings" / "20260304050607.txt"),
                                      session->GetCaptureText(), session->GetSessionText(),
                                      ReadText(m_scratch / "debug.log")};
    for (UINT message : {WM_APP_DUATS_STATUS, WM_APP_DUATS_BYTES}) {
        for (const auto& post : app.Posts(message))
            texts.push_back(reinterpret_cast<const char*>(post.wParam));
    }
    for (const std::string& text : texts) {
        EXPECT_EQ(text.find("SECRETCODE"), std::string::npos) << text;
        EXPECT_EQ(text.find("hunter22"), std::string::npos) << text;
    }
    // SECRETCODE has ten letters and is replaced by ten asterisks, while the words around it stay.
    // The check also shows that the echoed line was captured and masked, not simply lost.
    EXPECT_NE(texts[0].find("Access code ********** accepted"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("METAR KSEA"), std::string::npos);
}

// Posted texts are read by the application later, possibly after the session has ended, so they
// may not point into the session's own memory.
TEST_F(ProcessCommandsTest, PostedStatusTextsOutliveTheSession)
{
    CRecordingApp app;
    auto session = std::make_unique<CProcessCommands>(
        std::make_unique<CChunkedConnection>(std::deque<std::string>{"Enter access code or last name:"}, false),
        m_dataFolder, &m_requests, "CODE1", "PASSWD", "540732",
                                                      FixedClock());
    session->BuildBriefingScript();
    // The first tick posts "Connecting"; once the access code prompt has been matched, the status
    // moves to "Sending Access Code". No more than these two status posts may appear.
    session->ProcessInput();
    session->ProcessInput();
    session.reset();

    const auto status = app.Posts(WM_APP_DUATS_STATUS);
    const auto bytes = app.Posts(WM_APP_DUATS_BYTES);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(*reinterpret_cast<const std::string*>(status[0].wParam), "Connecting");
    EXPECT_EQ(*reinterpret_cast<const std::string*>(status[1].wParam), "Sending Access Code");
    ASSERT_FALSE(bytes.empty());
    // "Enter access code or last name:" is 31 characters, all delivered in one chunk.
    EXPECT_EQ(*reinterpret_cast<const std::string*>(bytes[0].wParam), "Received 31 Bytes");
}

TEST_F(ProcessCommandsTest, HostThatNeverPromptsCannotOverrunTheBuffers)
{
    std::deque<std::string> chunks;
    // Twenty lines of 60,001 characters, each filled with a letter of its own from 'a' to 't',
    // make about 1.2 million characters without a prompt. The letter shows which line a surviving
    // piece came from.
    for (int i = 0; i < 20; ++i)
        chunks.push_back(std::string(60000, static_cast<char>('a' + i)) + "\n");
    chunks.push_back("the newest line");
    CProcessCommands session(std::make_unique<CChunkedConnection>(chunks, false), m_dataFolder, &m_requests,
                             "CODE1", "PASSWD", "540732", FixedClock());
    session.BuildBriefingScript();
    for (int tick = 0; tick < 30; ++tick)
        session.ProcessInput();

    // The limit is strict for both buffers: each must stay below kBufferSize however much arrives.
    EXPECT_LT(static_cast<size_t>(session.GetCaptureLength()), CProcessCommands::kBufferSize);
    EXPECT_LT(static_cast<size_t>(session.GetReceivedCount()), CProcessCommands::kBufferSize);
    const std::string capture = session.GetCaptureText();
    EXPECT_EQ(capture.substr(capture.size() - 15), "the newest line");
    // "the newest line" has no 'a' in it, so finding one could only mean that text from the first
    // chunk survived.
    EXPECT_EQ(capture.find('a'), std::string::npos) << "the oldest text goes first";
    const std::string log = ReadText(m_scratch / "debug.log");
    // The captured text and the received bytes overflow separately, and each leaves its own
    // message in the log.
    EXPECT_NE(log.find("oldest text is dropped"), std::string::npos) << log;
    EXPECT_NE(log.find("oldest bytes are dropped"), std::string::npos) << log;
}

// A host that sends more than the receive buffer holds before its next
// prompt: a briefing still reaches the weather import from its first line,
// and a chart that lost its start is not kept, and the pilot is told.
TEST_F(ProcessCommandsTest, MoreThanTheBufferBeforeAPromptLosesNoBriefingAndKeepsNoCutChart)
{
    // The heading and the KSEA report come first, so they are what would be lost if the session
    // text were taken from the receive buffer after its oldest bytes had been dropped.
    std::string briefing = "\r\n***  Surface Observations\r\nMETAR KSEA 041853Z 18010KT 10SM FEW040 08/03 A3002\r\n";
    while (briefing.size() < CProcessCommands::kBufferSize + 200000)
        briefing += "METAR KBFI 041853Z 17008KT 10SM SCT050 09/02 A3001\r\n";
    // The whole briefing is a single chunk longer than the buffer, with the prompts of a normal
    // session around it.
    std::deque<std::string> chunks = {"last name:", "password:", "RETURN", "quit)", briefing, "quit)",
                                      "end DUAT session"};
    CProcessCommands session(std::make_unique<CChunkedConnection>(chunks, false), m_dataFolder, &m_requests,
                             "CODE1", "PASSWD", "540732", FixedClock());
    session.BuildBriefingScript();
    bool done = false;
    for (int tick = 0; tick < 20 && !done; ++tick)
        done = session.ProcessInput();
    EXPECT_TRUE(done);
    ASSERT_NE(session.GetSessionText(), nullptr);
    const std::string text = session.GetSessionText();
    EXPECT_NE(text.find("***  Surface Observations\r\nMETAR KSEA"), std::string::npos);
    // The session text may hold more than the briefing, such as the prompts, but never less.
    EXPECT_GE(text.size(), briefing.size());
    EXPECT_TRUE(session.GetFailures().empty());

    const std::string chartFile = m_dataFolder + "WeatherCharts\\sfc00";
    // The folder is made beforehand, so that a missing chart file means the chart was refused and
    // not that there was nowhere to write it.
    std::filesystem::create_directories(m_scratch / "data" / "WeatherCharts");
    m_requests.DeleteAll();
    m_requests.Add(new CChartRequest(chartFile));
    // Starts like a PNG file, so the session has a picture it could recognise; the length alone is
    // what rules it out.
    const std::string picture = "\x89PNG\r\n" + std::string(CProcessCommands::kBufferSize + 100000, 'p');
    // The marker read alone, and with the chart in the same read.
    for (const auto& marked : {std::deque<std::string>{"%P", picture}, std::deque<std::string>{"%P" + picture}}) {
        // Clears what an earlier pass may have left, so each pass is judged on its own result.
        std::filesystem::remove(m_scratch / "data" / "WeatherCharts" / "sfc00.PNG");
        chunks = {"last name:", "password:", "RETURN", "quit)"};
        chunks.insert(chunks.end(), marked.begin(), marked.end());
        chunks.insert(chunks.end(), {"quit)", "end DUAT session"});
        CProcessCommands charts(std::make_unique<CChunkedConnection>(chunks, false), m_dataFolder, &m_requests,
                                "CODE1", "PASSWD", "540732", FixedClock());
        charts.BuildBriefingScript();
        done = false;
        for (int tick = 0; tick < 20 && !done; ++tick)
            done = charts.ProcessInput();
        EXPECT_TRUE(done);
        EXPECT_FALSE(std::filesystem::exists(m_scratch / "data" / "WeatherCharts" / "sfc00.PNG"));
        // Exactly one failure, and the session still runs to its end: a chart that is too large
        // costs the pilot that chart, not the rest of the session.
        EXPECT_EQ(charts.GetFailures(),
                  std::vector<std::string>{
                      "Surface analysis: the chart is larger than the session can take and was not kept"});
    }
}

TEST_F(ProcessCommandsTest, CaptureKeepsPrintableTextAndHonoursBackspaces)
{
    // The first backspace finds an empty capture and must do nothing; the second removes the B.
    // The tab, the byte 0x80 and the zero byte are dropped, which leaves "ACD", CR LF and "E". The
    // zero byte is added separately, since the rest is built from a literal; were it kept, reading
    // the capture as a C string would stop before the E.
    std::deque<std::string> chunks = {std::string("\bAB\bC\tD\r\n\x80", 10) + std::string(1, '\0') + "E"};
    CProcessCommands session(std::make_unique<CChunkedConnection>(chunks, false), m_dataFolder, &m_requests,
                             "CODE1", "PASSWD", "540732", FixedClock());
    session.BuildBriefingScript();
    session.ProcessInput();
    EXPECT_EQ(std::string(session.GetCaptureText()), "ACD\r\nE");
}

// The second argument of CChunkedConnection marks the line as a modem. No "end DUAT session" is
// among the chunks, so the script has to finish on sending #BYE.
TEST_F(ProcessCommandsTest, OverAModemTheScriptIsDoneOnceTheLogOffIsSent)
{
    std::deque<std::string> chunks = {"last name:", "password:", "RETURN", "quit)", "quit) quit"};
    auto line = std::make_unique<CChunkedConnection>(chunks, true);
    // Ownership moves into the session below, so this reference is how the test still reads what
    // was sent; it is valid only while the session lives.
    const CChunkedConnection& modem = *line;
    CProcessCommands session(std::move(line), m_dataFolder, &m_requests, "CODE1", "PASSWD", "540732", FixedClock());
    session.BuildBriefingScript();
    bool done = false;
    for (int tick = 0; tick < 5; ++tick)
        done = session.ProcessInput();
    EXPECT_TRUE(done);
    EXPECT_EQ(modem.GetSent(), "540732CODE1\nPASSWD\n\n#ABBL\\KSEA\\E\\\n#BYE\\Y\n");
    // The text after the matched prompt waits for the next match.
    EXPECT_EQ(session.GetReceivedCount(), 5);
}

TEST_F(ProcessCommandsTest, InteractiveSessionHandsTheLineToThePilotAfterLogOn)
{
    auto line = std::make_unique<CChunkedConnection>(
        std::deque<std::string>{"last name:", "password:", "Press RETURN", "Enter command (or quit)", "end DUAT session"},
        false);
    const CChunkedConnection& host = *line;
    // An interactive session gets no request list, so nothing but the log-on is scripted.
    CProcessCommands session(std::move(line), m_dataFolder, nullptr, "CODE1", "PASSWD", "540732", FixedClock());
    session.BuildInteractiveScript();
    // One tick for each log-on prompt: name, password and RETURN. After the third the script has
    // nothing more to send.
    for (int tick = 0; tick < 3; ++tick)
        EXPECT_FALSE(session.ProcessInput());
    EXPECT_TRUE(session.IsInteractive());
    session.SendText("#");
    EXPECT_FALSE(session.ProcessInput());
    // The fourth tick reads the command prompt, which must not end a session the pilot controls;
    // the fifth reads the host's closing line, which does.
    EXPECT_TRUE(session.ProcessInput());
    EXPECT_EQ(host.GetSent(), "540732CODE1\nPASSWD\n\n#\n");
}

} // namespace
