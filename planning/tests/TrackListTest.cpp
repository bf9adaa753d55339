/*
 * Checks a flight track on its way from fixes in memory to lines of text and back. A CTrack writes
 * itself as one line and reads one; a CTrackList gathers fixes, refuses one that only repeats the
 * last, and appends to its file those not yet there. The written count divides fixes already in
 * the file from those still waiting, and the recording, closing and failure tests turn on it.
 */
#include "Track.h"
#include "TrackList.h"

#include "FileException.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The caller owns the new fix: tests wrap or delete it, or hand it to RecordFix and leave it alone
// afterwards.
CTrack* Fix(int seconds, double lat, double lon, double course = 90, double speed = 120, double altitude = 3500)
{
    return new CTrack(CCoreTime(seconds), CChartPoint(lat, lon), CCourse(course, 0, CCourse::TrueCourse),
                      CSpeed(speed, CSpeed::Knots), CElevation(altitude, CElevation::Feet));
}

int TotalSeconds(const CCoreTime& time)
{
    return time.GetHours() * 3600 + time.GetMinutes() * 60 + time.GetSeconds();
}

class TrackFiles : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        path = At("track.trk");
    }
    std::string path;
};

TEST(Track, LineFormAndParse)
{
    // 3725 s is 1 h 2 min 5 s, hence 01 02 05 in the line.
    std::unique_ptr<CTrack> fix(Fix(3725, 38.5, -77.25));
    EXPECT_EQ(fix->FormatLine(), "01 02 05 38.500000 -77.250000 90.00 120.00 03500\n");

    CTrack read;
    ASSERT_TRUE(read.ParseLine("01 02 05 38.500000 -77.250000 90.00 120.00 03500"));
    EXPECT_EQ(TotalSeconds(read.GetTime()), 3725);
    EXPECT_TRUE(read.IsSame(*fix));

    CTrack timeOnly;
    // The three time numbers are enough for a line; the position then stays at 0, 0.
    ASSERT_TRUE(timeOnly.ParseLine("00 00 07"));
    EXPECT_EQ(TotalSeconds(timeOnly.GetTime()), 7);
    EXPECT_EQ(timeOnly.GetPosition(), CChartPoint(0, 0));

    CTrack rejected;
    EXPECT_FALSE(rejected.ParseLine("01 02"));
    EXPECT_FALSE(rejected.ParseLine(""));

    // Absurd numbers from a damaged line neither overflow nor overrun the line.
    CTrack absurd;
    // 1e300 in fixed notation has 301 digits before the point, so a length above 1000 shows the
    // numbers written out, not cut short.
    ASSERT_TRUE(absurd.ParseLine("99999999999999999999 9 9 1e300 -1e300 1e300 1e300 1e300"));
    const std::string line = absurd.FormatLine();
    EXPECT_GT(line.size(), 1000u);
    EXPECT_EQ(line.back(), '\n');
}

TEST(Track, OnlyTheTimeMayDifferForSameFix)
{
    const CTrack a(CCoreTime(10), CChartPoint(38.5, -77.25), CCourse(90, 0, CCourse::TrueCourse),
                   CSpeed(120, CSpeed::Knots), CElevation(3500, CElevation::Feet));
    std::unique_ptr<CTrack> later(Fix(11, 38.5, -77.25));
    EXPECT_TRUE(a.IsSame(*later));
    // Each differs from a in one value. The first is off by 0.0000001 degree, which a line's six
    // decimals would hide, so stored values must be compared, not text.
    for (CTrack* moved : {Fix(10, 38.5000001, -77.25), Fix(10, 38.5, -77.25, 91), Fix(10, 38.5, -77.25, 90, 121),
                          Fix(10, 38.5, -77.25, 90, 120, 3501)}) {
        EXPECT_FALSE(a.IsSame(*moved)) << moved->FormatLine();
        delete moved;
    }
}

TEST_F(TrackFiles, RecordingAppendsNewFixesWithDosLineEnds)
{
    CTrackList log;
    log.StartRecording(path);
    EXPECT_TRUE(log.RecordFix(Fix(3725, 38.5, -77.25)));
    EXPECT_FALSE(log.RecordFix(Fix(3726, 38.5, -77.25)));   // standing still
    EXPECT_TRUE(log.RecordFix(Fix(3727, 38.51, -77.25)));
    log.AppendToFile(path);
    // 01 02 06 is absent because the repeated fix was not kept.
    const std::string first = "01 02 05 38.500000 -77.250000 90.00 120.00 03500\r\n"
                              "01 02 07 38.510000 -77.250000 90.00 120.00 03500\r\n";
    EXPECT_EQ(ReadWholeFile(path), first);

    log.AppendToFile(path);   // nothing new
    EXPECT_EQ(ReadWholeFile(path), first);

    log.RecordFix(Fix(3728, 38.52, -77.25));
    log.AppendToFile(path);
    EXPECT_EQ(ReadWholeFile(path), first + "01 02 08 38.520000 -77.250000 90.00 120.00 03500\r\n");

    CTrackList reread;
    reread.Load(path);
    ASSERT_EQ(reread.GetSize(), 3);
    // Loaded fixes count as written, being in the file already.
    EXPECT_EQ(reread.GetWrittenCount(), 3);
    EXPECT_EQ(TotalSeconds(reread.GetTrack(0)->GetTime()), 3725);
    EXPECT_EQ(reread.GetTrack(2)->GetPosition(), CChartPoint(38.52, -77.25));
}

TEST_F(TrackFiles, CloseThenNewRecordingStartsTheNewFile)
{
    CTrackList log;
    log.StartRecording(path);
    log.RecordFix(Fix(1, 38.5, -77.25));
    // Nothing was appended before this, so closing must itself write the waiting fix before it
    // empties the list.
    log.CloseFile();
    EXPECT_EQ(log.GetSize(), 0);
    EXPECT_EQ(log.GetWrittenCount(), 0);

    const std::string second = At("second.trk");
    log.StartRecording(second);
    log.RecordFix(Fix(2, 38.5, -77.25));   // same place, but the first fix of a new recording
    log.AppendToFile(log.GetFileName());
    EXPECT_EQ(ReadWholeFile(second), "00 00 02 38.500000 -77.250000 90.00 120.00 03500\r\n");
    EXPECT_EQ(ReadWholeFile(path), "00 00 01 38.500000 -77.250000 90.00 120.00 03500\r\n");
}

TEST_F(TrackFiles, LoadSkipsBadLinesAndReadsPlainLineEnds)
{
    // Only the first and last lines are fixes. The overlong one must go as a whole: a tail of it
    // such as 777 0 0 5 5 would read as a fix.
    std::ofstream(path, std::ios::binary) << "00 00 01 1 2\n"
                                          << "bad\r\n"
                                          << std::string(10000, '7') << " 0 0 5 5\n"
                                          << "\n"
                                          << "00 00 03 3 4";
    CTrackList log;
    log.Load(path);
    ASSERT_EQ(log.GetSize(), 2);
    EXPECT_EQ(log.GetTrack(1)->GetPosition(), CChartPoint(3, 4));
    EXPECT_EQ(log.GetFileName(), path);

    // A missing file does not throw, and the fixes of the previous load go.
    log.Load(At("missing.trk"));
    EXPECT_EQ(log.GetSize(), 0);
    EXPECT_EQ(log.GetWrittenCount(), 0);
}

TEST_F(TrackFiles, FailedAppendKeepsFixesUnwritten)
{
    CTrackList log;
    const std::string unreachable = At("no-such-folder/t.trk");
    log.StartRecording(unreachable);
    log.RecordFix(Fix(1, 38.5, -77.25));
    EXPECT_THROW(log.AppendToFile(unreachable), CFileException);
    EXPECT_EQ(log.GetWrittenCount(), 0);
    // Closing writes first and throws before clearing, so the same call succeeds once the folder
    // exists.
    EXPECT_THROW(log.CloseFile(), CFileException);
    EXPECT_EQ(log.GetSize(), 1);   // nothing lost

    fs::create_directories(root / "no-such-folder");
    log.CloseFile();
    EXPECT_EQ(ReadWholeFile(unreachable), "00 00 01 38.500000 -77.250000 90.00 120.00 03500\r\n");
}

TEST(TrackRecordingPath, LocalStartTimeNamesTheFile)
{
    const char* oldTz = std::getenv("TZ");
    // Copied because setenv may invalidate what getenv returned; after that oldTz only tells
    // whether TZ was set.
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // EXPECT, unlike ASSERT, carries on after a mismatch, so the zone is restored for later tests
    // in the process.
    EXPECT_EQ(CTrackList::MakeRecordingPath("/docs/", 1700000000), "/docs/Tracks/20231114221320.trk");
    if (oldTz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
