// The manager's working list from the data catalogue, and the catalogue
// document it loads and saves.

#include "BinPackageWriter.h"
#include "CatalogueWriter.h"
#include "DataFileAccess.h"
#include "DataFileLog.h"
#include "ItemStatus.h"
#include "Path.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "SubscriptionItem.h"
#include "SubscriptionMngr.h"
#include "SubscriptionProduct.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace ItemStatus;

class SubscriptionMngrCatalogue : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        SCatalogue catalogue;
        catalogue.files = {
            {116, 1, 2, 0, "US\\Nav", "US Navigation", "airport.bin"},
            {401, 1, 1, 0, "US\\Other", "Left out", "other.bin"},
            {65, 1, 1, 0, "Charts", "No package", ""},
            {200, 0, 1, 0, "US\\Help", "Help", "help.bin"},
        };
        ASSERT_TRUE(WriteCatalogue(catalogue, At("program/Services/Quazel/subdata.dat")));
        access = std::make_unique<CDataFileAccess>(At("program"));
        WriteWholeFile(root / "data/US/Nav/airport.dat", MakeDataFile(116, 2611, 3, "nav"));
        manager = std::make_unique<CSubscriptionMngr>(FolderAt("data"), access.get());
        manager->BuildItemList();
    }
    void TearDown() override
    {
        manager.reset();
        ScratchFolderTest::TearDown();
    }
    CSubscriptionItem* Item(int id)
    {
        const CSingleLock lock = manager->ScopedLock();
        return manager->GetItems().FindById(id);
    }

    std::unique_ptr<CDataFileAccess> access;
    std::unique_ptr<CSubscriptionMngr> manager;
};

TEST_F(SubscriptionMngrCatalogue, WorkingListHoldsTheDownloadableDataSets)
{
    ASSERT_EQ(manager->GetItems().GetSize(), 2);
    EXPECT_EQ(manager->GetItems().GetItem(0)->m_nID, 200);   // priority 1 before 2
    EXPECT_EQ(Item(200)->GetStatus(), kCurrent);              // nothing on disk to check
    EXPECT_EQ(Item(116)->GetStatus(), kCurrent);
    EXPECT_EQ(Item(116)->m_nRevisionNum, 3);
    EXPECT_TRUE(manager->IsDataCurrent());
    EXPECT_FALSE(manager->HasUpdateAvailable());
}

TEST_F(SubscriptionMngrCatalogue, NewerRevisionInTheDocumentIsOffered)
{
    WriteWholeFile(root / "catalogue.xml",
                   "<SubscriptionData Version=\"1\"><ActiveSubscriptions><SubscriptionProduct ID=\"7\"><DownloadContents>"
                   "<SubscriptionItem ID=\"116\" FileType=\"1\" Filename=\"airport.bin\"><ID>116</ID>"
                   "<RevisionNum>4</RevisionNum><NumberFiles>1</NumberFiles></SubscriptionItem>"
                   "</DownloadContents></SubscriptionProduct></ActiveSubscriptions></SubscriptionData>");
    ASSERT_TRUE(manager->LoadCatalog(At("catalogue.xml")));
    EXPECT_EQ(Item(116)->m_nUpdateAvailable, 1);
    EXPECT_EQ(Item(116)->m_strInstallPath, "US\\Nav");   // the data catalogue's folder wins
    // Nothing failed: the installed older revision is offered, not an error.
    EXPECT_EQ(Item(116)->GetStatusName(), "Update Available");
    EXPECT_FALSE(manager->IsDataCurrent());
    EXPECT_TRUE(manager->HasUpdateAvailable());

    ASSERT_TRUE(manager->SaveCatalog(At("saved.xml")));
    CSubscriptionMngr reader(FolderAt("other"), nullptr);
    ASSERT_TRUE(reader.LoadCatalog(At("saved.xml")));
    const CSingleLock lock = reader.ScopedLock();
    ASSERT_EQ(reader.GetProducts().GetSize(), 1);
    const CSubscriptionItem* saved = reader.GetProducts().GetProduct(0)->m_downloadContents.GetItem(0);
    EXPECT_EQ(saved->m_nRevisionNum, 4);
    EXPECT_EQ(saved->m_strInstallPath, "US\\Nav");
}

TEST_F(SubscriptionMngrCatalogue, MissingDocumentIsCreatedEmpty)
{
    ASSERT_TRUE(manager->LoadCatalog(At("none.xml")));
    EXPECT_TRUE(std::filesystem::exists(root / "none.xml"));
    EXPECT_EQ(manager->GetProducts().GetSize(), 0);
    EXPECT_EQ(manager->GetItems().GetSize(), 2);
    EXPECT_FALSE(manager->LoadCatalog(At("none.xml/below")));
}

// Install folders and package names of both catalogues (the data catalogue's
// records, the subscription document's items) are joined to the download,
// pending and data folders: one that leads out of them keeps its item out of
// the working list, says so in the log, and nothing outside is touched (the
// download parts lying where such a folder points are not merged and deleted).
// So does one naming the data root itself (the account record lies there) or
// a folder of the program's own files (the pilots and their passwords).
TEST_F(SubscriptionMngrCatalogue, NamesLeadingOutOfTheFoldersAreRefused)
{
    struct Case { const char* folder; const char* package; };
    const Case cases[] = {
        {"..\\..\\escaped", "wx.bin"}, {"../escaped", "wx.bin"},     {"US\\..\\..\\..\\escaped", "wx.bin"},
        {"\\escaped", "wx.bin"},         {"/tmp/escaped", "wx.bin"},   {"C:\\escaped", "wx.bin"},
        {"US\\Wx", "..\\wx.bin"},       {"US\\Wx", "../../wx.bin"}, {"US\\Wx", ".."},
        {"Local", "Pilots.bin"},        {"local\\Sub", "UserPts.bin"}, {".\\Local", "prefsV6.bin"},
        {"", "UserInfo.bin"},           {".", "UserInfo.bin"},        {"Pending\\US", "wx.bin"},
        {"Download", "wx.bin"},         {"Services\\Quazel", "subdata.bin"},
    };
    const std::filesystem::path download = root / "data" / "Download";
    for (const Case& c : cases) {
        const std::string label = std::string(c.folder) + " " + c.package;
        // Parts of a whole download where the folder points outside.
        const std::filesystem::path outside = (download / ToNativeSeparators(c.folder)).lexically_normal();
        const bool pointsOutside = outside.string().rfind(download.string(), 0) != 0 &&
                                   outside.string().rfind(root.string(), 0) == 0;
        if (pointsOutside)
            WriteWholeFile(outside / "wx-000.bin", "part");

        SCatalogue records;
        records.files = {{116, 1, 2, 0, "US\\Nav", "US Navigation", "airport.bin"},
                         {300, 4, 1, 0, c.folder, "Weather", c.package}};
        ASSERT_TRUE(WriteCatalogue(records, At("escaping/Services/Quazel/subdata.dat")));
        const CDataFileAccess escaping(At("escaping"));
        WriteWholeFile(root / "catalogue.xml",
                       "<SubscriptionData Version=\"1\"><ActiveSubscriptions><SubscriptionProduct ID=\"7\">"
                       "<DownloadContents><SubscriptionItem ID=\"300\" FileType=\"4\" Name=\"Weather\" Filename=\"" +
                           std::string(c.package) + "\" InstallPath=\"" + c.folder +
                           "\"><ID>300</ID><RevisionNum>2</RevisionNum><NumberFiles>1</NumberFiles>"
                           "</SubscriptionItem></DownloadContents></SubscriptionProduct></ActiveSubscriptions>"
                           "</SubscriptionData>");
        for (const bool fromRecords : {true, false}) {
            CBadDataFileRecorder told;
            CSubscriptionMngr reader(FolderAt("data"), fromRecords ? &escaping : nullptr);
            if (fromRecords)
                reader.BuildItemList();
            else
                ASSERT_TRUE(reader.LoadCatalog(At("catalogue.xml")));
            {
                const CSingleLock lock = reader.ScopedLock();
                EXPECT_EQ(reader.GetItems().FindById(300), nullptr) << label << " " << fromRecords;
                EXPECT_EQ(reader.GetItems().FindById(116) != nullptr, fromRecords) << label;
            }
            ASSERT_EQ(told.GetProblems().size(), 1u) << label << " " << fromRecords;
            EXPECT_NE(told.GetProblems()[0].find("item 300 \"Weather\" is left out"), std::string::npos)
                << told.GetProblems()[0];
        }
        if (pointsOutside) {
            EXPECT_EQ(ReadWholeFile(outside / "wx-000.bin"), "part") << label;
            EXPECT_FALSE(std::filesystem::exists(outside / "wx.bin")) << label;
            std::filesystem::remove_all(outside);
        }
    }
}

// The shipped catalogue names each data set's package, whose stem finds the
// installed files: every set the sample holds shows as installed. The terrain
// tiles lie outside data/ (the build writes them): on data/ alone the terrain
// is not installed; on the data root the program runs on, data/ joined with
// the tiles as a tree of links to both, it is.
using SubscriptionMngrSampleData = ScratchFolderTest;

TEST_F(SubscriptionMngrSampleData, SetsShowAsInstalledWhereTheirFilesAre)
{
    namespace fs = std::filesystem;
    const fs::path sample = fs::path(qz::SourceDir()) / "data";
    const fs::path tiles = root / "terrain" / "US" / "US" / "Terrain";
    for (int level = 2; level <= 7; ++level)
        WriteWholeFile(tiles / ("Terr" + std::to_string(level) + ".DAT"), "tiles");
    // As "cp -rs" makes it: the folders made anew, each file a link.
    const fs::path joined = root / "data-root";
    fs::create_directories(joined);
    for (const fs::path& from : {sample, root / "terrain"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
            const fs::path to = joined / fs::relative(entry.path(), from);
            if (entry.is_directory())
                fs::create_directories(to);
            else
                fs::create_symlink(entry.path(), to);
        }
    }

    const std::set<int> terrain = {133, 205};
    for (const fs::path& dataRoot : {sample, joined}) {
        const bool withTiles = dataRoot == joined;
        const std::string folder = dataRoot.string() + "/";
        const CDataFileAccess access(folder);
        CSubscriptionMngr manager(folder, &access);
        manager.BuildItemList();
        const CSingleLock lock = manager.ScopedLock();
        ASSERT_EQ(manager.GetItems().GetSize(), 17);
        for (int i = 0; i < manager.GetItems().GetSize(); ++i) {
            const CSubscriptionItem* item = manager.GetItems().GetItem(i);
            const bool installed = withTiles || terrain.count(item->m_nID) == 0;
            EXPECT_EQ(item->GetStatus(), installed ? kCurrent : kNotInstalled) << item->m_strName << " " << folder;
        }
    }
}

} // namespace
