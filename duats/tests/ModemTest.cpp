/*
 * Runs the modem connection against a pseudo-terminal instead of a real device. A scripted modem
 * on its own thread reads commands from the master side, while the connection opens the slave side
 * by its path. Most tests dial first, which goes on in the background and is followed by polling,
 * and some then hand the connected or failed connection to a session and tick that. The modem
 * records each line it reads, so a test can check both what was sent and how the session ended.
 */
#include "CoreList.h"
#include "DuatsTestSupport.h"
#include "TapiConnection.h"
#include "TestRequest.h"

#include <cerrno>
#include <chrono>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

// A modem on a pseudo-terminal: it answers ATZ with OK and a dial with the
// answer given (an empty answer hangs the line up), then, once connected, plays the host's lines in turn, each
// after the client's previous line; an empty host line hangs the line up.
class CPtyModem {
public:
    CPtyModem(std::string dialAnswer, std::vector<std::string> hostTexts)
        : m_dialAnswer(std::move(dialAnswer)), m_hostTexts(std::move(hostTexts))
    {
        // Raw mode turns off echo and the translation of line ends. With echo on, the modem's own
        // answers would come back to it as commands.
        termios raw{};
        cfmakeraw(&raw);
        char name[256] = {};
        // The slave stays open here for the modem's whole life, so the master doesn't see a
        // hang-up before the client opens the path or after it closes it.
        openpty(&m_master, &m_slave, name, &raw, nullptr);
        m_path = name;
        m_thread = std::thread([this] { Serve(); });
    }
    ~CPtyModem()
    {
        m_bStop = true;
        // The thread is joined before the descriptors are closed, since it reads and writes the
        // master until it ends.
        m_thread.join();
        close(m_master);
        close(m_slave);
    }
    const std::string& Path() const { return m_path; }
    std::vector<std::string> Commands() const
    {
        std::lock_guard lock(m_mutex);
        return m_commands;
    }

private:
    // Takes one line from the buffer, waiting for more bytes as needed; false means that the modem
    // is being destroyed. Each CR or LF ends a line by itself, so a command counts once when it
    // ends in one of them. Lines already buffered are still handed out after the stop.
    bool ReadLine(std::string& line)
    {
        for (;;) {
            const size_t end = m_pending.find_first_of("\r\n");
            if (end != std::string::npos) {
                line = m_pending.substr(0, end);
                m_pending.erase(0, end + 1);
                return true;
            }
            pollfd ready{m_master, POLLIN, 0};
            if (m_bStop)
                return false;
            // The short wait bounds how long the destructor's join can take: the stop flag is
            // looked at again after at most about 20 ms.
            if (poll(&ready, 1, 20) <= 0)
                continue;
            char bytes[256];
            const ssize_t got = read(m_master, bytes, sizeof(bytes));
            if (got > 0)
                m_pending.append(bytes, static_cast<size_t>(got));
        }
    }
    void Write(const std::string& text) const { (void)!write(m_master, text.data(), text.size()); }
    void HangUp()
    {
        close(m_master);
        // Marks the master as closed, so that the destructor can't close a descriptor number which
        // has since been given to something else.
        m_master = -1;
    }
    // Runs in two stages: modem commands until a dial, then the host's texts. With the answer
    // "CONNECT 33600" and two texts, the record holds the reset, the dial and one line for each
    // text answered.
    void Serve()
    {
        std::string line;
        while (ReadLine(line)) {
            {
                std::lock_guard lock(m_mutex);
                m_commands.push_back(line);
            }
            if (line == "ATZ") {
                // The command is echoed before the OK, so the client has to read past its own text
                // to find the answer.
                Write("ATZ\r\r\nOK\r\n");
            } else if (line.rfind("ATDT", 0) == 0 && m_dialAnswer.empty()) {
                HangUp();
                return;
            } else if (line.rfind("ATDT", 0) == 0) {
                Write("\r\n" + m_dialAnswer + "\r\n");
                // Any answer ends the command stage, a refusal too. After "BUSY" with no host
                // texts the thread simply finishes, leaving the line open.
                break;
            }
        }
        for (const std::string& text : m_hostTexts) {
            if (text.empty()) {
                HangUp();
                return;
            }
            Write(text);
            if (!ReadLine(line))
                return;
            std::lock_guard lock(m_mutex);
            m_commands.push_back(line);
        }
    }

    int m_master = -1;
    int m_slave = -1;
    std::string m_path;
    std::string m_dialAnswer;
    std::vector<std::string> m_hostTexts;
    std::string m_pending;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_commands;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

// Follows the dial until the call is made or has failed, as a session's
// ticks do; true when connected.
bool Dial(CTapiConnection& connection, const std::string& device, const std::string& number,
          std::chrono::milliseconds carrierWait = std::chrono::seconds(5))
{
    if (!connection.ConnectDataModem(device, number, carrierWait))
        return false;
    // The wait covers the modem's answer to a command as well as the carrier, so the connection's
    // own time limits can run out and leave their reason before this one ends the loop.
    const auto deadline = std::chrono::steady_clock::now() + carrierWait + CTapiConnection::kCommandWait;
    while (connection.GetFailure().empty() && !connection.IsConnected() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return connection.IsConnected();
}

TEST(ModemTest, DiallingLeavesTheCallerFreeWhileTheModemIsSilent)
{
    termios raw{};
    cfmakeraw(&raw);
    int master = -1;
    int slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, &raw, nullptr), 0);
    CTapiConnection connection;
    // The session is made on the window's thread: the dial must not hold it.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(connection.ConnectDataModem(name, "5551212", std::chrono::seconds(5)));
    // The call may wait five seconds for a carrier, so returning within half a second shows that
    // the waiting is done elsewhere.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_FALSE(connection.IsConnected());
    EXPECT_EQ(connection.GetFailure(), "");
    char buffer[16];
    // While the dial is under way a read gives 0 bytes, and GetFailure stays empty: neither
    // connected nor failed is a state of its own.
    EXPECT_EQ(connection.ReadBytes(buffer, sizeof(buffer)), 0);
    while (connection.GetFailure().empty() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(connection.GetFailure(), std::string("The modem on ") + name + " does not answer (silent)");
    close(master);
    close(slave);
}

TEST(ModemTest, BusyLineHangsUpCleanlyAndEndsTheSessionAtOnce)
{
    CPtyModem modem("BUSY", {});
    auto connection = std::make_unique<CTapiConnection>();
    EXPECT_FALSE(Dial(*connection, modem.Path(), "1-800-767-9989"));
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_EQ(connection->GetFailure(), "The DUATS call failed: BUSY");
    char buffer[16];
    EXPECT_EQ(connection->ReadBytes(buffer, sizeof(buffer)), 0);
    connection->WriteBytes("lost", 4);
    // The dashes of the number go to the modem as they were given.
    EXPECT_EQ(modem.Commands(), (std::vector<std::string>{"ATZ", "ATDT1-800-767-9989"}));

    const auto scratch = MakeScratchFolder("duats");
    CProcessCommands session(std::move(connection), MakeDataFolder(scratch), nullptr, "CODE1", "PASSWD", "540732",
                             FixedClock());
    session.BuildInteractiveScript();
    // The failed connection is handed over as it is. The first tick must already abort the session
    // and take over the reason, without waiting for any prompt.
    EXPECT_FALSE(session.ProcessInput());
    EXPECT_TRUE(session.IsAborted());
    EXPECT_EQ(session.GetStatusText(), "The DUATS call failed: BUSY");
    RemoveScratchFolder(scratch);
}

TEST(ModemTest, LineHungUpDuringTheDialEndsTheWaitAtOnce)
{
    CPtyModem modem("", {});
    CTapiConnection connection;
    // What an earlier call left behind must not keep the dialler waiting on a dead line.
    errno = EAGAIN;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Dial(connection, modem.Path(), "5551212"));
    // Two seconds is well below the five that Dial allows for a carrier, so waiting out the time
    // limit would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(connection.GetFailure(), "The DUATS call failed: no carrier in time");
}

TEST(ModemTest, LineDroppedMidSessionEndsItWithTheReason)
{
    // The empty second text hangs up once the client has answered the first prompt, so the line
    // drops after the log-on has begun.
    CPtyModem modem("CONNECT 33600", {"Enter access code or last name:", ""});
    auto connection = std::make_unique<CTapiConnection>();
    ASSERT_TRUE(Dial(*connection, modem.Path(), "18007679989"));
    const auto scratch = MakeScratchFolder("duats");
    CProcessCommands session(std::move(connection), MakeDataFolder(scratch), nullptr, "CODE1", "PASSWD", "540732",
                             FixedClock());
    session.BuildInteractiveScript();
    // Nothing more can come: the pilot learns at once, not after a silence
    // that a pilot's own session never times out on.
    ASSERT_TRUE(RunSession(session, std::chrono::seconds(3)));
    // RunSession also returns true for an abort, so the two endings have to be told apart here.
    EXPECT_TRUE(session.IsAborted());
    EXPECT_EQ(session.GetStatusText(), "The DUATS line dropped");
    RemoveScratchFolder(scratch);
}

TEST(ModemTest, NumbersAModemCannotDialAreRefusedBeforeDialling)
{
    CPtyModem modem("CONNECT", {});
    CTapiConnection connection;
    // This modem would answer CONNECT, so the failure comes from the number itself: the semicolon
    // would let a second command follow the dial. No command may have been sent, not even the
    // reset.
    EXPECT_FALSE(Dial(connection, modem.Path(), "5551212;ATH"));
    EXPECT_NE(connection.GetFailure().find("cannot be dialled"), std::string::npos);
    EXPECT_TRUE(modem.Commands().empty());
}

TEST(ModemTest, BriefingOverTheModemEndsWithItsLogOff)
{
    // The last text holds both the weather reply and the next command prompt, so the line sent
    // after it is the log-off.
    CPtyModem modem("CONNECT 33600", {"Enter access code or last name:", "\r\nEnter password:", "\r\nPress RETURN",
                                      "\r\nEnter command (or quit)",
                                      "\r\nMETAR KSEA 041853Z 18010KT\r\nEnter command (or quit)"});
    auto connection = std::make_unique<CTapiConnection>();
    ASSERT_TRUE(Dial(*connection, modem.Path(), "18007679989"));
    const auto scratch = MakeScratchFolder("duats");
    CCoreList requests;
    requests.Add(new CTestRequest(8, "KSEA"));
    CProcessCommands session(std::move(connection), MakeDataFolder(scratch), &requests, "CODE1", "PASSWD",
                             "540732", FixedClock());
    session.BuildBriefingScript();
    ASSERT_TRUE(RunSession(session));
    EXPECT_FALSE(session.IsAborted());
    EXPECT_EQ(session.GetStatusText(), "Log Off");
    // The session can be done before the modem's thread has read and recorded the last line.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const std::vector<std::string> commands = modem.Commands();
    // The reset and the dial, then one line for each of the five host texts: 2 + 5 = 7. Index 2 is
    // thus the answer to the access code prompt, and index 6 the log-off.
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands[2], "540732CODE1");
    EXPECT_EQ(commands[6], "#BYE\\Y");
    EXPECT_NE(std::string(session.GetCaptureText()).find("METAR KSEA"), std::string::npos);
    requests.DeleteAll();
    RemoveScratchFolder(scratch);
}

} // namespace
