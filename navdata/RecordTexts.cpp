#include "RecordTexts.h"

#include <algorithm>
#include <cstring>

namespace {

// A slot's first byte: the length of the packed texts that follow it, or one
// of these (both above any length a slot holds).
constexpr unsigned char kOverflows = 0xFF;   // a 32-bit overflow offset follows
constexpr unsigned char kNotHeld = 0xFE;
constexpr size_t kMaxText = 0xFF;
// Slots are a power of two of bytes, so that none straddles a cache line, and
// wide enough for most records of the list.
constexpr size_t kLeastSlotBytes = 8;
constexpr size_t kMostSlotBytes = 64;
constexpr double kShareHeldInSlots = 0.95;

} // namespace

void CRecordTexts::Build(int recordCount, int fieldCount, const TextOf& textOf)
{
    Clear();
    const size_t count = size_t(std::max(recordCount, 0));
    m_nFields = std::clamp(fieldCount, 0, kMaxFields);
    const size_t fields = size_t(m_nFields);

    // The packed size of each record's texts, 0 for one whose text is too
    // long to pack. The texts are looked up again for the copy rather than
    // kept from here: a second look-up of a record's texts costs less than
    // writing a view of every text to fresh memory and reading it back.
    std::vector<std::uint32_t, CDefaultInitAllocator<std::uint32_t>> sizes(count);
    for (size_t r = 0; r < count; ++r) {
        std::uint32_t size = 0;
        bool packs = true;
        for (size_t f = 0; f < fields; ++f) {
            const size_t length = textOf(int(r), int(f)).size();
            size += std::uint32_t(1 + std::min(length, kMaxText + 1));
            packs = packs && length <= kMaxText;
        }
        sizes[r] = packs ? size : 0;
    }
    // The narrowest slot that holds the texts of most records.
    m_nSlotBytes = kLeastSlotBytes;
    while (m_nSlotBytes < kMostSlotBytes &&
           double(std::count_if(sizes.begin(), sizes.end(), [&](std::uint32_t size) { return size < m_nSlotBytes; })) <
               kShareHeldInSlots * double(count))
        m_nSlotBytes *= 2;

    m_slots.resize(count * m_nSlotBytes);
    for (size_t r = 0; r < count; ++r) {
        unsigned char* slot = m_slots.data() + r * m_nSlotBytes;
        unsigned char* packed = slot + 1;
        if (fields > 0 && sizes[r] == 0) {
            slot[0] = kNotHeld;
            continue;
        }
        if (sizes[r] < m_nSlotBytes) {
            slot[0] = static_cast<unsigned char>(sizes[r]);
        } else {
            slot[0] = kOverflows;
            const auto offset = static_cast<std::uint32_t>(m_overflow.size());
            std::memcpy(slot + 1, &offset, sizeof offset);
            m_overflow.resize(m_overflow.size() + sizes[r]);
            packed = m_overflow.data() + offset;
        }
        for (size_t f = 0; f < fields; ++f) {
            const std::string_view text = textOf(int(r), int(f));
            *packed++ = static_cast<unsigned char>(text.size());
            if (!text.empty())   // a missing text has no bytes at all
                std::memcpy(packed, text.data(), text.size());
            packed += text.size();
        }
    }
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
