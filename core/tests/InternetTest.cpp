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
// address, so a plain channel is refused, and so is one holding a user name
// or password; why is said in the text log and in the reason the program
// gives for contacting no server, a password never. Blanks around the
// address are no part of it.
TEST_F(ConnectivityProbe, ServerBaseComesFromTheProfileOnlyOverAPrivateChannel)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-serverbase");
    const std::filesystem::path path = folder / "QzEngine.ini";
    const std::string log = (folder / "QzLog.txt").string();
    SetDebugLogPath(log);
    const std::string https = "the maker's server is reached only over https";
    const std::string notWeb = "it is not a web address (https://...)";
    struct Case { const char* stored; std::string want; std::string told = {}; };
    const Case cases[] = {
        {"https://scripts.example.com/qz", "https://scripts.example.com/qz/"},
        {" https://scripts.example.com/qz \t", "https://scripts.example.com/qz/"},
        {"HTTPS://scripts.example.com/", "HTTPS://scripts.example.com/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"http://[::1]:8080/qz", "http://[::1]:8080/qz/"},
        {"http://scripts.example.com/qz/", kServerBaseUnset, "http://scripts.example.com/qz/, is not used: " + https},
        {" http://localhost:8080/", kServerBaseUnset, "http://localhost:8080/, is not used: " + https},
        {"http://127.0.0.1.example.com/", kServerBaseUnset, "http://127.0.0.1.example.com/, is not used: " + https},
        {"http://127.0.0.1@scripts.example.com/", kServerBaseUnset,
         "http://...@scripts.example.com/, is not used: " + https},
        {"https://ann:secret@scripts.example.com/qz", kServerBaseUnset,
         "https://...@scripts.example.com/qz, is not used: a server address may not hold a user name or password"},
        {"http://ann:secret@127.0.0.1:8080/", kServerBaseUnset,
         "http://...@127.0.0.1:8080/, is not used: a server address may not hold a user name or password"},
        {"", kServerBaseUnset},
        {" ", kServerBaseUnset},
        {"http://", kServerBaseUnset, "http://, is not used: " + notWeb},
        {"ftp://scripts.example.com/", kServerBaseUnset, "ftp://scripts.example.com/, is not used: " + notWeb},
        {"file:///etc/", kServerBaseUnset, "file:///etc/, is not used: " + notWeb},
    };
    CRegistryProfile profile(path.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.stored + "\"");
        std::filesystem::remove(log);
        ASSERT_TRUE(profile.WriteProfileString("Settings", "ServerBase", c.stored));
        LoadServerBase(profile);
        EXPECT_EQ(theServerBase, c.want);
        const std::string reason = ServerBaseUnsetText();
        std::ifstream logFile(log);
        const std::string logged((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
        if (c.told.empty()) {
            EXPECT_EQ(reason, "no server address is set in the program's settings");
            EXPECT_EQ(logged, "");
        } else {
            EXPECT_EQ(reason, "the server address in the program's settings, " + c.told);
            EXPECT_NE(logged.find(reason), std::string::npos) << logged;
            EXPECT_EQ(logged.find("secret"), std::string::npos) << logged;
        }
    }
    SetDebugLogPath("");
    RemoveScratchFolder(folder);
}

} // namespace
