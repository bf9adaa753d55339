#include "Internet.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "ServerBase.h"
#include "TestHttpServer.h"
#include "Token.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class ConnectivityProbe : public ::testing::Test {
protected:
    void TearDown() override { theServerBase = m_saved; }

private:
    std::string m_saved = theServerBase;
};

TEST_F(ConnectivityProbe, ReachableOnlyOnAFirstLineOfExactlyOkUnderASuccessStatus)
{
    struct Case { int status; const char* body; int want; };
    const Case cases[] = {
        {200, "OK", 1},
        {200, "OK\r\nx", 1},
        {200, "OK\nsecond line", 1},
        {200, "ok", 0},
        {200, "OK ", 0},
        {200, " OK", 0},
        {200, "OKAY", 0},
        {200, "", 0},
        {200, "\r\nOK", 0},
        {500, "OK\r\nInternal error", 0},
        {404, "OK", 0},
    };
    CTestHttpServer server;
    theServerBase = server.BaseUrl() + "scripts/";
    for (const Case& c : cases) {
        server.SetResponse("/scripts/getok.php", c.status, c.body);
        EXPECT_EQ(CInternet::CheckConnection(), c.want) << c.status << " \"" << c.body << '"';
    }
    EXPECT_EQ(server.RequestCount("/scripts/getok.php"), static_cast<int>(std::size(cases)));
}

TEST_F(ConnectivityProbe, NoServerOrNoAddressIsUnreachable)
{
    {
        CTestHttpServer gone;
        theServerBase = gone.BaseUrl();
    }
    EXPECT_EQ(CInternet::CheckConnection(), 0);

    theServerBase = kServerBaseUnset;
    EXPECT_FALSE(IsServerBaseSet());
    EXPECT_EQ(CInternet::CheckConnection(), 0);
}

// The account form, the catalogue and the software offer come from this
// address, so a plain channel is refused, said in the text log and in the
// reason the program gives for contacting no server.
TEST_F(ConnectivityProbe, ServerBaseComesFromTheProfileOnlyOverAPrivateChannel)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-serverbase");
    const std::filesystem::path path = folder / "QzEngine.ini";
    const std::string log = (folder / "QzLog.txt").string();
    SetDebugLogPath(log);
    struct Case { const char* stored; std::string want; bool refused = false; };
    const Case cases[] = {
        {"https://scripts.example.com/qz", "https://scripts.example.com/qz/"},
        {"HTTPS://scripts.example.com/", "HTTPS://scripts.example.com/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"http://[::1]:8080/qz", "http://[::1]:8080/qz/"},
        {"http://scripts.example.com/qz/", kServerBaseUnset, true},
        {"http://localhost:8080/", kServerBaseUnset, true},
        {"http://127.0.0.1.example.com/", kServerBaseUnset, true},
        {"http://127.0.0.1@scripts.example.com/", kServerBaseUnset, true},
        {"", kServerBaseUnset},
        {"http://", kServerBaseUnset},
        {"ftp://scripts.example.com/", kServerBaseUnset},
        {"file:///etc/", kServerBaseUnset},
    };
    CRegistryProfile profile(path.string());
    for (const Case& c : cases) {
        std::filesystem::remove(log);
        ASSERT_TRUE(profile.WriteProfileString("Settings", "ServerBase", c.stored));
        LoadServerBase(profile);
        EXPECT_EQ(theServerBase, c.want) << c.stored;
        const std::string reason = ServerBaseUnsetText();
        std::ifstream logFile(log);
        const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
        if (c.refused) {
            EXPECT_NE(reason.find(std::string(c.stored) + ", is not used: the maker's server is reached only over https"),
                      std::string::npos) << reason;
            EXPECT_NE(logged.find(reason), std::string::npos) << c.stored << ": " << logged;
        } else {
            EXPECT_EQ(reason, "no server address is set in the program's settings") << c.stored;
            EXPECT_EQ(logged, "") << c.stored;
        }
    }
    SetDebugLogPath("");
    RemoveScratchFolder(folder);
}

} // namespace
