// The software update check against a loopback server: what the reply
// offers, the download with its digest, and the questions asked once.

#include "CheckNewSoftware.h"
#include "ScratchFolder.h"
#include "SoftwareOffer.h"
#include "TestHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

const std::string kInstaller = "#!/bin/sh\necho installing\n";

// Polls every 10 ms for about five seconds at most. The condition is called once more for the
// result, so it must be free of side effects.
template <typename Condition>
bool WaitForCheck(Condition done)
{
    for (int i = 0; i < 500 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

// One loopback server plays both the update script and the download host, while the checker's
// callbacks write into the fixture's members. The checkers are locals of the tests, so they are
// gone before the members their callbacks use.
class CheckNewSoftwareTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        // The digest is taken from a copy of the very bytes the server hands out, so a complete
        // download matches it.
        digest = Sha256OfFile(WriteInstallerCopy());
        // Drops the closing slash of the base address, because an offer line keeps host and path
        // in separate fields.
        origin = server.BaseUrl().substr(0, server.BaseUrl().size() - 1);
        server.SetResponse("/files/QzSetup-1033.run", 200, kInstaller);
    }
    std::string WriteInstallerCopy()
    {
        WriteWholeFile(At("reference"), kInstaller);
        return At("reference");
    }
    // The reply is tied to this exact query. The installed revision, 1032, is given to StartCheck
    // but does not appear in it.
    void Reply(const std::string& line) { server.SetResponse("/updatesoftware.php?softwareid=9&rev=1", 200, line); }
    // Four TAB-separated fields: host, path, revision and digest. The digest is read at the call,
    // so a test can change it before building the line.
    std::string OfferLine(int revision) const
    {
        return origin + "\tfiles/QzSetup-1033.run\t" + std::to_string(revision) + "\t" + digest + "\n";
    }
    // Runs the check and the idle steps a second of timer ticks would.
    void RunUntilSettled(CCheckNewSoftware& checker)
    {
        // The answer is read when a question comes, so a test must set it before the run.
        checker.SetAsk([this](const std::string& question) {
            questions.push_back(question);
            return answer;
        });
        checker.SetLaunch([this](const std::string& path) {
            launched.push_back(path);
            return true;
        });
        checker.SetOnUpdateReady([this] { ++updateReady; });
        checker.StartCheck(9, 1032);
        // A failed ASSERT leaves this helper only, and the test goes on with its own checks.
        ASSERT_TRUE(WaitForCheck([&] { return checker.IsCheckFinished(); }));
        // Several passes are needed: one may ask about the download, and a later one announces the
        // file once it has arrived. The spare passes would also expose a question asked twice. The
        // result of the wait is ignored, so a test that depends on the download's end has to check
        // for it.
        for (int tick = 0; tick < 3; ++tick) {
            checker.OfferInstall();
            WaitForCheck([&] { return checker.IsCheckFinished(); });
        }
    }

    CTestHttpServer server;
    std::string origin;
    std::string digest;
    bool answer = true;
    std::vector<std::string> questions;
    std::vector<std::string> launched;
    int updateReady = 0;
};

} // namespace

TEST(SoftwareOfferTest, OnlyANewerInstallerOnTheConfiguredServerWithADigestIsOffered)
{
    const std::string sha(64, 'a');
    // The first row is the acceptable offer and the others each show a ground for refusal. "host
    // prefix" starts with the right host text but goes on, so comparing beginnings alone would let
    // it through. In "plain http server" the offer and the configured base agree, which leaves the
    // scheme as the reason.
    const struct {
        const char* name;
        std::string line;
        bool offered;
        std::string serverBase = "https://up.example.com/";
    } rows[] = {
        {"newer", "https://up.example.com\tdl/Setup.run\t1033\t" + sha, true},
        {"same revision", "https://up.example.com\tdl/Setup.run\t1032\t" + sha, false},
        {"two fields", "https://up.example.com\tdl/Setup.run", false},
        {"other host", "https://evil.example.net\tdl/Setup.run\t1033\t" + sha, false},
        {"host prefix", "https://up.example.com.evil.net\tdl/Setup.run\t1033\t" + sha, false},
        {"plain http", "http://up.example.com\tdl/Setup.run\t1033\t" + sha, false},
        {"plain http server", "http://up.example.com\tdl/Setup.run\t1033\t" + sha, false, "http://up.example.com/"},
        {"no digest", "https://up.example.com\tdl/Setup.run\t1033", false},
        {"short name", "https://up.example.com\tdl/a.sh\t1033\t" + sha, false},
        {"climbs out", "https://up.example.com\tdl/../../x/Setup.run\t1033\t" + sha, false},
    };
    for (const auto& row : rows) {
        SSoftwareOffer offer;
        // 1032 is the installed revision, so 1033 is newer and an equal number offers nothing.
        EXPECT_EQ(SSoftwareOffer::Parse(row.line, 1032, row.serverBase, offer), row.offered) << row.name;
        if (row.offered) {
            EXPECT_EQ(offer.url, "https://up.example.com/dl/Setup.run");
            EXPECT_EQ(offer.fileName, "Setup.run");
        }
    }
}

// The installer downloaded in this run is announced as ready once, not
// asked about; the program's Update Now starts it.
TEST_F(CheckNewSoftwareTest, NewerRevisionIsDownloadedCheckedAndAnnouncedReadyOnce)
{
    Reply(OfferLine(1033));
    CCheckNewSoftware checker(FolderAt("data"), server.BaseUrl());
    RunUntilSettled(checker);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], CCheckNewSoftware::kDownloadQuestion);
    EXPECT_EQ(ReadWholeFile(At("data/Download/QzSetup-1033.run")), kInstaller);
    EXPECT_EQ(checker.GetDownloadedBytes(), static_cast<std::int64_t>(kInstaller.size()));
    EXPECT_EQ(updateReady, 1);
    EXPECT_TRUE(checker.HasInstallerArrived());
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(checker.HasAsked());
    // One more call after everything has settled must neither ask nor announce again.
    checker.OfferInstall();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(updateReady, 1);
    // InstallNow starts the file without a question, so the launch list fills here for the first
    // time.
    EXPECT_TRUE(checker.InstallNow());
    EXPECT_EQ(launched, std::vector<std::string>{At("data/Download/QzSetup-1033.run")});
}

// The offer carries the installer's digest, so an offer read off a plain
// channel could hand the pilot any program: over http to a named host (even
// "localhost", which a hosts file may point anywhere) nothing is fetched or
// asked; this machine's loopback address written as such is private.
TEST_F(CheckNewSoftwareTest, AnOfferOverPlainHttpToAHostIsNeverFetchedNorStarted)
{
    const std::string port = std::to_string(server.Port());
    for (const std::string host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        // Without a closing slash for the offer's host field; the checker's base address gets the
        // slash added below.
        const std::string base = "http://" + host + ":" + port;
        Reply(base + "\tfiles/QzSetup-1033.run\t1033\t" + digest + "\n");
        // The fixture outlives both passes, so the lists are emptied here, while the server's
        // request count is compared with its value before the pass.
        questions.clear();
        launched.clear();
        const bool privateChannel = host == "127.0.0.1";
        const int fetchedBefore = server.RequestCount("/files/QzSetup-1033.run");
        // A data folder per host keeps an installer fetched in one pass from being found as an
        // earlier download in the other.
        CCheckNewSoftware checker(FolderAt("data-" + host), base + "/");
        RunUntilSettled(checker);
        EXPECT_EQ(questions.size(), privateChannel ? 1u : 0u);
        EXPECT_EQ(server.RequestCount("/files/QzSetup-1033.run") - fetchedBefore, privateChannel ? 1 : 0);
        EXPECT_EQ(checker.InstallNow(), privateChannel);
    }
}

TEST_F(CheckNewSoftwareTest, SameRevisionOrAWrongDigestOffersNothingToInstall)
{
    // The inner block ends the first checker before a second one works in the same data folder.
    Reply(OfferLine(1032));
    {
        CCheckNewSoftware checker(FolderAt("data"), server.BaseUrl());
        RunUntilSettled(checker);
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(server.RequestCount("/files/QzSetup-1033.run"), 0);
    }
    // The right length but not the installer's digest: the offer is accepted and the question
    // asked, and the mismatch shows after the download.
    digest = std::string(64, '0');
    Reply(OfferLine(1033));
    CCheckNewSoftware checker(FolderAt("data"), server.BaseUrl());
    RunUntilSettled(checker);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], CCheckNewSoftware::kDownloadQuestion);
    EXPECT_FALSE(std::filesystem::exists(At("data/Download/QzSetup-1033.run")));
    // Neither the final name nor the temporary file may remain after the mismatch.
    EXPECT_FALSE(std::filesystem::exists(At("data/Download/download.tmp")));
    EXPECT_TRUE(launched.empty());
}

TEST_F(CheckNewSoftwareTest, InstallerFromAnEarlierRunIsOfferedWithoutADownload)
{
    // Lies under the offered name with content that matches the offered digest, so the checker can
    // go straight to the install question.
    WriteWholeFile(At("data/Download/QzSetup-1033.run"), kInstaller);
    Reply(OfferLine(1033));
    answer = false;
    CCheckNewSoftware checker(FolderAt("data"), server.BaseUrl());
    RunUntilSettled(checker);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], CCheckNewSoftware::kInstallQuestion);
    EXPECT_EQ(server.RequestCount("/files/QzSetup-1033.run"), 0);
    EXPECT_TRUE(launched.empty());
    // The ready notice belongs to installers downloaded in this run, so a file found on disk does
    // not raise it.
    EXPECT_EQ(updateReady, 0);
}

TEST_F(CheckNewSoftwareTest, DownloadCutShortIsNeverOffered)
{
    // The offer itself is valid and the download is agreed to; then the file request fails. The
    // body of the error reply must not end up under the installer's name.
    server.SetResponse("/files/QzSetup-1033.run", 404, "gone");
    Reply(OfferLine(1033));
    CCheckNewSoftware checker(FolderAt("data"), server.BaseUrl());
    RunUntilSettled(checker);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(At("data/Download/QzSetup-1033.run")));
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(updateReady, 0) << "nothing arrived to be ready";
    EXPECT_FALSE(checker.HasInstallerArrived());
}

// The offer gives no size: a reply that runs past the limit is given up,
// written no further, and never offered.
TEST_F(CheckNewSoftwareTest, AReplyPastTheInstallerLimitIsGivenUp)
{
    server.SetResponse("/files/QzSetup-1033.run", 200, std::string(64 * 1024, 'x'));
    Reply(OfferLine(1033));
    CCheckNewSoftware checker(FolderAt("data"), server.BaseUrl());
    // A quarter of the 64 KB the server sends, set before the run so that it applies to the
    // download.
    checker.SetInstallerLimit(16 * 1024);
    RunUntilSettled(checker);
    // The byte count is final only when the download has ended, which the settling loop does not
    // guarantee.
    ASSERT_TRUE(WaitForCheck([&] { return checker.HasDownloadEnded(); }));
    EXPECT_LE(checker.GetDownloadedBytes(), 16 * 1024);
    EXPECT_FALSE(std::filesystem::exists(At("data/Download/QzSetup-1033.run")));
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(updateReady, 0);
}

// The program's end deletes the checker: a check still waiting on a silent
// server is given up then, not waited out to its transfer limit.
TEST_F(CheckNewSoftwareTest, DeletingTheCheckerEndsACheckASilentServerKeepsWaiting)
{
    STestHttpResponse silent;
    silent.stall = true;
    server.SetResponse("/updatesoftware.php?softwareid=9&rev=1", silent);
    // Held by pointer so that the test picks the moment of destruction.
    auto checker = std::make_unique<CCheckNewSoftware>(FolderAt("data"), server.BaseUrl());
    checker->StartCheck(9, 1032);
    // The request must have reached the server first; otherwise the checker could be deleted
    // before it waits on anything, and the timing would prove nothing.
    ASSERT_TRUE(WaitForCheck([&] { return server.RequestCount("/updatesoftware.php?softwareid=9&rev=1") == 1; }));
    const auto start = std::chrono::steady_clock::now();
    checker.reset();
    // Far below the request's own limits (seconds), far above the stop's wake-ups.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
