#pragma once
// The name texts of every record of a list, copied into one slot per record
// in record order. A record names its texts through the name index, whose
// entries lie in the order of their texts, so a record's four names sit in
// four far-apart places, each found through an offset of its own: building a
// waypoint from them reads some eight scattered cache lines. From the slot it
// reads one, or two for the few records whose texts overflow it.

#include "NavBytes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

class CRecordTexts {
public:
    // Records with more name fields keep the first ones here.
    static constexpr int kMaxFields = 4;
    // Texts longer than this are not held.
    static constexpr size_t kMaxText = 0xFF;
    using Views = std::array<std::string_view, kMaxFields>;

    // textOf(record, field) gives the text of a record's field (0 ..
    // fieldCount - 1). It is asked twice for each field: first for the size
    // alone, then, for the records held, for the text, which must be the same
    // both times. (A template, so that a list's look-up is compiled into the
    // loops: it is asked some hundred thousand times as a list is opened.)
    template <typename TextOf>
    void Build(int recordCount, int fieldCount, const TextOf& textOf);
    void Clear();

    // The record's texts, field by field, in place for as long as the table
    // stands; false, with views untouched, for a record whose text is too long
    // to be held or that is not in the table.
    bool Get(int record, Views& views) const;
    // Asks the processor for the record's slot ahead of a Get.
    void Prefetch(int record) const
    {
        if (record >= 0 && size_t(record) * m_nSlotBytes < m_slots.size())
            __builtin_prefetch(m_slots.data() + size_t(record) * m_nSlotBytes);
    }

private:
    // What a slot's first byte holds when it is not the packed length (both
    // above any length a slot holds).
    static constexpr unsigned char kOverflows = 0xFF;   // a 32-bit overflow offset follows
    static constexpr unsigned char kNotHeld = 0xFE;

    // The packed size of each record's texts: 0 for one not held (and for
    // every record of a table of no fields, all held with nothing).
    using PackedSizes = std::vector<std::uint32_t, CDefaultInitAllocator<std::uint32_t>>;

    // Makes the slots, as narrow as holds most records' texts.
    void SizeSlots(const PackedSizes& sizes);
    // Where the record's texts of the packed size are to be packed: past its
    // slot's first byte, or in the overflow; null for a record not held.
    unsigned char* PlaceOf(size_t record, std::uint32_t packedSize)
    {
        unsigned char* slot = m_slots.data() + record * m_nSlotBytes;
        if (m_nFields > 0 && packedSize == 0) {
            slot[0] = kNotHeld;
            return nullptr;
        }
        if (packedSize < m_nSlotBytes) {
            slot[0] = static_cast<unsigned char>(packedSize);
            return slot + 1;
        }
        return PlaceInOverflow(slot, packedSize);
    }
    // The same for texts too long for their slot.
    unsigned char* PlaceInOverflow(unsigned char* slot, std::uint32_t packedSize);
    // A slot, or the overflow, holds each text as a length byte and its bytes.
    void Unpack(const unsigned char* packed, Views& views) const;
    // Copies the text's bytes: those of up to sixteen, nearly every name, as
    // two overlapping moves of a fixed width rather than through a call, which
    // cost more than the copy itself. (A missing text has no bytes at all.)
    static void CopyText(unsigned char* to, std::string_view text)
    {
        const char* from = text.data();
        const size_t length = text.size();
        const auto twoMoves = [&](auto word) {
            std::memcpy(&word, from, sizeof word);
            std::memcpy(to, &word, sizeof word);
            std::memcpy(&word, from + length - sizeof word, sizeof word);
            std::memcpy(to + length - sizeof word, &word, sizeof word);
        };
        if (length > 16)
            std::memcpy(to, from, length);
        else if (length >= 8)
            twoMoves(std::uint64_t());
        else if (length >= 4)
            twoMoves(std::uint32_t());
        else if (length > 0) {
            to[0] = static_cast<unsigned char>(from[0]);
            to[length / 2] = static_cast<unsigned char>(from[length / 2]);
            to[length - 1] = static_cast<unsigned char>(from[length - 1]);
        }
    }

    int m_nFields = 0;
    size_t m_nSlotBytes = 0;
    // Left as the system hands them out, but for what the build writes.
    NavBytes m_slots;
    // The packed texts of the records too long for their slots.
    std::vector<unsigned char> m_overflow;
};

template <typename TextOf>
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
    PackedSizes sizes(count);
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
    SizeSlots(sizes);
    for (size_t r = 0; r < count; ++r) {
        unsigned char* packed = PlaceOf(r, sizes[r]);
        for (size_t f = 0; packed && f < fields; ++f) {
            const std::string_view text = textOf(int(r), int(f));
            *packed++ = static_cast<unsigned char>(text.size());
            CopyText(packed, text);
            packed += text.size();
        }
    }
}
