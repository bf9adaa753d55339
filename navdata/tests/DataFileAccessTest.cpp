/*
 * Writes a small packed catalogue under a scratch root and checks what CDataFileAccess makes of
 * it. File ids lead to folders, names and numbers, subscription ids to their records, and
 * OpenDataFileById joins the root, the catalogue folder and a file name into an open file. The
 * later tests cover failure: a missing catalogue or data file is silent in the log, while one that
 * is present but unreadable leaves a line there.
 */
#include "CatalogueWriter.h"
#include "DataFileAccess.h"
#include "DataFileWriter.h"
#include "FileMaster.h"
#include "MemoryFile.h"
#include "NavTestSupport.h"
#include "SecureFile.h"
#include "SubRecord.h"

namespace {

constexpr const char* kCataloguePath = "Services/Quazel/subdata.dat";

SCatalogue SampleCatalogue()
{
    SCatalogue catalogue;
    catalogue.files = {
        {116, 3, 1, 9, "US\\Nav", "US Navigation", "airport.dat"},
        {124, 4, 2, 0, "US\\Procedures\\SidStar", "US Procedures", "sid.dat"},
        {65, 5, 3, 0, "Charts", "Raster Charts", "charts.dat"},
        {116, 7, 7, 7, "Other", "Shadowed", "other.dat"},   // a second record of one id is never seen
    };
    // The fourth value is the product number, the sixth marks an excluded subscription and the
    // seventh is the type. Records 2 and 3 share type 2 with the first, and each fails one of the
    // conditions for being counted.
    catalogue.subscriptions = {
        {1, 0, 0, 5, 0, 0, 2, "US VFR", {116, 124}},
        {2, 0, 0, 0, 0, 0, 2, "Not sold", {65}},
        {3, 0, 0, 6, 0, 1, 2, "Excluded", {}},
        {4, 0, 0, 7, 0, 0, 3, "Other type", {65}},
        {1, 0, 0, 5, 0, 0, 9, "Shadowed", {}},
    };
    return catalogue;
}

class DataFileAccess : public NavScratchTest {
protected:
    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper only, not the
    // test that called it.
    void WriteSampleCatalogue() { ASSERT_TRUE(WriteCatalogue(SampleCatalogue(), At(kCataloguePath))); }
};

TEST_F(DataFileAccess, KnownIdsAnswerFromTheEarliestRecordAndUnknownIdsGiveTheDefaults)
{
    WriteSampleCatalogue();
    const CDataFileAccess access(Root());

    struct Case {
        std::int32_t id;
        const char* folder;
        const char* folderPath;
        const char* name;
        const char* description;
        std::int32_t type, priority;
    };
    // The top folder is the path up to and including its first backslash, so US\Procedures\SidStar
    // gives US\. An unknown id gives empty texts, type -1 and priority 10.
    const Case cases[] = {
        {116, "US\\", "US\\Nav", "US Navigation", "airport.dat", 3, 1},
        {124, "US\\", "US\\Procedures\\SidStar", "US Procedures", "sid.dat", 4, 2},
        {65, "", "Charts", "Raster Charts", "charts.dat", 5, 3},   // no backslash, no top folder
        {999, "", "", "", "", -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(access.GetDataFileFolder(c.id), c.folder);
        EXPECT_EQ(access.GetDataFileFolderPath(c.id), c.folderPath);
        EXPECT_EQ(access.GetDataFileName(c.id), c.name);
        EXPECT_EQ(access.GetDataFileDescription(c.id), c.description);
        EXPECT_EQ(access.GetDataFileNumber2(c.id), c.type);
        EXPECT_EQ(access.GetDataFileNumber3(c.id), c.priority);
    }
    // The list keeps all four records, the second 116 included; only the look-up by id stops at
    // the earliest.
    EXPECT_EQ(access.GetCatalogFileList().GetSize(), 4);
    EXPECT_EQ(static_cast<CFileMaster*>(access.GetCatalogFileList().GetAt(0))->m_nNumber4, 9);
}

TEST_F(DataFileAccess, SubscriptionsAreFoundByIdAndCountedWhenSoldAndNotExcluded)
{
    WriteSampleCatalogue();
    const CDataFileAccess access(Root());
    const CSubscribeList& catalogue = access.GetCatalogue();

    EXPECT_EQ(access.GetSubscriptionName(1), "US VFR");
    EXPECT_EQ(access.GetSubscriptionType(1), 2);
    EXPECT_EQ(access.GetSubscriptionName(42), "");
    EXPECT_EQ(access.GetSubscriptionType(42), 0);
    EXPECT_EQ(catalogue.FindSubscription(42), nullptr);

    const CSubRecord* vfr = catalogue.FindSubscription(1);
    ASSERT_NE(vfr, nullptr);
    EXPECT_EQ(vfr->m_nProductNumber, 5);
    EXPECT_TRUE(vfr->HasFile(124));
    EXPECT_FALSE(vfr->HasFile(65));

    EXPECT_EQ(catalogue.CountOfType(2), 1);   // product 0 and the excluded one do not count
    EXPECT_EQ(catalogue.CountOfType(3), 1);
    // Counting goes over the records, not the ids: the second record of id 1 is hidden from
    // FindSubscription but still counts for its type 9.
    EXPECT_EQ(catalogue.CountOfType(9), 1);
}

TEST_F(DataFileAccess, OpensAFileByIdInItsCatalogueFolderPositionedAtItsData)
{
    WriteSampleCatalogue();
    WriteDataFile(At("US/Nav/airport.dat"), Bytes{'d', 'a', 't', 'a'}, {1, 2, 3, "APT"});
    const CDataFileAccess access(Root());

    // The catalogue spells the folder US\Nav and the file lies in US/Nav, so the backslashes have
    // to become slashes. The first Read returns the content, with the header already behind it.
    const auto file = access.OpenDataFileById(116, Root(), "airport.dat");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetSecondId(), 2);
    EXPECT_EQ(file->GetName(), "APT");
    char data[5] = {};
    EXPECT_EQ(file->Read(data, 4), 4u);
    EXPECT_STREQ(data, "data");
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DataFileAccess, AnyDataRootFormOpensFilesInTheirFolderAndUnknownIdsRightBelowIt)
{
    WriteSampleCatalogue();
    WriteDataFile(At("loose.dat"), Bytes{1});
    WriteDataFile(At("US/Nav/airport.dat"), Bytes{2});
    const std::string bare = root.string();
    // However the root ends, exactly one slash must join it to the rest. Id 999 has no folder, so
    // its file is looked for directly in the root.
    for (const std::string& base : {Root(), bare, bare + "//"}) {
        SCOPED_TRACE(base);
        const CDataFileAccess access(base);
        EXPECT_EQ(access.GetDataFileName(116), "US Navigation");
        EXPECT_EQ(access.OpenDataFileById(999, base, "loose.dat")->GetFilePath(), bare + "/loose.dat");
        EXPECT_EQ(access.OpenDataFileById(116, base, "airport.dat")->GetFilePath(), bare + "/US/Nav/airport.dat");
    }
}

TEST_F(DataFileAccess, MissingFilesThrowQuietlyAndFilesThatAreNoDataFilesAreLogged)
{
    WriteSampleCatalogue();
    Bytes versionOne;
    AppendInt32(versionOne, 1);
    AppendInt32(versionOne, 106);
    // The zeros make this file 200 bytes long, while short.dat ends after its first four.
    versionOne.resize(200);
    WriteFile("US/Nav/old.dat", versionOne);
    WriteFile("US/Nav/short.dat", Bytes{2, 0, 0, 0});
    const CDataFileAccess access(Root());

    try {
        access.OpenDataFileById(116, Root(), "missing.dat");
        FAIL() << "a missing file opened";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    }
    EXPECT_TRUE(LogLines().empty());

    // Both files exist, yet the caller gets the same cause as for a missing one; only the log
    // tells the difference. ADD_FAILURE lets the loop go on to the second name, where FAIL would
    // end the test.
    for (const char* name : {"old.dat", "short.dat"}) {
        try {
            access.OpenDataFileById(116, Root(), name);
            ADD_FAILURE() << name << " opened";
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::fileNotFound) << name;
        }
    }
    const auto lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("old.dat"), std::string::npos) << lines[0];
}

TEST_F(DataFileAccess, AMissingCatalogueIsEmptyWithoutALogLine)
{
    const CDataFileAccess access(Root());
    EXPECT_EQ(access.GetCatalogFileList().GetSize(), 0);
    EXPECT_EQ(access.GetDataFileNumber3(116), 10);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DataFileAccess, ADamagedOrShortCatalogueIsEmptyWithOneLogLine)
{
    // A packed file whose plain records claim more than they hold.
    const auto shortRecords = [](CMemoryFile& out) {
        // In these plain records the second number counts the data files. Each file is four
        // numbers and three texts, and the subscriptions follow with a count of their own.
        out.WriteInt(1);
        out.WriteInt(2);   // two data files, one present
        out.WriteInt(116);
        out.WriteInt(1);
        out.WriteInt(1);
        out.WriteInt(0);
        out.WriteString("US\\Nav");
        out.WriteString("US");
        out.WriteString("airport.dat");
    };
    const auto hugeCount = [](CMemoryFile& out) {
        out.WriteInt(1);
        out.WriteInt(0x7fffffff);
    };
    const auto longText = [](CMemoryFile& out) {
        out.WriteInt(1);
        out.WriteInt(1);
        for (int i = 0; i < 4; ++i)
            out.WriteInt(i);
        out.WriteInt(1000);   // a folder of 1000 bytes in a catalogue of 30
        out.WriteString("US");
    };
    const auto shortSubscriptions = [](CMemoryFile& out) {
        out.WriteInt(1);
        // No data files, so reading gets as far as the subscription, whose list of file ids runs
        // out.
        out.WriteInt(0);
        out.WriteInt(1);
        for (int i = 0; i < 7; ++i)
            out.WriteInt(i);
        out.WriteString("VFR");
        out.WriteInt(3);   // three file ids, one present
        out.WriteInt(116);
    };
    std::filesystem::create_directories(root / "Services/Quazel");
    // The plus turns each lambda into a plain function pointer; without it the four have different
    // types and cannot share one list.
    for (const auto& write : {+shortRecords, +hugeCount, +longText, +shortSubscriptions}) {
        // Starting each round without a log makes the count below that round's own.
        std::filesystem::remove(At("QzLog.txt"));
        CMemoryFile out(CMemoryFile::kPackedLimit);
        write(out);
        ASSERT_TRUE(out.Save(At(kCataloguePath)));
        const CDataFileAccess access(Root());
        EXPECT_EQ(access.GetCatalogFileList().GetSize(), 0);
        // Both lists must be empty whichever part is short: the complete first file of
        // shortRecords is dropped as well.
        EXPECT_EQ(access.GetCatalogue().GetSize(), 0);
        EXPECT_EQ(LogLines().size(), 1u);
    }

    WriteSampleCatalogue();
    Bytes bytes = ReadFile(kCataloguePath);
    // Flipping one bit always changes the byte, here in the middle of a catalogue that was valid,
    // so the packed form itself is damaged rather than the counts inside it.
    bytes[bytes.size() / 2] ^= 0x40;
    WriteFile(kCataloguePath, bytes);
    std::filesystem::remove(At("QzLog.txt"));
    const CDataFileAccess damaged(Root());
    EXPECT_EQ(damaged.GetDataFileFolderPath(116), "");
    EXPECT_EQ(LogLines().size(), 1u);
}

} // namespace
