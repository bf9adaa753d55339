/*
 * Turns the item list into the totals, slots and remaining time of the progress band. Update first
 * sums all items by state and gives the first running downloads a slot each, then SampleSlot adds
 * up the slot rates and derives the time left. That order matters, because the time is worked out
 * from totals that must already be complete. Slots keep their sample history between calls, while
 * the sums start from zero.
 */
#include "DownloadProgress.h"

#include "AllowedItemsList.h"
#include "ItemStatus.h"
#include "SubscriptionItem.h"
#include "UpdaterFormat.h"

#include <algorithm>

namespace {

bool CountsToTotal(int status)
{
    using namespace ItemStatus;
    switch (status) {
    case kDownloadPending:
    case kDownloadingQueued:
    case kDownloaded:
    case kExtracting:
    case kUpdateReady:
    case kExtractPending:
    case kDownloadRequested:
    case kDownloading:
        return true;
    default:
        return false;
    }
}

// These items count as done with their full size; each state here must also be in CountsToTotal,
// or done could exceed total.
bool IsFetched(int status)
{
    using namespace ItemStatus;
    return status == kDownloaded || status == kExtracting || status == kUpdateReady || status == kExtractPending;
}

} // namespace

void CDownloadProgress::Update(const CAllowedItemsList& items, std::int64_t nowSec)
{
    m_nActiveCount = 0;
    m_dDoneTens = m_dTotalTens = m_dReceivedTens = 0;
    for (SSlot& slot : m_slots)
        slot.done = slot.total = 0;

    for (int i = 0; i < items.GetSize(); ++i) {
        const CSubscriptionItem& item = *items.GetItem(i);
        const int status = item.GetStatus();
        const double sizeTens = static_cast<double>(item.m_nFileSize) / 10;
        const double receivedTens = static_cast<double>(item.m_nDownloadedBytes.load()) / 10;
        if (CountsToTotal(status))
            m_dTotalTens += sizeTens;
        if (IsFetched(status)) {
            m_dDoneTens += sizeTens;
            m_dReceivedTens += receivedTens;
        }
        if (status != ItemStatus::kDownloading)
            continue;
        m_dReceivedTens += receivedTens;
        m_dDoneTens += receivedTens;
        // Further running downloads still enter the sums and the active count, which can therefore
        // exceed kSlots.
        if (m_nActiveCount < kSlots) {
            SSlot& slot = m_slots[m_nActiveCount];
            slot.done = receivedTens;
            slot.total = sizeTens;
            slot.name = item.m_strName;
            const std::int64_t seconds = nowSec - item.m_nDownloadStart.load();
            // The average since the start: 2000000 bytes after 100 seconds give 20000 per second.
            // In the starting second the rate is 0, which avoids dividing by zero.
            slot.rate = seconds != 0 ? static_cast<double>(item.m_nDownloadedBytes.load()) / seconds : 0;
        }
        ++m_nActiveCount;
    }

    // A slot no running download filled adds no rate: the one that held it
    // has ended.
    for (int slot = m_nActiveCount; slot < kSlots; ++slot)
        m_slots[slot].rate = 0;

    m_dTotalRate = 0;
    if (m_nActiveCount > 0)
        for (SSlot& slot : m_slots)
            SampleSlot(slot, nowSec);
}

void CDownloadProgress::SampleSlot(SSlot& slot, std::int64_t nowSec)
{
    // When full, the oldest sample drops out and the rest move down, so index 0 stays the oldest
    // and the new one fits at the end.
    if (slot.count == kSamples) {
        std::copy(slot.times + 1, slot.times + kSamples, slot.times);
        std::copy(slot.bytes + 1, slot.bytes + kSamples, slot.bytes);
        slot.count = kSamples - 1;
    }
    slot.times[slot.count] = nowSec;
    slot.bytes[slot.count] = m_dReceivedTens;
    if (m_dReceivedTens == 0 && slot.count > 0)
        slot.count = 0;
    if (slot.count > 0) {
        if (slot.times[slot.count] - slot.times[0] != 0) {
            m_dTotalRate += slot.rate;
            // Tens of bytes times 10 over bytes per second: 500000 total, 200000 done and a rate
            // of 20000 leave 150 seconds. The second slot overwrites the text using the sum of
            // both rates.
            const double remaining = m_dTotalRate > 0 ? (m_dTotalTens - m_dDoneTens) * 10 / m_dTotalRate : 0;
            m_strRemaining = FormatRemainingTime(static_cast<std::int64_t>(remaining));
        } else {
            m_dTotalRate = 0;
        }
    }
    ++slot.count;
}
