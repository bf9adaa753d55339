// The start-up cleanup of old weather: which briefings and chart sets a day
// limit removes, with the clock fixed.

#include "Cleanup.h"
#include "DuatsPrefs.h"
#include "ScratchFolder.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr std::time_t kNow = 1781870400; // 2026-06-19 12:00:00 UTC
constexpr std::time_t kDay = 24 * 3600;

// Formats in UTC, so the names do not depend on the time zone of the machine; kNow gives
// "20260619120000". With fixed-width fields, largest first, stamps sort as text in the order of
// their times.
std::string Stamp(std::time_t time)
{
    std::tm fields{};
    ::gmtime_r(&time, &fields);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &fields);
    return text;
}

class CleanupTest : public ScratchFolderTest {
protected:
    // A new object for each call, so limits set in prefs just before the call are the ones in
    // force.
    CCleanup Cleanup() const { return CCleanup(FolderAt(""), prefs, [] { return kNow; }); }
    void Briefing(const std::string& name) { WriteWholeFile(root / "WeatherBriefings" / name, "briefing"); }
    // A chart set is a folder named by its stamp. The file inside makes sure that removal has to
    // cope with a folder that is not empty.
    void ChartSet(const std::string& name) { WriteWholeFile(root / "WeatherCharts" / name / "chart.gif", "gif"); }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(root / relative); }

    CDuatsPrefs prefs;
};

TEST_F(CleanupTest, SavedBriefingsBeforeTheCutOffSecondGoAndThePilotsFilesStay)
{
    // With three days the cut-off is 2026-06-16 12:00:00: tooOld is 20260616115959, one second
    // before it, and cutOff is exactly 20260616120000, which must stay.
    const std::string tooOld = Stamp(kNow - 3 * kDay - 1) + ".txt";
    const std::string cutOff = Stamp(kNow - 3 * kDay) + ".txt";
    const std::string fresh = Stamp(kNow - kDay) + ".txt";
    // Files the pilot put there, whatever their names sort as, are not
    // briefings the program saved.
    const std::string pilots[] = {" odd.txt", "notes.txt", "2025 Oshkosh notes.txt", "1999.txt",
                                  tooOld + ".bak", "0" + tooOld + ".txt"};
    for (const std::string& name : {tooOld, cutOff, fresh})
        Briefing(name);
    for (const std::string& name : pilots)
        Briefing(name);
    prefs.SetBriefingDays(3);

    // The result is the limit in days, not a count of files: only one briefing goes here.
    EXPECT_EQ(Cleanup().DeleteOldBriefings(), 3);

    EXPECT_FALSE(Exists("WeatherBriefings/" + tooOld));
    EXPECT_TRUE(Exists("WeatherBriefings/" + cutOff));
    EXPECT_TRUE(Exists("WeatherBriefings/" + fresh));
    for (const std::string& name : pilots)
        EXPECT_TRUE(Exists("WeatherBriefings/" + name)) << name;
}

TEST_F(CleanupTest, ChartSetsBeforeTheCutOffSecondGoWithTheirFiles)
{
    const std::string tooOld = Stamp(kNow - 3 * kDay - 1);
    const std::string cutOff = Stamp(kNow - 3 * kDay);
    ChartSet(tooOld);
    ChartSet(cutOff);
    prefs.SetWeatherChartDays(3);

    // Here the result is 0 although the limit is three and a set goes, so only the folders on disk
    // show what happened.
    EXPECT_EQ(Cleanup().DeleteOldWeatherCharts(), 0);

    EXPECT_FALSE(Exists("WeatherCharts/" + tooOld));
    EXPECT_TRUE(Exists("WeatherCharts/" + cutOff + "/chart.gif"));

    // "Delete All Weather Charts": every set of an earlier second.
    ChartSet(Stamp(kNow));
    // Passed directly, zero days puts the cut-off at kNow itself, so the set stamped with that
    // second stays. A zero in the preferences means something else: nothing is removed.
    Cleanup().DeleteWeatherChartsOlderThan(0);
    EXPECT_FALSE(Exists("WeatherCharts/" + cutOff));
    EXPECT_TRUE(Exists("WeatherCharts/" + Stamp(kNow)));
}

TEST_F(CleanupTest, ZeroDaysKeepsEverythingAndMissingFoldersAreFine)
{
    EXPECT_EQ(Cleanup().DeleteOldBriefings(), 3) << "the default limit, with no folder at all";
    EXPECT_EQ(Cleanup().DeleteOldWeatherCharts(), 0);

    const std::string old = Stamp(kNow - 400 * kDay);
    Briefing(old + ".txt");
    ChartSet(old);
    prefs.SetBriefingDays(0);
    prefs.SetWeatherChartDays(0);
    EXPECT_EQ(Cleanup().DeleteOldBriefings(), 0);
    EXPECT_EQ(Cleanup().DeleteOldWeatherCharts(), 0);
    EXPECT_TRUE(Exists("WeatherBriefings/" + old + ".txt"));
    EXPECT_TRUE(Exists("WeatherCharts/" + old));
}

TEST_F(CleanupTest, TheCutOffCountsCalendarDaysAcrossMonthsAndYears)
{
    // 2026-01-02 00:00:30 less three days.
    const CCleanup cleanup(FolderAt(""), prefs, [] { return std::time_t{1767312030}; });
    // The time of day survives the subtraction; three days back from 2 January lands on 30
    // December of the year before.
    EXPECT_EQ(cleanup.CutOffStamp(3), "20251230000030");
}

} // namespace
