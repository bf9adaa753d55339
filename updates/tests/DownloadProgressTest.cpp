// The progress band's figures from the working list, tick by tick.

#include "AllowedItemsList.h"
#include "DownloadProgress.h"
#include "ExtractErrorWatch.h"
#include "ItemStatus.h"
#include "SubscriptionItem.h"
#include "UpdaterFormat.h"

#include <gtest/gtest.h>

namespace {

// Items are made with new and handed to the list, which must be emptied with DeleteAll after each
// test. The pointer AddItem returns stays usable until then, so tests change an item and call
// Update again.
class DownloadProgressTest : public ::testing::Test {
protected:
    void TearDown() override { items.DeleteAll(); }
    CSubscriptionItem* AddItem(const char* name, int status, std::int64_t size, std::int64_t received = 0)
    {
        auto* item = new CSubscriptionItem;
        item->m_strName = name;
        item->SetStatus(status);
        item->m_nFileSize = size;
        item->m_nDownloadedBytes = received;
        // Ids count up from 1, so no two items of a test share one and AddOrMerge has no cause to
        // merge them.
        item->m_nID = items.GetSize() + 1;
        items.AddOrMerge(item);
        return item;
    }

    CAllowedItemsList items;
    CDownloadProgress progress;
};

// A fixed time passed to Update in place of the real clock, which makes rates and times left
// exact.
constexpr std::int64_t kNow = 1'700'000'000;

} // namespace

TEST_F(DownloadProgressTest, WithoutADownloadOnlyFinishedAndPendingCount)
{
    AddItem("Ready", ItemStatus::kUpdateReady, 4000);
    AddItem("Queued", ItemStatus::kDownloadPending, 6000);
    AddItem("Current", ItemStatus::kCurrent, 9000);
    progress.Update(items, kNow);
    EXPECT_EQ(progress.GetActiveCount(), 0);
    // Sizes are counted in tens of bytes: (4000 + 6000) / 10 = 1000, of which the finished 4000
    // make 400. The current item's 9000 stay out of both.
    EXPECT_DOUBLE_EQ(progress.GetTotalTens(), 1000);
    EXPECT_DOUBLE_EQ(progress.GetDoneTens(), 400);
    EXPECT_DOUBLE_EQ(progress.GetTotalRate(), 0);
    EXPECT_EQ(progress.GetRemainingText(), "");
}

TEST_F(DownloadProgressTest, RunningDownloadGivesItsShareRateAndTimeLeft)
{
    CSubscriptionItem* item = AddItem("Sectionals", ItemStatus::kDownloading, 1'000'000, 250'000);
    item->m_nDownloadStart = kNow - 9;
    progress.Update(items, kNow - 1);   // the first sample starts the clock
    EXPECT_EQ(progress.GetRemainingText(), "");
    // At kNow the download has run 10 seconds: 250,000 bytes make 25,000 a second, shown as 24
    // KB/s with 1024 to the KB. The remaining 750,000 bytes then take 30 seconds.
    item->m_nDownloadStart = kNow - 10;
    progress.Update(items, kNow);
    const CDownloadProgress::SSlot& slot = progress.GetSlot(0);
    EXPECT_EQ(slot.name, "Sectionals");
    EXPECT_EQ(FormatPercent(slot.done, slot.total), "25.0%");
    EXPECT_EQ(FormatTransferRate(progress.GetTotalRate()), "24 KB/s");
    EXPECT_EQ(progress.GetRemainingText(), "30 sec");
    EXPECT_EQ(progress.GetActiveCount(), 1);
}

TEST_F(DownloadProgressTest, AStartThisSecondLeavesNoRateRatherThanDividingByZero)
{
    CSubscriptionItem* item = AddItem("Fresh", ItemStatus::kDownloading, 1000, 0);
    item->m_nDownloadStart = kNow;
    // Start and sample fall in the same second, so the elapsed time is zero. A second later there
    // is time but still no byte, so the rate stays zero and both texts stay empty.
    progress.Update(items, kNow);
    progress.Update(items, kNow + 1);
    EXPECT_EQ(progress.GetRemainingText(), "");
    EXPECT_EQ(FormatTransferRate(progress.GetTotalRate()), "");
}

// Two downloads run side by side, then one ends: the rate and the time left
// are those of the one still running, not of it and the one that ended.
TEST_F(DownloadProgressTest, ADownloadThatEndedNoLongerAddsItsRate)
{
    CSubscriptionItem* first = AddItem("Sectionals", ItemStatus::kDownloading, 1'000'000, 500'000);
    CSubscriptionItem* second = AddItem("Terminal", ItemStatus::kDownloading, 1'000'000, 500'000);
    first->m_nDownloadStart = kNow - 10;
    second->m_nDownloadStart = kNow - 10;
    // Each has 500,000 bytes after 10 seconds, which is 50,000 a second.
    progress.Update(items, kNow);
    progress.Update(items, kNow + 1);
    EXPECT_EQ(progress.GetActiveCount(), 2);
    second->m_nDownloadedBytes = 1'000'000;
    second->SetStatus(ItemStatus::kDownloaded);
    // 600,000 bytes in 12 seconds keep the rate at 50,000, shown as 48 KB/s. If the ended download
    // still counted, the figure would be about twice that.
    first->m_nDownloadedBytes = 600'000;   // 50,000 bytes a second all along
    progress.Update(items, kNow + 2);
    EXPECT_EQ(progress.GetActiveCount(), 1);
    EXPECT_EQ(FormatTransferRate(progress.GetTotalRate()), "48 KB/s");
    EXPECT_EQ(progress.GetRemainingText(), "08 sec");   // 400,000 bytes at 50,000 a second
}

// The watch remembers what it has reported: asking again about the same failure gives false.
TEST_F(DownloadProgressTest, EachExtractionFailureIsToldOnce)
{
    CExtractErrorWatch watch;
    CSubscriptionItem* item = AddItem("Plates", ItemStatus::kExtracting, 1000);
    EXPECT_FALSE(watch.HasNewError(items));
    item->SetStatus(ItemStatus::kExtractError);
    EXPECT_TRUE(watch.HasNewError(items));
    EXPECT_FALSE(watch.HasNewError(items));
    // Leaving the error state arms the watch again, so a second failure of the same item counts as
    // new.
    item->SetStatus(ItemStatus::kDownloading);
    EXPECT_FALSE(watch.HasNewError(items));
    item->SetStatus(ItemStatus::kExtractError);
    EXPECT_TRUE(watch.HasNewError(items));
}
