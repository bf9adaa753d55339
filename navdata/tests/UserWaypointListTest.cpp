#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "Waypoint.h"

#include "ChartRect.h"
#include "FileException.h"
#include "ScratchFolder.h"
#include "Token.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A data folder with its "Local" folder, and the text log beside it.
class UserWaypointFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = MakeScratchFolder("qz-userpts");
        fs::create_directories(folder / "Local");
        SetDebugLogPath((folder / "QzLog.txt").string());
    }
    void TearDown() override
    {
        SetDebugLogPath("");
        RemoveScratchFolder(folder);
    }

    std::string Data() const { return folder.string() + "/"; }
    fs::path File() const { return folder / "Local" / "UserPts.DAT"; }
    std::string Log() const { return ReadWholeFile(folder / "QzLog.txt"); }

    static CUserWaypoint* Point(const std::string& ident, const std::string& name, double lat, double lon, int magVar)
    {
        auto* point = new CUserWaypoint;
        point->SetIdent(ident);
        point->SetName(name);
        point->SetPosition(CChartPoint(lat, lon));
        point->SetMagVar(magVar);
        return point;
    }

    // Saves three points and returns the file's bytes.
    std::string SaveThree()
    {
        CUserWaypointList list(Data());
        list.Add(Point("HOME", "Grass Strip", 40.5, -75.25, -12));
        list.Add(Point("LAKE", "Practice Area", 41.0, -76.0, -11));
        list.Add(Point("TWR", "", 39.75, -74.5, 0));
        list.Save(Data());
        list.DeleteAll();
        return ReadWholeFile(File());
    }

    fs::path folder;
};

TEST_F(UserWaypointFiles, RecordSizesAndRoundTrip)
{
    CUserWaypointList list(Data());
    EXPECT_EQ(list.GetSize(), 0);
    list.Save(Data());
    EXPECT_EQ(ReadWholeFile(File()), std::string("\1\0\0\0\0\0\0\0", 8));

    list.Add(new CUserWaypoint);
    list.Save(Data());
    EXPECT_EQ(fs::file_size(File()), 8u + 55u);
    list.DeleteAll();

    auto* full = Point("HOME", "Grass Strip", 40.5, -75.25, -12);
    full->SetElevation(420);
    full->SetRunwayLength(2800);
    full->SetFrequency(122.9);
    full->SetComments("Mow line on the left");
    list.Add(full);
    list.Add(Point("TWR", "", 39.75, -74.5, 0));
    list.Save(Data());
    list.DeleteAll();

    CUserWaypointList read(Data());
    ASSERT_EQ(read.GetSize(), 2);
    const CUserWaypoint* home = read.GetUserWaypoint(0);
    EXPECT_EQ(home->GetIdent(), "HOME");
    EXPECT_EQ(home->GetName(), "Grass Strip");
    EXPECT_EQ(home->GetPosition(), CChartPoint(40.5, -75.25));
    EXPECT_EQ(home->GetElevation(), 420);
    EXPECT_EQ(home->GetMagVar(), -12);
    EXPECT_EQ(home->GetRunwayLength(), 2800);
    EXPECT_EQ(home->GetFrequency(), 122.9);
    EXPECT_EQ(home->GetComments(), "Mow line on the left");
    EXPECT_EQ(read.GetUserWaypoint(1)->GetIdent(), "TWR");
    EXPECT_TRUE(read.GetDamagedFile().empty());
    read.DeleteAll();
    EXPECT_FALSE(fs::exists(File().string() + ".tmp"));
}

TEST_F(UserWaypointFiles, QueriesGiveUserRoutePoints)
{
    SaveThree();
    CUserWaypointList list(Data());

    std::unique_ptr<CCoreList> all(list.FindContaining(""));
    EXPECT_EQ(all->GetSize(), 3);
    all->DeleteAll();

    std::unique_ptr<CCoreList> found(list.FindContaining("strip"));
    ASSERT_EQ(found->GetSize(), 1);
    const auto* point = static_cast<CWaypoint*>(found->GetAt(0));
    EXPECT_EQ(point->GetIdent(), "HOME");
    EXPECT_EQ(point->GetType(), CWaypoint::kUserPoint);
    EXPECT_EQ(point->GetMagVar(), -12);
    EXPECT_EQ(point->GetPosition(), CChartPoint(40.5, -75.25));
    found->DeleteAll();

    found.reset(list.FindContaining("a"));   // "Grass", "LAKE", "Practice Area": file order
    ASSERT_EQ(found->GetSize(), 2);
    EXPECT_EQ(static_cast<CWaypoint*>(found->GetAt(1))->GetIdent(), "LAKE");
    found->DeleteAll();

    // The rectangle's borders count: HOME lies on the north and west edges.
    CCoreList inside;
    CChartRect rect;
    rect.SetNorth(40.5);
    rect.SetSouth(39.0);
    rect.SetWest(-75.25);
    rect.SetEast(-74.0);
    list.AddInRect(rect, inside);
    ASSERT_EQ(inside.GetSize(), 2);
    EXPECT_EQ(static_cast<CWaypoint*>(inside.GetAt(0))->GetIdent(), "HOME");
    EXPECT_EQ(static_cast<CWaypoint*>(inside.GetAt(1))->GetIdent(), "TWR");
    inside.DeleteAll();
    list.DeleteAll();
}

TEST_F(UserWaypointFiles, MissingFileIsQuietlyEmpty)
{
    CUserWaypointList list(Data());
    EXPECT_EQ(list.GetSize(), 0);
    EXPECT_TRUE(list.GetDamagedFile().empty());
    list.Save(Data());
    EXPECT_TRUE(list.GetSetAsideFile().empty());
    EXPECT_EQ(Log(), "");
}

TEST_F(UserWaypointFiles, DamagedFileReadsEmptyAndIsKeptAsideOnSave)
{
    const std::string good = SaveThree();
    const std::string claimsTooMany = std::string("\1\0\0\0\x10\0\0\0", 8) + good.substr(8);
    const std::string negativeCount = std::string("\1\0\0\0\xff\xff\xff\xff", 8);
    std::string hugeText = good;
    hugeText[8 + 4 + 16 + 3] = '\x7f';   // first identifier's length, high byte
    std::vector<std::string> damagedFiles = {good.substr(0, good.size() - 1), good.substr(0, 70), good.substr(0, 6),
                                             claimsTooMany, negativeCount, hugeText};
    // Whole files holding a position off the earth.
    for (const auto& [lat, lon] : {std::pair{1e308, 0.0}, {std::nan(""), 0.0}, {0.0, 500.0}, {-90.5, 0.0}}) {
        CUserWaypointList list(Data());
        list.Add(Point("HOME", "Grass Strip", 40.5, -75.25, -12));
        list.Add(Point("BAD", "", lat, lon, 0));
        list.Save(Data());
        list.DeleteAll();
        damagedFiles.push_back(ReadWholeFile(File()));
    }
    for (const std::string& damaged : damagedFiles) {
        SCOPED_TRACE(damaged.size());
        fs::remove_all(folder / "Local");
        fs::create_directories(folder / "Local");
        WriteWholeFile(File(), damaged);

        CUserWaypointList list(Data());
        EXPECT_EQ(list.GetSize(), 0);
        EXPECT_EQ(list.GetDamagedFile(), File().string());
        EXPECT_NE(Log().find(File().string()), std::string::npos);

        list.Add(Point("NEW", "", 1, 2, 0));
        list.Save(Data());
        EXPECT_EQ(list.GetSetAsideFile(), File().string() + ".bad");
        EXPECT_EQ(ReadWholeFile(File().string() + ".bad"), damaged);
        EXPECT_TRUE(list.GetDamagedFile().empty());
        list.DeleteAll();

        CUserWaypointList reread(Data());
        EXPECT_EQ(reread.GetSize(), 1);
        reread.DeleteAll();
    }
}

TEST_F(UserWaypointFiles, EarlierSetAsideFilesAreKept)
{
    WriteWholeFile(File().string() + ".bad", "first");
    WriteWholeFile(File(), "second");
    CUserWaypointList list(Data());
    list.Save(Data());
    EXPECT_EQ(list.GetSetAsideFile(), File().string() + ".bad2");
    EXPECT_EQ(ReadWholeFile(File().string() + ".bad"), "first");
    EXPECT_EQ(ReadWholeFile(File().string() + ".bad2"), "second");

    // Only the first save after the damaged load sets a file aside.
    list.Save(Data());
    EXPECT_FALSE(fs::exists(File().string() + ".bad3"));
}

// A data root that never held the file (a fresh one, the sample set) keeps
// the points saved in it.
TEST_F(UserWaypointFiles, ASaveMakesAMissingLocalFolder)
{
    fs::remove_all(folder / "Local");
    CUserWaypointList list(Data());
    list.Add(Point("HOME", "Grass Strip", 40.5, -75.25, -12));
    EXPECT_NO_THROW(list.Save(Data()));
    list.DeleteAll();
    CUserWaypointList again(Data());
    ASSERT_EQ(again.GetSize(), 1);
    EXPECT_EQ(again.GetUserWaypoint(0)->GetIdent(), "HOME");
    again.DeleteAll();
}

TEST_F(UserWaypointFiles, SaveFailureIsReportedAndKeepsTheList)
{
    CUserWaypointList list(Data());
    list.Add(Point("HOME", "", 40.5, -75.25, -12));
    // A missing folder is made; a file where the folder should be is not.
    fs::remove_all(folder / "Local");
    std::ofstream(folder / "Local") << "not a folder";
    EXPECT_THROW(list.Save(Data()), CFileException);
    EXPECT_EQ(list.GetSize(), 1);
    EXPECT_FALSE(fs::exists(File()));
    list.DeleteAll();
}

} // namespace
