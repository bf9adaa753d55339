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

bool CRecordTexts::Pack(int record, const TextOf& textOf, std::vector<unsigned char>& packed) const
{
    packed.clear();
    for (int field = 0; field < m_nFields; ++field) {
        const std::string_view text = textOf(record, field);
        if (text.size() > kMaxText)
            return false;
        packed.push_back(static_cast<unsigned char>(text.size()));
        packed.insert(packed.end(), text.begin(), text.end());
    }
    return true;
}

void CRecordTexts::Build(int recordCount, int fieldCount, const TextOf& textOf)
{
    Clear();
    const size_t count = size_t(std::max(recordCount, 0));
    m_nFields = std::clamp(fieldCount, 0, kMaxFields);
    std::vector<unsigned char> packed;

    // The narrowest slot that holds the texts of most records.
    std::vector<size_t> sizes(count);
    for (size_t r = 0; r < count; ++r)
        sizes[r] = Pack(int(r), textOf, packed) ? packed.size() : 0;
    m_nSlotBytes = kLeastSlotBytes;
    while (m_nSlotBytes < kMostSlotBytes &&
           double(std::count_if(sizes.begin(), sizes.end(), [&](size_t size) { return size < m_nSlotBytes; })) <
               kShareHeldInSlots * double(count))
        m_nSlotBytes *= 2;

    m_slots.assign(count * m_nSlotBytes, 0);
    for (size_t r = 0; r < count; ++r) {
        unsigned char* slot = m_slots.data() + r * m_nSlotBytes;
        if (!Pack(int(r), textOf, packed)) {
            slot[0] = kNotHeld;
        } else if (packed.size() < m_nSlotBytes) {
            slot[0] = static_cast<unsigned char>(packed.size());
            std::memcpy(slot + 1, packed.data(), packed.size());
        } else {
            slot[0] = kOverflows;
            const auto offset = static_cast<std::uint32_t>(m_overflow.size());
            std::memcpy(slot + 1, &offset, sizeof offset);
            m_overflow.insert(m_overflow.end(), packed.begin(), packed.end());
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
    if (record < 0 || m_nSlotBytes == 0 || size_t(record) >= m_slots.size() / m_nSlotBytes)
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
