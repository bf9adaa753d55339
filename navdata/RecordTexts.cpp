#include "RecordTexts.h"

#include <algorithm>
#include <cstring>

namespace {

// Slots are a power of two of bytes, so that none straddles a cache line, and
// wide enough for most records of the list.
constexpr size_t kLeastSlotBytes = 8;
constexpr size_t kMostSlotBytes = 64;
constexpr double kShareHeldInSlots = 0.95;

} // namespace

void CRecordTexts::SizeSlots(const PackedSizes& sizes)
{
    m_nSlotBytes = kLeastSlotBytes;
    while (m_nSlotBytes < kMostSlotBytes &&
           double(std::count_if(sizes.begin(), sizes.end(), [&](std::uint32_t size) { return size < m_nSlotBytes; })) <
               kShareHeldInSlots * double(sizes.size()))
        m_nSlotBytes *= 2;
    m_slots.resize(sizes.size() * m_nSlotBytes);
}

unsigned char* CRecordTexts::PlaceInOverflow(unsigned char* slot, std::uint32_t packedSize)
{
    slot[0] = kOverflows;
    const auto offset = static_cast<std::uint32_t>(m_overflow.size());
    std::memcpy(slot + 1, &offset, sizeof offset);
    m_overflow.resize(m_overflow.size() + packedSize);
    return m_overflow.data() + offset;
}

void CRecordTexts::Clear()
{
    m_nFields = 0;
    m_nSlotBytes = 0;
    m_slots.clear();
    m_overflow.clear();
}

bool CRecordTexts::Get(int record, Views& views) const
{
    // Multiplied rather than divided: every waypoint built comes through here.
    if (record < 0 || m_nSlotBytes == 0 || size_t(record) * m_nSlotBytes >= m_slots.size())
        return false;
    const unsigned char* slot = m_slots.data() + size_t(record) * m_nSlotBytes;
    if (slot[0] == kNotHeld)
        return false;
    if (slot[0] == kOverflows) {
        std::uint32_t offset = 0;
        std::memcpy(&offset, slot + 1, sizeof offset);
        Unpack(m_overflow.data() + offset, views);
    } else {
        Unpack(slot + 1, views);
    }
    return true;
}

void CRecordTexts::Unpack(const unsigned char* packed, Views& views) const
{
    for (int field = 0; field < m_nFields; ++field) {
        const size_t length = *packed++;
        views[size_t(field)] = std::string_view(reinterpret_cast<const char*>(packed), length);
        packed += length;
    }
}
