// The main view's DUATS session on its timer: a session whose step has not
// moved for 45 seconds is cancelled, unless the pilot has the line; the
// requests the session could not send are shown to the pilot.

#include "CoreList.h"
#include "DFileFlightPlan.h"
#include "DuatsConnection.h"
#include "DuatsSessionDriver.h"
#include "DuatsUiFixture.h"
#include "ProcessCommands.h"

namespace {

// A host that never says a word.
class CSilentConnection : public IDuatsConnection {
public:
    int ReadBytes(char*, int) override { return 0; }
    void WriteBytes(const char*, int) override {}
    std::string GetFailure() override { return {}; }
    bool DoublesByte255() const override { return false; }
    bool IsModem() const override { return false; }
};

class DuatsSessionDriverTest : public DuatsUiTest {
protected:
    std::unique_ptr<CProcessCommands> SilentSession()
    {
        auto session = std::make_unique<CProcessCommands>(std::make_unique<CSilentConnection>(), m_dataFolder,
                                                          nullptr, "12345678", "secret", "", [this] { return m_now; });
        session->SetQuiet(true);
        return session;
    }

    CDuatsSessionDriver::SHooks Hooks()
    {
        return {[this](bool running) { m_running.push_back(running); }, {},
                [this](CProcessCommands& session) { m_endedAborted = session.IsAborted(); }};
    }

    std::time_t m_now = kFixedNow;
    std::vector<bool> m_running;
    bool m_endedAborted = false;
};

TEST_F(DuatsSessionDriverTest, AStalledSessionIsCancelledAfter45Seconds)
{
    CDuatsSessionDriver driver(Hooks(), [this] { return m_now; });
    auto session = SilentSession();
    session->BuildBriefingScript();
    driver.Start(std::move(session), false);
    driver.Tick();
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

TEST_F(DuatsSessionDriverTest, AnInteractiveSessionWaitsOnThePilot)
{
    CDuatsSessionDriver driver(Hooks(), [this] { return m_now; });
    auto session = SilentSession();
    session->BuildInteractiveScript();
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
    requests->Add(new CDFileFlightPlan);
    auto session = std::make_unique<CProcessCommands>(std::make_unique<CSilentConnection>(), m_dataFolder, requests,
                                                      "12345678", "secret", "", [this] { return m_now; });
    session->SetQuiet(true);
    session->BuildBriefingScript();
    driver.Start(std::move(session), true);
    driver.Cancel();
    driver.Tick();
    ASSERT_FALSE(driver.IsRunning());
    ASSERT_EQ(m_pBox->Shown().size(), 1u);
    EXPECT_NE(m_pBox->Shown()[0].text.find("File Flight Plan: "), std::string::npos) << m_pBox->Shown()[0].text;
}

} // namespace
