#pragma once
// The name texts of every record of a list, copied into one slot per record
// in record order. A record names its texts through the name index, whose
// entries lie in the order of their texts, so a record's four names sit in
// four far-apart places, each found through an offset of its own: building a
// waypoint from them reads some eight scattered cache lines. From the slot it
// reads one, or two for the few records whose texts overflow it.

#include "NavBytes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class CRecordTexts {
public:
    // Records with more name fields keep the first ones here.
    static constexpr int kMaxFields = 4;
    using Views = std::array<std::string_view, kMaxFields>;
    // The text of a record's field (0 .. fieldCount - 1); asked twice for
    // each field, it gives the same text both times.
    using TextOf = std::function<std::string_view(int record, int field)>;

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
    // A slot, or the overflow, holds each text as a length byte and its bytes.
    void Unpack(const unsigned char* packed, Views& views) const;

    int m_nFields = 0;
    size_t m_nSlotBytes = 0;
    // Left as the system hands them out, but for what the build writes.
    NavBytes m_slots;
    // The packed texts of the records too long for their slots.
    std::vector<unsigned char> m_overflow;
};
