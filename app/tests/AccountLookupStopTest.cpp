// The start-up account look-up against a loopback server that never answers:
// stopping it at the program's end ends its thread at once, whether it waits
// on the connection probe or on the look-up itself.

#include "AccountLookup.h"
#include "AppTestSupport.h"
#include "ServerBase.h"
#include "TestHttpServer.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class AccountLookupStop : public AppFolderTest {
protected:
    void TearDown() override
    {
        theServerBase = kServerBaseUnset;
        AppFolderTest::TearDown();
    }
};

} // namespace

TEST_F(AccountLookupStop, StoppingEndsALookUpThatASilentServerKeepsWaiting)
{
    const std::string accountPath = (m_folder / CUserInfo::kFileName).string();
    CUserInfo saved;
    saved.m_strEmail = "bob@example.com";
    saved.m_strPassword = "secret";
    ASSERT_TRUE(saved.Save(accountPath));
    STestHttpResponse silent;
    silent.stall = true;
    for (const char* silentScript : {"/getok.php", "/auregister.php"}) {
        CTestHttpServer server;
        server.SetResponse("/getok.php", 200, "OK\r\n");
        server.SetResponse(silentScript, silent);
        theServerBase = server.BaseUrl();
        SAccountLookupRun run = StartAccountLookup(
            [accountPath](const std::atomic<bool>& stop) { return LookUpSavedAccount(accountPath, stop); });
        ASSERT_NE(run.thread, nullptr);
        for (int i = 0; i < 500 && server.RequestCount(silentScript) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(server.RequestCount(silentScript), 1) << silentScript;
        // The bound only guards the test: the request's own time-outs are far longer.
        EXPECT_TRUE(StopAccountLookup(run, std::chrono::seconds(5))) << silentScript;
        EXPECT_EQ(run.thread, nullptr) << silentScript;
    }
}
