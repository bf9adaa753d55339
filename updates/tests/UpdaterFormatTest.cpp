// The Updater's texts and row colours, and the filters its lists apply.

#include "FileMaster.h"
#include "ItemStatus.h"
#include "SubRecord.h"
#include "SubscribeList.h"
#include "SubscriptionItem.h"
#include "UpdaterFilters.h"
#include "UpdaterFormat.h"

#include <gtest/gtest.h>

// Checks the Updater's formatting functions and its filters through tables of inputs and expected
// results, most rows sitting at the edge of a rule. The formatters are called as plain functions
// with no shared state. The filter test instead builds a small catalogue by hand and changes one
// filter object step by step, so its expectations depend on the calls before them.
TEST(UpdaterFormatTest, SizesProgressRatesAndPercentages)
{
    // A size moves to the next unit when it exceeds 1024, not when it reaches it: 1024 stays in
    // bytes, while 1048577 is just over 1024 KB and becomes 1.00 MB. TB is the largest unit
    // expected here, so 3e15 gives a four-digit figure.
    const struct {
        double bytes;
        const char* text;
    } sizes[] = {{0, "0.00 bytes"},       {1024, "1024.00 bytes"},          {1536, "1.50 KB"},
                 {1048577, "1.00 MB"},    {5.5 * 1024 * 1024 * 1024, "5.50 GB"}, {3e15, "2728.48 TB"}};
    for (const auto& row : sizes)
        EXPECT_EQ(FormatSize(row.bytes), row.text) << row.bytes;

    // Both figures share the unit that suits the total: 512 of 2048 shows as 0.50 KB, not 512
    // bytes. A done count above the total is shown as it is, not capped.
    EXPECT_EQ(FormatProgressSize(512, 2048), "0.50 / 2.00 KB");
    EXPECT_EQ(FormatProgressSize(2000, 1000), "2000.00 / 1000.00 bytes");
    EXPECT_EQ(FormatProgressSize(250000, 1000000), "244.14 / 976.56 KB");

    // A rate below one byte per second gives no text. Bytes and KB are shown whole and MB with one
    // decimal: 25000 / 1024 is 24.4, shown as 24.
    const struct {
        double rate;
        const char* text;
    } rates[] = {{0.5, ""}, {512, "512 B/s"}, {25000, "24 KB/s"}, {1500000, "1.4 MB/s"}};
    for (const auto& row : rates)
        EXPECT_EQ(FormatTransferRate(row.rate), row.text) << row.rate;

    EXPECT_EQ(FormatPercent(25000, 100000), "25.0%");
    // A negative count is shown as zero progress.
    EXPECT_EQ(FormatPercent(-1, 100), "0.0%");
}

// An item's end date is the name in its data file's header: a name that holds
// no date (the sample set's "SID") is no expiry of the year 0.
TEST(UpdaterFormatTest, CatalogueDatesAreShownOnlyWhenTheyAreDates)
{
    // Fields after the day are ignored, so a stamp with a time still gives its date. Month 13, day
    // 0 and day 32 are each refused rather than rolled over into a neighbouring month.
    const struct {
        const char* stamp;
        const char* text;
    } dates[] = {{"2027:3:1", "03/01/2027"}, {"2027:12:31:10:00:00", "12/31/2027"}, {"SID", "n/a"},
                 {"0:0:0", "n/a"},           {"2027:13:1", "n/a"},                  {"2027:2:0", "n/a"},
                 {"2027:1:32", "n/a"},        {"", "n/a"}};
    for (const auto& row : dates)
        EXPECT_EQ(FormatCatalogueDate(row.stamp), row.text) << row.stamp;
}

TEST(UpdaterFormatTest, RemainingTimeTakesTheFirstRuleThatFits)
{
    // The largest unit present is unpadded and the smaller ones take two digits, but seconds alone
    // are padded too: 7 gives "07 sec". 7322 is 2 * 3600 + 2 * 60 + 2. The singular "hr" appears
    // when hours lead; after days it is "hrs" even for 01.
    const struct {
        long long seconds;
        const char* text;
    } rows[] = {
        {-5, ""},
        {0, ""},
        {7, "07 sec"},
        {59, "59 sec"},
        {60, "1 min 00 sec"},
        {3599, "59 min 59 sec"},
        {3600, "1 hr 00 min 00 sec"},
        {7322, "2 hrs 02 min 02 sec"},
        {90061, "1 day 01 hrs 01 min 01 sec"},
        {2 * 86400 + 5, "2 days 00 hrs 00 min 05 sec"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(FormatRemainingTime(row.seconds), row.text) << row.seconds;
}

TEST(UpdaterFormatTest, RowColoursFollowTheState)
{
    using namespace ItemStatus;
    // An available update turns both the current and the not installed state to 0xF0F050, the
    // colour of an item on a media disk. Status 10 gets black.
    const struct {
        int status;
        int updateAvailable;
        unsigned colour;
    } rows[] = {
        {kUnknownError, 0, 0xF05050}, {kExtractError, 0, 0xF05050}, {kNotInstalled, 0, 0xDCDCDC},
        {kCurrent, 0, 0xFFFFFF},      {kCurrent, 1, 0xF0F050},      {kNotInstalled, 1, 0xF0F050},
        {kOnMediaDisk, 0, 0xF0F050},  {kDownloading, 0, 0x50A0F0},  {kCopying, 0, 0x50A0F0},
        {kCancelled, 0, 0xF0A050},    {kUpdateReady, 0, 0x78F078},  {10, 0, 0x000000},
    };
    for (const auto& row : rows)
        EXPECT_EQ(GetItemStatusColor(row.status, row.updateAvailable), row.colour) << row.status;
}

TEST(UpdaterFormatTest, FiltersPickItemsByRegionTypeAndSubscription)
{
    CSubscribeList catalogue;
    auto* alaska = new CFileMaster;
    alaska->m_nFileId = 7;
    alaska->m_strInstallFolder = "Charts\\AK\\Sectionals";
    catalogue.GetFileList().Add(alaska);
    auto* subscription = new CSubRecord;
    subscription->m_nSubscriptionId = 40;
    // The subscription reaches its files by id, so 7 must match both the catalogue entry above and
    // the item's m_nID below.
    subscription->m_fileIds = {7};
    catalogue.Add(subscription);

    CSubscriptionItem inAlaska, inConus;
    inAlaska.m_nID = 7;
    inAlaska.m_strInstallPath = "Charts\\AK\\Sectionals";
    inConus.m_nID = 8;
    inConus.m_strInstallPath = "Charts\\US\\Sectionals";

    CUpdaterFilters filters;
    EXPECT_TRUE(filters.Passes(inConus, &catalogue));
    filters.SetRegionFilter("AK");
    EXPECT_TRUE(filters.Passes(inAlaska, &catalogue));
    EXPECT_FALSE(filters.Passes(inConus, &catalogue));
    // An empty string switches the region filter off, so the next refusal comes from the chart
    // type alone.
    filters.SetRegionFilter("");
    filters.SetChartTypeFilter("TACs");
    EXPECT_FALSE(filters.Passes(inAlaska, &catalogue));
    filters.SetChartTypeFilter("Sectionals");
    // The chart type filter stays on from here. Item 8 is also a Sectionals item, so its refusal
    // shows that the subscription filter works by file id.
    filters.SetSelectedSubscription(40);
    EXPECT_TRUE(filters.Passes(inAlaska, &catalogue));
    EXPECT_FALSE(filters.Passes(inConus, &catalogue));
    filters.SetSelectedSubscription(41);   // not in the catalogue
    EXPECT_FALSE(filters.Passes(inAlaska, &catalogue));

    // A subscription has no folder of its own in this test: its region and type come from the
    // catalogue's file 7, in Charts\AK\Sectionals.
    EXPECT_TRUE(CUpdaterFilters::SubscriptionPasses(*subscription, catalogue, "AK", "Sectionals"));
    EXPECT_FALSE(CUpdaterFilters::SubscriptionPasses(*subscription, catalogue, "US", ""));
}
