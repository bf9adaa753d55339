#include "Internet.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "ServerBase.h"
#include "TestHttpServer.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST_F(ConnectivityProbe, ServerBaseComesFromTheProfile)
{
    const std::filesystem::path folder = MakeScratchFolder("qz-serverbase");
    const std::filesystem::path path = folder / "QzEngine.ini";
    struct Case { const char* stored; std::string want; };
    const Case cases[] = {
        {"https://scripts.example.com/qz", "https://scripts.example.com/qz/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"", kServerBaseUnset},
        {"http://", kServerBaseUnset},
        {"ftp://scripts.example.com/", kServerBaseUnset},
        {"file:///etc/", kServerBaseUnset},
    };
    CRegistryProfile profile(path.string());
    for (const Case& c : cases) {
        ASSERT_TRUE(profile.WriteProfileString("Settings", "ServerBase", c.stored));
        LoadServerBase(profile);
        EXPECT_EQ(theServerBase, c.want) << c.stored;
    }
    RemoveScratchFolder(folder);
}

} // namespace
