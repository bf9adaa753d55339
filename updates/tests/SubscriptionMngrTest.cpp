// The manager and its threads against a download server on 127.0.0.1: the
// states an item walks from queued to installed, the limit of two downloads
// at once, stopping downloads, copies from an update disk, and the messages
// the manager posts.

#include "AppMessages.h"
#include "BinPackageWriter.h"
#include "DownloadServer.h"
#include "ExtractErrorWatch.h"
#include "IApplication.h"
#include "ItemStatus.h"
#include "MD5Digest.h"
#include "ScratchFolder.h"
#include "SmallDisk.h"
#include "SubscriptionItem.h"
#include "SubscriptionMngr.h"
#include "TestHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace ItemStatus;
using namespace std::chrono_literals;

// Counts what the manager posts to the application and keeps the texts of
// the failed-downloads message.
class CPostCounter : public IApplication {
public:
    CPostCounter() { AfxSetApp(this); }
    ~CPostCounter() override { AfxSetApp(nullptr); }
    int Notify(int, void*) override { return 0; }
    int Count(UINT message) const
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_counts.find(message);
        return found == m_counts.end() ? 0 : found->second;
    }
    std::vector<std::string> FailureTexts() const
    {
        std::lock_guard lock(m_mutex);
        return m_failureTexts;
    }

protected:
    bool Post(UINT message, WPARAM wParam, LPARAM, PayloadDeleter deleter) override
    {
        std::lock_guard lock(m_mutex);
        ++m_counts[message];
        if (message == WM_APP_DATA_UPDATE_FAILED)
            m_failureTexts.push_back(*reinterpret_cast<const std::string*>(wParam));
        if (deleter)
            deleter(wParam);
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::map<UINT, int> m_counts;
    std::vector<std::string> m_failureTexts;
};

struct SOffer {
    int id;
    int priority;
    std::int64_t fileSize;
    int parts;
    std::string checksum;
};

// servers: the addresses of the catalogue's download servers, in order.
std::string CatalogueText(const std::vector<SOffer>& offers, const std::vector<std::string>& servers = {})
{
    std::string items;
    for (const SOffer& offer : offers) {
        const std::string id = std::to_string(offer.id);
        items += "<SubscriptionItem ID=\"" + id + "\" FileType=\"1\" Filename=\"wx" + id +
                 ".bin\" InstallPath=\"US\\Wx\" Priority=\"" + std::to_string(offer.priority) + "\"><ID>" + id +
                 "</ID><RevisionNum>3</RevisionNum><DownloadPath>items/" + id + "</DownloadPath><FileSize>" +
                 std::to_string(offer.fileSize) + "</FileSize><NumberFiles>" + std::to_string(offer.parts) +
                 "</NumberFiles><Checksum>" + offer.checksum + "</Checksum></SubscriptionItem>";
    }
    std::string serverList;
    for (const std::string& server : servers)
        serverList += "<DownloadServer Preference=\"1\">" + server + "</DownloadServer>";
    return "<SubscriptionData Version=\"1\"><DownloadServers>" + serverList +
           "</DownloadServers><ActiveSubscriptions><SubscriptionProduct ID=\"7\">"
           "<DownloadContents>" + items + "</DownloadContents></SubscriptionProduct></ActiveSubscriptions></SubscriptionData>";
}

// The digest of every byte (MD5OfString stops at the first zero byte).
std::string Md5Of(const std::string& bytes)
{
    CMD5Digest md5;
    md5.Update(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    md5.Final();
    return DigestToHex(md5.GetDigest());
}

template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit = 15s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

class SubscriptionMngr : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        manager = std::make_unique<CSubscriptionMngr>(FolderAt("data"), nullptr);
    }
    void TearDown() override
    {
        manager.reset();
        ScratchFolderTest::TearDown();
    }

    // Loads the offers, points the manager at the local server (or the one
    // given) and follows every state of each offered item.
    void Offer(const std::vector<SOffer>& offers, const CTestHttpServer* downloadServer = nullptr)
    {
        WriteWholeFile(root / "catalogue.xml", CatalogueText(offers));
        ASSERT_TRUE(manager->LoadCatalog(At("catalogue.xml")));
        const CSingleLock lock = manager->ScopedLock();
        std::string base = (downloadServer ? *downloadServer : server).BaseUrl();
        base.pop_back();
        manager->GetServers().AddServer(new CDownloadServer(base));
        for (const SOffer& offer : offers) {
            CSubscriptionItem* item = manager->GetItems().FindById(offer.id);
            ASSERT_NE(item, nullptr);
            item->SetStatusObserver([this, id = offer.id](int status) {
                std::lock_guard guard(mutex);
                walks[id].push_back(status);
                downloading += status == kDownloading ? 1 : 0;
                mostDownloading = std::max(mostDownloading, downloading);
            });
        }
    }
    int Status(int id)
    {
        const CSingleLock lock = manager->ScopedLock();
        return manager->GetItems().FindById(id)->GetStatus();
    }
    std::vector<int> Walk(int id)
    {
        std::lock_guard guard(mutex);
        return walks[id];
    }
    // The package of item id: one data file whose bytes go in stored, zlib and bzip2 chunks.
    std::string Package(int id)
    {
        const std::string data = MakeDataFile(id, 2612, 3, std::string(300000, 'w') + "end");
        CBinPackageWriter package(id);
        package.AddChunkEntry("wx" + std::to_string(id) + ".dat",
                              {{0, data.substr(0, 1000)}, {1, data.substr(1000, 200000)}, {2, data.substr(201000)}});
        return package.GetBytes();
    }

    // Offers item id and downloads it with the folder (below the scratch
    // folder) on a disk of room bytes; answers the round's failure message.
    std::string DownloadOntoASmallDisk(int id, const std::string& folder, std::uint64_t room,
                                       std::optional<CSmallDisk>& disk)
    {
        const std::string package = Package(id);
        const std::string name = std::to_string(id);
        server.SetResponse("/items/" + name + "/wx" + name + "-000.bin", 200, package);
        Offer({{id, 1, static_cast<std::int64_t>(package.size()), 1, Md5Of(package)}});
        std::filesystem::create_directories(root / folder);
        disk.emplace(At(folder), room);
        manager->QueueDownloads(nullptr);
        EXPECT_TRUE(WaitFor([&] { return app.FailureTexts().size() == 1; })) << ::testing::PrintToString(Walk(id));
        return app.FailureTexts().empty() ? std::string() : app.FailureTexts()[0];
    }

    CPostCounter app;
    CTestHttpServer server;
    std::unique_ptr<CSubscriptionMngr> manager;
    std::mutex mutex;
    std::map<int, std::vector<int>> walks;
    int downloading = 0;   // items that entered Downloading (they never come back to it here)
    int mostDownloading = 0;
};

TEST_F(SubscriptionMngr, ItemWalksFromQueuedToInstalled)
{
    const std::string package = Package(500);
    const std::size_t half = package.size() / 2;
    server.SetResponse("/items/500/wx500-000.bin", 200, package.substr(0, half));
    server.SetResponse("/items/500/wx500-001.bin", 200, package.substr(half));
    Offer({{500, 1, static_cast<std::int64_t>(package.size()), 2, Md5Of(package)}});
    EXPECT_TRUE(manager->HasUpdateAvailable());

    manager->QueueDownloads(nullptr);
    ASSERT_TRUE(WaitFor([&] { return Status(500) == kUpdateReady; })) << ::testing::PrintToString(Walk(500));
    EXPECT_EQ(Walk(500), (std::vector<int>{kDownloadPending, kDownloading, kDownloaded, kExtractPending, kExtracting,
                                           kUpdateReady}));
    EXPECT_TRUE(manager->IsUpdateReady());
    EXPECT_FALSE(manager->IsDataCurrent());
    EXPECT_TRUE(WaitFor([&] { return app.Count(WM_APP_DATA_UPDATE_READY) == 1; }));
    EXPECT_EQ(app.Count(WM_APP_DATA_UPDATE_FAILED), 0);
    EXPECT_GE(app.Count(WM_APP_DOWNLOAD_TICK), 4);

    std::vector<int> progress;
    manager->SetInstallProgressCallback([&progress](int count) { progress.push_back(count); });
    manager->InstallUpdates(true);
    EXPECT_EQ(Status(500), kCurrent);
    EXPECT_EQ(progress, std::vector<int>{1});
    const std::string installed = ReadWholeFile(root / "data/US/Wx/wx500.dat");
    EXPECT_EQ(installed.size(), 106u + 300003u);
    EXPECT_FALSE(std::filesystem::exists(root / "data/Download/US/Wx/wx500.bin"));
}

TEST_F(SubscriptionMngr, WrongDownloadsEndInDownloadError)
{
    const std::string package = Package(501);
    server.SetResponse("/items/501/wx501-000.bin", 200, package);
    server.SetResponse("/items/502/wx502-000.bin", 200, package);
    // 501: the catalogue's checksum differs; 502: the size differs.
    Offer({{501, 1, static_cast<std::int64_t>(package.size()), 1, MD5OfString("other")},
           {502, 1, static_cast<std::int64_t>(package.size()) + 1, 1, ""}});
    manager->QueueDownloads(nullptr);
    ASSERT_TRUE(WaitFor([&] { return Status(501) == kDownloadError && Status(502) == kDownloadError; }));
    EXPECT_FALSE(std::filesystem::exists(root / "data/Download/US/Wx/wx501.bin"));
    EXPECT_FALSE(std::filesystem::exists(root / "data/Download/US/Wx/wx501.tmp"));
}

TEST_F(SubscriptionMngr, ARoundInWhichEveryDownloadFailsSaysWhatFailedAndNeverReady)
{
    CTestHttpServer gone;
    gone.Stop();
    struct SCase {
        const char* name;
        std::optional<STestHttpResponse> reply;   // none: the server has no such part
        std::int64_t sizeBeyondPackage;
        const CTestHttpServer* downloadServer;
        const char* told;
    };
    const SCase cases[] = {
        {"not found", std::nullopt, 0, nullptr, "HTTP 404"},
        {"server error", STestHttpResponse{500, "Internal error", {}}, 0, nullptr, "HTTP 500"},
        {"cut reply", STestHttpResponse{200, "", {}, false, 0, 1000}, 0, nullptr, "cut short"},
        {"server gone", STestHttpResponse{200, "", {}}, 0, &gone, "could not be reached"},
        {"wrong length", STestHttpResponse{200, "", {}}, 7, nullptr, "where the catalogue gives"},
    };
    int id = 800;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        manager.reset();
        manager = std::make_unique<CSubscriptionMngr>(FolderAt("data" + std::to_string(id)), nullptr);
        const std::string package = Package(id);
        if (c.reply) {
            STestHttpResponse reply = *c.reply;
            if (reply.status == 200)
                reply.body = package;
            server.SetResponse("/items/" + std::to_string(id) + "/wx" + std::to_string(id) + "-000.bin", reply);
        }
        const std::size_t toldBefore = app.FailureTexts().size();
        Offer({{id, 1, static_cast<std::int64_t>(package.size()) + c.sizeBeyondPackage, 1, ""}}, c.downloadServer);
        manager->QueueDownloads(nullptr);
        ASSERT_TRUE(WaitFor([&] { return app.FailureTexts().size() == toldBefore + 1; }))
            << ::testing::PrintToString(Walk(id));
        const std::string told = app.FailureTexts().back();
        EXPECT_NE(told.find("wx" + std::to_string(id) + ".bin"), std::string::npos) << told;
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_EQ(app.Count(WM_APP_DATA_UPDATE_READY), 0);
        ++id;
    }
}

// The disk fills up while a download is unpacked: the round says the disk
// is full, where and how much room the unpacking needs, and keeps the
// package; no box blames the download, and the item waits without being
// unpacked again and again. Started again once there is room, it is
// unpacked from the package kept, never fetched a second time.
TEST_F(SubscriptionMngr, AFullDiskKeepsTheDownloadForWhenThereIsRoom)
{
    std::optional<CSmallDisk> disk;
    const std::string told = DownloadOntoASmallDisk(505, "data/Pending", 100000, disk);
    EXPECT_NE(told.find("The disk is full."), std::string::npos) << told;
    EXPECT_NE(told.find("wx505.bin: unpacking it needs 293.08 KB free in " + At("data/Pending") + "/US/Wx/"),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("failed"), std::string::npos) << told;
    EXPECT_EQ(ReadWholeFile(root / "data/Download/US/Wx/wx505.bin"), Package(505));
    std::this_thread::sleep_for(2500ms);   // two cycles of the manager
    EXPECT_EQ(Walk(505), (std::vector<int>{kDownloadPending, kDownloading, kDownloaded, kExtractPending, kExtracting,
                                           kExtractError}));
    {
        const CSingleLock lock = manager->ScopedLock();
        EXPECT_FALSE(CExtractErrorWatch().HasNewError(manager->GetItems()));
    }
    EXPECT_TRUE(manager->HasUpdateAvailable()) << "offered to be started again";

    disk->MakeRoom(1 << 20);
    manager->QueueDownloads(nullptr);
    ASSERT_TRUE(WaitFor([&] { return Status(505) == kUpdateReady; })) << ::testing::PrintToString(Walk(505));
    EXPECT_EQ(server.RequestCount("/items/505/wx505-000.bin"), 1);
    EXPECT_FALSE(std::filesystem::exists(root / "data/Download/US/Wx/wx505.bin"));
    EXPECT_EQ(app.FailureTexts().size(), 1u);
}

// A download kept for want of room is of the revision it was fetched for: a
// catalogue offering a newer one ends the wait, and the row no longer says
// the disk is full.
TEST_F(SubscriptionMngr, ANewerRevisionOfferedEndsTheWaitForRoom)
{
    std::optional<CSmallDisk> disk;
    DownloadOntoASmallDisk(507, "data/Pending", 100000, disk);
    const auto kept = [&] {
        const CSingleLock lock = manager->ScopedLock();
        return manager->GetItems().FindById(507)->IsKeptUntilThereIsRoom();
    };
    ASSERT_TRUE(kept());
    std::string newer = CatalogueText({{507, 1, 10, 1, ""}});
    newer.replace(newer.find("<RevisionNum>3<"), 15, "<RevisionNum>4<");
    WriteWholeFile(root / "newer.xml", newer);
    ASSERT_TRUE(manager->LoadCatalog(At("newer.xml")));
    EXPECT_FALSE(kept());
    const CSingleLock lock = manager->ScopedLock();
    EXPECT_NE(manager->GetItems().FindById(507)->GetStatusName(), kKeptForRoomStatusName);
}

// The disk fills up during the transfer itself: nothing whole was fetched,
// so nothing is kept, but the pilot learns the disk is full rather than that
// the download went wrong.
TEST_F(SubscriptionMngr, AFullDiskDuringTheTransferIsToldAsSuch)
{
    std::optional<CSmallDisk> disk;
    const std::string told = DownloadOntoASmallDisk(506, "data/Download/US/Wx", 500, disk);
    EXPECT_NE(told.find("wx506.bin: the disk is full: the download needs "), std::string::npos) << told;
    EXPECT_NE(told.find(" free in " + At("data/Download") + "/US/Wx/"), std::string::npos) << told;
    EXPECT_EQ(Status(506), kDownloadError);
    EXPECT_TRUE(std::filesystem::is_empty(root / "data/Download/US/Wx")) << "no part of the transfer is left";
}

TEST_F(SubscriptionMngr, BytesPastTheCataloguesSizeAreNeverWritten)
{
    // A server that sends far more than the catalogue gives (a broken
    // server, or a page in place of the part) would fill the disk before
    // the size was looked at.
    struct SCase {
        int id;
        int parts;
        std::size_t firstPartBytes;
    };
    const SCase cases[] = {
        {503, 1, 6000000},   // one part far past the whole
        {504, 2, 2000},      // the first part already past the whole: the second is never asked for
    };
    std::vector<SOffer> offers;
    for (const SCase& c : cases) {
        const std::string id = std::to_string(c.id);
        server.SetResponse("/items/" + id + "/wx" + id + "-000.bin", 200, std::string(c.firstPartBytes, 'x'));
        server.SetResponse("/items/" + id + "/wx" + id + "-001.bin", 200, std::string(10, 'x'));
        offers.push_back({c.id, 1, 1000, c.parts, ""});
    }
    Offer(offers);
    manager->QueueDownloads(nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(WaitFor([&] { return Status(c.id) == kDownloadError; })) << ::testing::PrintToString(Walk(c.id));
        const CSingleLock lock = manager->ScopedLock();
        EXPECT_LE(manager->GetItems().FindById(c.id)->m_nDownloadedBytes.load(), 1000);
    }
    EXPECT_EQ(server.RequestCount("/items/504/wx504-001.bin"), 0);
}

TEST_F(SubscriptionMngr, AtMostTwoDownloadsAndStopEndsThem)
{
    STestHttpResponse silent;
    silent.stall = true;
    for (const int id : {600, 601, 602})
        server.SetResponse("/items/" + std::to_string(id) + "/wx" + std::to_string(id) + "-000.bin", silent);
    Offer({{600, 1, 10, 1, ""}, {601, 1, 10, 1, ""}, {602, 5, 10, 1, ""}});
    manager->QueueDownloads(nullptr);
    ASSERT_TRUE(WaitFor([&] { return Status(600) == kDownloading && Status(601) == kDownloading; }));
    std::this_thread::sleep_for(2500ms);   // two more cycles: the third must still wait
    EXPECT_EQ(Status(602), kDownloadPending);
    EXPECT_TRUE(manager->IsDownloading());

    manager->StopDownloads();
    EXPECT_EQ(Status(602), kUpdateAvailable);
    EXPECT_TRUE(WaitFor([&] { return Status(600) == kUpdateAvailable && Status(601) == kUpdateAvailable; }));
    std::lock_guard guard(mutex);
    EXPECT_EQ(mostDownloading, 2);
}

// The pilot stops a round after one download failed: the failure is told
// when the round ends, not at the end of some later round; the stopped
// download is no failure, and nothing is said to be ready.
TEST_F(SubscriptionMngr, ARoundStoppedAfterAFailureTellsItWhenItEnds)
{
    server.SetResponse("/items/611/wx611-000.bin", STestHttpResponse{500, "Internal error", {}});
    STestHttpResponse silent;
    silent.stall = true;
    server.SetResponse("/items/612/wx612-000.bin", silent);
    Offer({{611, 1, 10, 1, ""}, {612, 1, 10, 1, ""}});
    manager->QueueDownloads(nullptr);
    ASSERT_TRUE(WaitFor([&] { return Status(611) == kDownloadError && Status(612) == kDownloading; }));

    manager->StopDownloads();
    ASSERT_TRUE(WaitFor([&] { return app.FailureTexts().size() == 1; })) << ::testing::PrintToString(Walk(612));
    const std::string told = app.FailureTexts().front();
    EXPECT_NE(told.find("wx611-000.bin: the server answered HTTP 500"), std::string::npos) << told;
    EXPECT_EQ(told.find("wx612"), std::string::npos) << told;
    EXPECT_EQ(Status(612), kUpdateAvailable);
    EXPECT_EQ(app.Count(WM_APP_DATA_UPDATE_READY), 0);
}

// Asking again while an item downloads (a second press of Download All, or
// Update from Internet) leaves the running download alone: the item is never
// queued again and fetched a second time beside itself.
TEST_F(SubscriptionMngr, QueueingAgainLeavesARunningDownloadAlone)
{
    STestHttpResponse silent;
    silent.stall = true;
    server.SetResponse("/items/600/wx600-000.bin", silent);
    Offer({{600, 1, 10, 1, ""}});
    manager->QueueDownloads(nullptr);
    ASSERT_TRUE(WaitFor([&] { return Status(600) == kDownloading; }));
    manager->QueueDownloads(nullptr);
    const std::vector<int> again{600};
    manager->QueueDownloads(&again);
    std::this_thread::sleep_for(2500ms);   // two more cycles of the manager
    EXPECT_EQ(Status(600), kDownloading);
    EXPECT_EQ(server.RequestCount("/items/600/wx600-000.bin"), 1);
    manager->StopDownloads();
    EXPECT_TRUE(WaitFor([&] { return Status(600) == kUpdateAvailable; }));
    std::lock_guard guard(mutex);
    EXPECT_EQ(downloading, 1);
}

TEST_F(SubscriptionMngr, UpdateDiskCopyExtractsOrEndsCopying)
{
    const std::string package = Package(700);
    WriteWholeFile(root / "disk/US/Wx/wx700.bin", package);
    Offer({{700, 1, 0, 0, ""}, {701, 2, 0, 0, ""}});
    {
        const CSingleLock lock = manager->ScopedLock();
        manager->MarkOnMediaDisk(*manager->GetItems().FindById(700), At("disk"));
        manager->MarkOnMediaDisk(*manager->GetItems().FindById(701), At("disk"));   // nothing there
    }
    manager->StartManagerThread();
    ASSERT_TRUE(WaitFor([&] { return Status(700) == kUpdateReady && Status(701) == kDownloadError; }))
        << Status(700) << " " << Status(701);
    EXPECT_EQ(Walk(700), (std::vector<int>{kOnMediaDisk, kCopying, kOnLocalDisk, kExtractPending, kExtracting, kUpdateReady}));
    EXPECT_EQ(Walk(701), (std::vector<int>{kOnMediaDisk, kCopying, kDownloadError}));
    EXPECT_TRUE(std::filesystem::exists(root / "data/Pending/US/Wx/wx700.dat"));
}

// The update disk gives the packages it holds of the offered items: each is
// copied, checked against the catalogue and unpacked; an item whose package
// is not on the disk, or is not the one offered, is not taken or fails.
TEST_F(SubscriptionMngr, AnUpdateDiskGivesTheOfferedPackagesItHolds)
{
    const std::string good = Package(710);
    const std::string other = Package(711);
    WriteWholeFile(root / "disk/US/Wx/wx710.bin", good);
    WriteWholeFile(root / "disk/US/Wx/wx711.bin", other);   // not the revision the catalogue offers
    Offer({{710, 1, static_cast<std::int64_t>(good.size()), 1, Md5Of(good)},
           {711, 2, static_cast<std::int64_t>(other.size()), 1, MD5OfString("another revision")},
           {712, 3, 10, 1, ""}});
    EXPECT_EQ(manager->TakeFromUpdateDisk(At("disk")), 2);
    ASSERT_TRUE(WaitFor([&] { return Status(710) == kUpdateReady && Status(711) == kDownloadError; }))
        << Status(710) << " " << Status(711);
    EXPECT_EQ(Walk(710), (std::vector<int>{kOnMediaDisk, kCopying, kOnLocalDisk, kExtractPending, kExtracting, kUpdateReady}));
    EXPECT_EQ(Walk(712), std::vector<int>{}) << "not on the disk";
    EXPECT_FALSE(std::filesystem::exists(root / "data/Download/US/Wx/wx711.bin"));
    EXPECT_TRUE(WaitFor([&] { return app.Count(WM_APP_DATA_UPDATE_READY) == 1 && app.FailureTexts().size() == 1; }));
    EXPECT_NE(app.FailureTexts()[0].find("not the one the catalogue offers"), std::string::npos) << app.FailureTexts()[0];
    // What is ready is not taken again; the refused one is offered again.
    EXPECT_EQ(manager->TakeFromUpdateDisk(At("disk")), 1);
    EXPECT_TRUE(WaitFor([&] { return Status(711) == kDownloadError; }));
    EXPECT_EQ(server.RequestCount("/items/710/wx710-000.bin"), 0);
}

TEST_F(SubscriptionMngr, PackagesComeFromTheCataloguesWebServersOnly)
{
    const std::string package = Package(900);
    server.SetResponse("/items/900/wx900-000.bin", 200, package);
    std::string loopback = server.BaseUrl();
    loopback.pop_back();
    // Addresses of other kinds come first: the slots must not fall on them.
    WriteWholeFile(root / "catalogue.xml",
                   CatalogueText({{900, 1, static_cast<std::int64_t>(package.size()), 1, Md5Of(package)}},
                                 {"ftp://127.0.0.1/items", "file:///tmp", "mirror", loopback}));
    ASSERT_TRUE(manager->LoadCatalog(At("catalogue.xml")));
    EXPECT_EQ(manager->GetDownloadServerUrl(0), loopback);
    EXPECT_EQ(manager->GetDownloadServerUrl(1), loopback);
    ASSERT_TRUE(manager->SaveCatalog(At("saved.xml")));
    {
        CSubscriptionMngr reader(FolderAt("other"), nullptr);
        ASSERT_TRUE(reader.LoadCatalog(At("saved.xml")));
        EXPECT_EQ(reader.GetDownloadServerUrl(0), loopback) << "the saved catalogue keeps its servers";
    }
    manager->QueueDownloads(nullptr);
    ASSERT_TRUE(WaitFor([&] { return Status(900) == kUpdateReady || Status(900) == kDownloadError; }));
    EXPECT_EQ(Status(900), kUpdateReady);
    EXPECT_EQ(server.RequestCount("/items/900/wx900-000.bin"), 1);
}

// A package the catalogue gives no checksum for is fetched only where the
// connection vouches for it: over https or from this machine. Across a plain
// connection anyone on the path could hand over other data of the same size.
TEST_F(SubscriptionMngr, APackageWithNoChecksumIsNeverFetchedOverAPlainNetworkConnection)
{
    std::string loopback = server.BaseUrl();
    loopback.pop_back();
    std::string named = loopback;   // a host name may lead anywhere: not a private way
    named.replace(named.find("127.0.0.1"), 9, "localhost");
    struct Case {
        int id;
        const char* server;
        bool withChecksum;
        int ends;
    };
    const Case cases[] = {
        {910, "named", false, kDownloadError},
        {911, "named", true, kUpdateReady},
        {912, "loopback", false, kUpdateReady},
    };
    for (const Case& c : cases) {
        const std::string id = std::to_string(c.id);
        SCOPED_TRACE(id);
        manager.reset();
        manager = std::make_unique<CSubscriptionMngr>(FolderAt("data" + id), nullptr);
        const std::string package = Package(c.id);
        server.SetResponse("/items/" + id + "/wx" + id + "-000.bin", 200, package);
        WriteWholeFile(root / "catalogue.xml",
                       CatalogueText({{c.id, 1, static_cast<std::int64_t>(package.size()), 1,
                                       c.withChecksum ? Md5Of(package) : ""}},
                                     {std::string(c.server) == "named" ? named : loopback}));
        ASSERT_TRUE(manager->LoadCatalog(At("catalogue.xml")));
        const std::size_t toldBefore = app.FailureTexts().size();
        manager->QueueDownloads(nullptr);
        ASSERT_TRUE(WaitFor([&] { return Status(c.id) == kUpdateReady || Status(c.id) == kDownloadError; }));
        EXPECT_EQ(Status(c.id), c.ends);
        if (c.ends == kDownloadError) {
            EXPECT_EQ(server.RequestCount("/items/" + id + "/wx" + id + "-000.bin"), 0);
            ASSERT_TRUE(WaitFor([&] { return app.FailureTexts().size() == toldBefore + 1; }));
            EXPECT_NE(app.FailureTexts().back().find("no checksum"), std::string::npos) << app.FailureTexts().back();
        }
    }
}

TEST_F(SubscriptionMngr, EmptyListRunsOneCycle)
{
    ASSERT_TRUE(WaitFor([&] { return app.Count(WM_APP_DOWNLOAD_TICK) == 2; }, 5s));
    std::this_thread::sleep_for(1200ms);
    EXPECT_EQ(app.Count(WM_APP_DOWNLOAD_TICK), 2);
    EXPECT_EQ(app.Count(WM_APP_DATA_UPDATE_READY), 0);
}

TEST_F(SubscriptionMngr, DownloadSlotsChooseTheirServers)
{
    EXPECT_EQ(manager->GetDownloadServerUrl(0), CSubscriptionMngr::kBuiltInServerUrl);
    {
        const CSingleLock lock = manager->ScopedLock();
        manager->GetServers().AddServer(new CDownloadServer("http://a"));
        manager->GetServers().AddServer(new CDownloadServer("http://b"));
    }
    EXPECT_EQ(manager->GetDownloadServerUrl(0), "http://a");
    EXPECT_EQ(manager->GetDownloadServerUrl(1), "http://b");
    EXPECT_EQ(manager->GetDownloadServerUrl(2), "http://a");
}

} // namespace

// Packages found in the download folder at start, for data installed at an
// older revision than the catalogue offers: one does not unpack. Neither item
// is ever told Current (a package's header gave the item its revision, and
// the older installed data then passed for current); the failed one is
// offered again, and fetched again it goes through.
TEST_F(SubscriptionMngr, AFailedUnpackingLeavesTheNewerRevisionOffered)
{
    WriteWholeFile(root / "data/US/Wx/wx950.dat", MakeDataFile(950, 2600, 2, "old"));
    WriteWholeFile(root / "data/US/Wx/wx951.dat", MakeDataFile(951, 2600, 2, "old"));
    CBinPackageWriter bad(950);
    bad.AddRawEntry(2, "wx950.dat", CBinPackageWriter::Int32(5) + std::string(1, 7) + "abcde" + CBinPackageWriter::Int32(0));
    WriteWholeFile(root / "data/Download/US/Wx/wx950.bin", bad.GetBytes());
    WriteWholeFile(root / "data/Download/US/Wx/wx951.bin", Package(951));
    const std::string good = Package(950);
    server.SetResponse("/items/950/wx950-000.bin", 200, good);
    Offer({{950, 1, static_cast<std::int64_t>(good.size()), 1, Md5Of(good)}, {951, 1, 10, 1, ""}});
    manager->StartManagerThread();
    ASSERT_TRUE(WaitFor([&] { return Status(950) == kExtractError && Status(951) == kUpdateReady; }));
    std::this_thread::sleep_for(2500ms);   // two more steps of the failed item
    EXPECT_EQ(Status(950), kExtractError) << ::testing::PrintToString(Walk(950));
    for (const int id : {950, 951}) {
        const std::vector<int> walk = Walk(id);
        EXPECT_EQ(std::count(walk.begin(), walk.end(), kCurrent), 0) << id << " " << ::testing::PrintToString(walk);
    }
    {
        const CSingleLock lock = manager->ScopedLock();
        EXPECT_EQ(manager->GetItems().FindById(950)->m_nUpdateAvailable.load(), 1);
        EXPECT_EQ(manager->GetItems().FindById(951)->m_nRevisionNum, 3);
    }
    manager->QueueDownloads(nullptr);
    EXPECT_TRUE(WaitFor([&] { return Status(950) == kUpdateReady; })) << ::testing::PrintToString(Walk(950));
}

// Extracted data waiting to be installed is there whatever the catalogue
// offers: Download All after a restart leaves it and fetches nothing.
TEST_F(SubscriptionMngr, DataWaitingToBeInstalledIsNeverFetchedAgain)
{
    const std::string package = Package(960);
    server.SetResponse("/items/960/wx960-000.bin", 200, package);
    Offer({{960, 1, static_cast<std::int64_t>(package.size()), 1, Md5Of(package)}});
    manager->QueueDownloads(nullptr);
    ASSERT_TRUE(WaitFor([&] { return Status(960) == kUpdateReady; }));
    manager = std::make_unique<CSubscriptionMngr>(FolderAt("data"), nullptr);
    Offer({{960, 1, static_cast<std::int64_t>(package.size()), 1, Md5Of(package)}});
    ASSERT_EQ(Status(960), kUpdateReady);
    manager->QueueDownloads(nullptr);
    std::this_thread::sleep_for(2500ms);
    EXPECT_EQ(Status(960), kUpdateReady);
    EXPECT_EQ(server.RequestCount("/items/960/wx960-000.bin"), 1);
}
