#pragma once
// Protocol capability protocol: the list of link, application and data
// protocols the device supports ({'L', 1}, {'A', 10}, {'D', 800}, ...).

#include "GarminApplicationLayer.h"

#include <cstdint>
#include <vector>

struct SGarminProtocolEntry {
    std::uint8_t tag = 0;       // 'P', 'L', 'A' or 'D'
    std::uint16_t number = 0;
};

class CGarminA001 : public CGarminApplicationLayer {
public:
    static constexpr int kEntryBytes = 3;

    CGarminA001() = default;

    // Decodes the protocol array of a packet of the expected id: one entry per
    // whole three bytes (tag, number), a trailing partial entry ignored. The
    // new entries replace the old. Another id: false, and nothing changes.
    bool ReadPacket(int expectedId, const CGarminDataPacket& packet);

    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    // Entry i, or an empty entry (tag 0) outside 0 .. count - 1.
    SGarminProtocolEntry GetEntry(int i) const;

private:
    std::vector<SGarminProtocolEntry> m_entries;
};
