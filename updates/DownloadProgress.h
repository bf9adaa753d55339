#pragma once
// What the Updater's progress band shows, worked out from the working list
// at each download tick: everything the update run has to fetch, the (at
// most two) downloads under way with their rates, and the time still needed.
// Byte counts are kept in tens of bytes, as the progress bars take them.

#include <cstdint>
#include <string>

class CAllowedItemsList;

class CDownloadProgress {
public:
    static constexpr int kSlots = 2;
    static constexpr int kSamples = 50;

    struct SSlot {
        std::string name;
        double done = 0;
        double total = 0;
        double rate = 0;     // bytes per second since the download began
        std::int64_t times[kSamples] = {};
        double bytes[kSamples] = {};
        int count = 0;
    };

    // Recomputes everything from the items; nowSec is the present moment in
    // seconds since the epoch (the clock the downloads stamp their start with).
    void Update(const CAllowedItemsList& items, std::int64_t nowSec);

    int GetActiveCount() const { return m_nActiveCount; }
    double GetDoneTens() const { return m_dDoneTens; }
    double GetTotalTens() const { return m_dTotalTens; }
    double GetTotalRate() const { return m_dTotalRate; }
    const std::string& GetRemainingText() const { return m_strRemaining; }
    const SSlot& GetSlot(int index) const { return m_slots[index]; }

private:
    void SampleSlot(SSlot& slot, std::int64_t nowSec);

    int m_nActiveCount = 0;
    double m_dDoneTens = 0;
    double m_dTotalTens = 0;
    double m_dReceivedTens = 0;
    double m_dTotalRate = 0;
    std::string m_strRemaining;
    SSlot m_slots[kSlots];
};
