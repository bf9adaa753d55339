/*
 * Exercises the polling of a product folder: a test writes blocks as .X01 files, a poll lists
 * them, pauses and reads them, and the outcome is checked in the codes posted to the application,
 * the products held in the store and the lines logged. The block builders supply small inputs
 * whose time decides whether they count as current. File names matter, because files are taken up
 * in name order: a, b and c in a test also mean first, second and third.
 */
#include "XMDataList.h"

#include "AppMessages.h"
#include "FakeApplication.h"
#include "GribWriter.h"
#include "XMBlockWriter.h"
#include "XMCurrent.h"
#include "XMDataFile.h"
#include "XMProductType1.h"
#include "XMProductType12.h"
#include "XMProductType13.h"
#include "XMProductType16.h"
#include "XMProductType2.h"
#include "XMProductType27.h"
#include "XMProductType4.h"
#include "XMProductType6.h"
#include "XMProductType9.h"
#include "XMTestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Storm cells without records: the smallest valid product of a newer kind.
Bytes EmptyStormBlock(std::int32_t time)
{
    // Offsets 2 and 4, left at zero, hold the byte length of the records, so the block ends right
    // after its 18-byte header.
    Bytes block(18, 0);
    block[0] = 2;
    block[1] = 1;
    PutInt32(block, 6, time);
    return block;
}

// The payload is two GRIB messages in a row, the u grid and then the v grid; both come from the
// same fixture, so their shapes agree. Byte 15 carries the level in thousands: level 6 is looked
// up as altitude 6000.
Bytes WindsBlock(int level, std::int32_t time)
{
    const Bytes grib = WriteGrib(GribFixture{}).bytes;
    Bytes payload = grib;
    payload.insert(payload.end(), grib.begin(), grib.end());
    Bytes block = MakeCompressedBlock(9, 16, 0, ZlibCompress(payload), std::int32_t(payload.size()), time);
    block[15] = std::uint8_t(level);
    return block;
}

// Only the first of the two pixels has value 1, so the product holds exactly one strike. The pixel
// size is a parameter because zero and negative sizes must be refused.
Bytes LightningBlock(std::int32_t time, std::int16_t pixelSizeM = 1000)
{
    SRasterLayout layout;
    layout.type = 6;
    layout.time = time;
    layout.width = 2;
    layout.height = 1;
    layout.pixelSizeM = pixelSizeM;
    return MakeZlibRaster(layout, {1, 0});
}

class XMDataList : public CXMTest {
protected:
    void SetUp() override
    {
        CXMTest::SetUp();
        m_pList = std::make_unique<CXMDataList>(Folder().string() + "/", &m_store);
        // Replaces the wait with one that records the requested time and runs the hook. At this
        // point the poll has listed the folder but not yet opened the files, which lets a test
        // change a file between the two steps.
        m_pList->SetPause([this](DWORD ms) {
            m_pausedMs = ms;
            if (m_duringPause)
                m_duringPause();
        });
    }

    void Write(const std::string& name, const Bytes& bytes) const
    {
        // Binary mode keeps bytes of value 10 from being expanded to two bytes on Windows.
        std::ofstream out(Folder() / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Polls and returns the codes posted by that poll.
    std::vector<LPARAM> Poll()
    {
        // Posts pile up in the fake application; clearing them first limits the result to this
        // poll.
        m_app.ClearPosts();
        m_pList->Poll();
        for (const CFakeApplication::SPost& post : m_app.Posts()) {
            EXPECT_EQ(post.message, WM_APP_XM_PRODUCT);
            EXPECT_EQ(post.wParam, 0u);
        }
        return m_app.PostedCodes();
    }

    CFakeApplication m_app;
    CXMCurrent m_store;
    // Declared after the store, whose address it is given, so that it is destroyed first.
    std::unique_ptr<CXMDataList> m_pList;
    DWORD m_pausedMs = 0;
    std::function<void()> m_duringPause;
};

using Codes = std::vector<LPARAM>;

// Five product files need two polls: the first takes a to d and leaves e for the second. The size
// is already 5 after the first poll, so files still waiting are listed too, while notes.txt is
// left out despite its valid content.
TEST_F(XMDataList, HandsOnAtMostFourProductsAPoll)
{
    Write("a.X01", EmptyStormBlock(kTestBlockNow));
    Write("b.X01", MakeCoverageBlock(4, kTestBlockNow, Bytes(18, 0x80)));
    Write("c.X01", MakeCoverageBlock(56, kTestBlockNow, Bytes(4, 0x80)));
    Write("d.X01", LightningBlock(kTestBlockNow));
    Write("e.X01", MakeModelGridBlock(16, kTestBlockNow));
    Write("notes.txt", EmptyStormBlock(kTestBlockNow));

    EXPECT_EQ(Poll(), (Codes{1511, 1512, 1535, 1514}));
    EXPECT_EQ(m_pausedMs, CXMDataList::kSettleMs);
    EXPECT_EQ(m_pList->GetSize(), 5);
    EXPECT_EQ(Poll(), (Codes{1521}));
    EXPECT_EQ(Poll(), Codes{});

    for (int code : {1511, 1512, 1535, 1514, 1521}) {
        ASSERT_NE(m_store.GetProduct(code), nullptr) << code;
        EXPECT_TRUE(m_store.GetProduct(code)->m_valid) << code;
    }
    EXPECT_EQ(m_store.GetProduct(1521), m_store.GetProductType16());
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(m_store.GetNewestProductTime(), kTestBlockNow);
}

// An age of 60 seconds is accepted, one of 600 is not, and the refused product is neither posted
// nor stored. The newest time follows it all the same, going back from now - 60 to now - 600: it
// is the time of the product read last, not a maximum.
TEST_F(XMDataList, OldProductsAreDroppedButMoveTheNewestTime)
{
    Write("a.X01", EmptyStormBlock(kTestBlockNow - 60));
    Write("b.X01", MakeCoverageBlock(4, kTestBlockNow - 600, Bytes(18, 0x80)));
    EXPECT_EQ(Poll(), (Codes{1511}));
    EXPECT_EQ(m_store.GetProductType4(), nullptr);
    EXPECT_EQ(m_store.GetNewestProductTime(), kTestBlockNow - 600);

    // Winds are kept at any age once they parse.
    Write("c.X01", WindsBlock(6, kTestBlockNow - 7200));
    Write("d.X01", WindsBlock(5, kTestBlockNow - 7200));  // no such altitude: filed and deleted
    // With ten bytes cut off, the winds of level 9 cannot be decoded, so only c and d post their
    // code.
    Bytes broken = WindsBlock(9, kTestBlockNow - 7200);
    broken.resize(broken.size() - 10);
    Write("e.X01", broken);
    EXPECT_EQ(Poll(), (Codes{1517, 1517}));
    EXPECT_NE(m_store.GetWindsAtAltitude(6000), nullptr);
    EXPECT_EQ(m_store.GetWindsAtAltitude(9000), nullptr);
    EXPECT_EQ(m_store.GetNewestProductTime(), kTestBlockNow - 7200);
}

// Both files post 1511, yet the store keeps the product with the later time. A posted code is
// therefore no proof that the held product has changed.
TEST_F(XMDataList, OlderProductOfANewerKindIsPostedButNotKept)
{
    Write("a.X01", EmptyStormBlock(kTestBlockNow));
    Write("b.X01", EmptyStormBlock(kTestBlockNow - 120));
    EXPECT_EQ(Poll(), (Codes{1511, 1511}));
    EXPECT_EQ(m_store.GetProductType2()->m_time, kTestBlockNow);
    EXPECT_EQ(m_store.GetNewestProductTime(), kTestBlockNow - 120);
}

// Unlike storm cells, grids of type 12 are not compared by time: the one read last is held, here
// the one that is 120 seconds older.
TEST_F(XMDataList, OlderProductOfAnAlwaysKindReplacesTheHeldOne)
{
    Write("a.X01", MakeModelGridBlock(12, kTestBlockNow));
    Write("b.X01", MakeModelGridBlock(12, kTestBlockNow - 120));
    EXPECT_EQ(Poll(), (Codes{1518, 1518}));
    EXPECT_EQ(m_store.GetProductType12()->m_time, kTestBlockNow - 120);
}

// Separates two outcomes. A current grid of an unread kind is posted and held with m_valid false,
// so users of the store must check that flag; a block from which no product can be made posts
// nothing.
TEST_F(XMDataList, CurrentInvalidProductsAreFiledOthersNot)
{
    Bytes badGrid = MakeModelGridBlock(13, kTestBlockNow);
    badGrid[15] = 2;
    Write("a.X01", badGrid);                     // current but invalid: filed
    Write("b.X01", Bytes{});                     // empty
    Write("c.X01", Bytes{99, 1, 2, 3});          // no such type
    Write("d.X01", Bytes{1, 0, 0, 0});           // a radar block too short for its time
    Write("e.X01", Bytes{2, 1, 0});              // too short to hold a time
    EXPECT_EQ(Poll(), (Codes{1519}));
    ASSERT_NE(m_store.GetProductType13(), nullptr);
    EXPECT_FALSE(m_store.GetProductType13()->m_valid);
    // One line each for the bad grid, the unread type and the two short
    // blocks, naming the file.
    const std::vector<std::string> lines = LogLines();
    // The empty file b.X01 is passed over without a line, which makes four lines for five files.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "XM product type 13 (a.X01): grid kind 2 is not read");
    EXPECT_EQ(lines[1], "XM product file c.X01 of type 99 is not read");
    EXPECT_EQ(Poll(), Codes{});
}

TEST_F(XMDataList, DamagedRasterLeavesTheHeldProductInPlace)
{
    SRasterLayout layout;
    layout.type = 1;
    layout.width = 8;
    layout.height = 4;
    layout.pixelSizeM = 2000;
    layout.time = kTestBlockNow - 120;
    Write("a.X01", MakeZlibRaster(layout, Bytes(32, 3)));
    EXPECT_EQ(Poll(), (Codes{1510}));

    layout.time = kTestBlockNow;
    Bytes damaged = MakeZlibRaster(layout, Bytes(32, 4));
    // Only the end is cut off, so the time in the header can still be read. That is why the newest
    // time moves to this block although its product is refused.
    damaged.resize(damaged.size() - 4);
    Write("b.X01", damaged);
    EXPECT_EQ(Poll(), Codes{});
    ASSERT_NE(m_store.GetProductType1(), nullptr);
    EXPECT_TRUE(m_store.GetProductType1()->m_valid);
    EXPECT_EQ(m_store.GetProductType1()->m_time, kTestBlockNow - 120);
    EXPECT_EQ(m_store.GetNewestProductTime(), kTestBlockNow);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "XM product file b.X01 is damaged; the product held stays");
}

// All 61 bytes have the value 50, the type byte included. Nothing is posted or stored under 1532,
// and the newest time stays that of a.X01 instead of being taken from the filler bytes.
TEST_F(XMDataList, RadarImageBlockWithoutAnImageCountsAsNoProduct)
{
    Write("a.X01", EmptyStormBlock(kTestBlockNow));
    EXPECT_EQ(Poll(), (Codes{1511}));
    Write("b.X01", Bytes(61, 50));   // a header and nothing else
    EXPECT_EQ(Poll(), Codes{});
    EXPECT_EQ(m_store.GetNewestProductTime(), kTestBlockNow);
    EXPECT_EQ(m_store.GetProduct(1532), nullptr);
}

// The cut block is newer than the held one and still must not replace it. The held text has one
// airmet between its heading line and the closing blank line, hence the count of 1.
TEST_F(XMDataList, DamagedProductLeavesTheHeldOne)
{
    const std::string airmets = "AIRMETS\n" + std::string(200, 'A') + "\n\n";
    Write("a.X01", MakeTextBlock(27, 14, airmets, 1, kTestBlockNow - 60));
    EXPECT_EQ(Poll(), (Codes{1523}));

    Bytes cut = MakeTextBlock(27, 14, airmets, 1, kTestBlockNow);
    cut.resize(cut.size() - 5);
    Write("b.X01", cut);
    EXPECT_EQ(Poll(), Codes{});
    ASSERT_NE(m_store.GetProductType27(), nullptr);
    EXPECT_EQ(m_store.GetProductType27()->m_time, kTestBlockNow - 60);
    EXPECT_EQ(m_store.GetProductType27()->GetAirmetCount(), 1);
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_NE(LogLines()[0].find("(b.X01)"), std::string::npos);
    EXPECT_EQ(LogLines()[1], "XM product file b.X01 is damaged; the product held stays");

    // A sound product without advisories is no damage: it clears the ones held.
    Write("c.X01", MakeTextBlock(27, 14, "AIRMETS\nnone in effect", 0, kTestBlockNow));
    EXPECT_EQ(Poll(), (Codes{1523}));
    EXPECT_EQ(m_store.GetProductType27()->GetAirmetCount(), 0);
}

// Storm cells, winds and lightning read their payloads past the shared
// header: a damaged one must not replace the cells, the level's winds or the
// strikes held either.
TEST_F(XMDataList, DamagedStormCellsWindsAndLightningLeaveTheHeldOnes)
{
    // The 18-byte header and one record of 22 bytes make 40 bytes; the record length goes into
    // both length fields.
    Bytes cells = EmptyStormBlock(kTestBlockNow - 60);
    const Bytes record(22, 0);
    cells.insert(cells.end(), record.begin(), record.end());
    PutInt16(cells, 2, 22);
    PutInt16(cells, 4, 22);
    Write("a.X01", cells);
    Write("b.X01", WindsBlock(6, kTestBlockNow - 60));
    Write("c.X01", LightningBlock(kTestBlockNow - 60));
    EXPECT_EQ(Poll(), (Codes{1511, 1517, 1514}));

    Bytes cutCells = cells;
    PutInt32(cutCells, 6, kTestBlockNow);
    // Leaves 17 of the 22 record bytes while both length fields still say 22.
    cutCells.resize(cutCells.size() - 5);
    Bytes lengthsCells = cells;
    PutInt32(lengthsCells, 6, kTestBlockNow);
    // A negative length would pass a check that only asks whether the records fit into the block.
    PutInt16(lengthsCells, 2, -22);
    PutInt16(lengthsCells, 4, -22);
    // The payload decodes, but holds only the u grid.
    const Bytes grib = WriteGrib(GribFixture{}).bytes;
    Bytes uOnly = MakeCompressedBlock(9, 16, 0, ZlibCompress(grib), std::int32_t(grib.size()), kTestBlockNow);
    uOnly[15] = 6;
    const struct {
        const char* name;
        Bytes block;
    } cases[] = {
        {"storm cells cut short", cutCells},
        {"storm cells of negative lengths", lengthsCells},
        {"winds without their v grid", uOnly},
        {"lightning of a negative pixel size", LightningBlock(kTestBlockNow, -1000)},
        {"lightning of no pixel size", LightningBlock(kTestBlockNow, 0)},
    };
    for (const auto& c : cases) {
        Write("d.X01", c.block);
        EXPECT_EQ(Poll(), Codes{}) << c.name;
        ASSERT_NE(m_store.GetProductType2(), nullptr);
        EXPECT_EQ(m_store.GetProductType2()->m_time, kTestBlockNow - 60) << c.name;
        EXPECT_EQ(m_store.GetProductType2()->GetCells().GetSize(), 1) << c.name;
        ASSERT_NE(m_store.GetWindsAtAltitude(6000), nullptr);
        EXPECT_TRUE(m_store.GetWindsAtAltitude(6000)->m_valid) << c.name;
        EXPECT_EQ(m_store.GetWindsAtAltitude(6000)->m_time, kTestBlockNow - 60) << c.name;
        ASSERT_NE(m_store.GetProductType6(), nullptr);
        EXPECT_EQ(m_store.GetProductType6()->GetStrikes().GetSize(), 1) << c.name;
        EXPECT_EQ(LogLines().back(), "XM product file d.X01 is damaged; the product held stays") << c.name;
        // The name has to be gone for one poll, or the list would take the d.X01 of the next case
        // for a file it has already read.
        std::filesystem::remove(Folder() / "d.X01");
        Poll();
    }
}

// The list knows a file by its name and forgets it once a scan no longer finds it. New content
// under a name that is still listed is therefore not read.
TEST_F(XMDataList, FilesAreReadOnceWhileTheyStayInTheFolder)
{
    Write("a.X01", EmptyStormBlock(kTestBlockNow));
    EXPECT_EQ(Poll(), (Codes{1511}));
    EXPECT_EQ(Poll(), Codes{});

    // Moved out and back between two polls: read again.
    std::filesystem::rename(Folder() / "a.X01", Folder() / "a.tmp");
    EXPECT_EQ(Poll(), Codes{});
    EXPECT_EQ(m_pList->GetSize(), 0);
    std::filesystem::rename(Folder() / "a.tmp", Folder() / "a.X01");
    EXPECT_EQ(Poll(), (Codes{1511}));

    // A file that cannot be opened when its turn comes is not tried again.
    Write("b.X01", EmptyStormBlock(kTestBlockNow));
    m_duringPause = [this] { std::filesystem::remove(Folder() / "b.X01"); };
    EXPECT_EQ(Poll(), Codes{});
    // Left in place, the hook would delete the rewritten file as well if the next poll paused.
    m_duringPause = nullptr;
    Write("b.X01", EmptyStormBlock(kTestBlockNow));
    EXPECT_EQ(Poll(), Codes{});
    ASSERT_EQ(m_pList->GetSize(), 2);
    EXPECT_TRUE(m_pList->GetFile(1)->m_processed);
}

// A folder may have a name ending in .X01 too; neither it nor the file inside it is listed.
// Extension and order ignore case: by character code, B (66) would come before a (97).
TEST_F(XMDataList, ListsOnlyTheFolderOwnProductFiles)
{
    std::filesystem::create_directories(Folder() / "old.X01");
    Write("old.X01/a.X01", EmptyStormBlock(kTestBlockNow));
    Write("B.x01", EmptyStormBlock(kTestBlockNow));
    Write("a.X01", EmptyStormBlock(kTestBlockNow));
    m_pList->ScanFolder();
    ASSERT_EQ(m_pList->GetSize(), 2);
    EXPECT_EQ(m_pList->GetFile(0)->m_name, "a.X01");
    EXPECT_EQ(m_pList->GetFile(1)->m_name, "B.x01");
}

TEST_F(XMDataList, FolderWithoutSeparatorOrWithoutName)
{
    Write("a.X01", EmptyStormBlock(kTestBlockNow));
    CXMDataList bare(Folder().string(), &m_store);
    EXPECT_EQ(bare.GetFolder(), Folder().string() + "\\");
    bare.SetPause([](DWORD) {});
    bare.Poll();
    // This list is polled directly and not through the fixture's Poll(). The posts need no
    // clearing, since nothing was posted earlier in this test.
    EXPECT_EQ(m_app.PostedCodes(), (Codes{1511}));

    // An empty folder name must give an empty list, not the files of some default folder.
    CXMDataList none("", &m_store);
    none.ScanFolder();
    EXPECT_EQ(none.GetSize(), 0);
}

} // namespace
