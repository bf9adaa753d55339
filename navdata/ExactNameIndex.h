#pragma once
// A hashed index over a name list sorted by byte order: for each distinct
// text, the first entry that holds it, so an exact search finds its run of
// equal entries without a binary search. A list found out of order is not
// indexed, and its searches keep to the scan.
//
// An open-addressed table of entry numbers with their hashes: a search reads
// one slot, mostly, and the one name it points to. The index borrows the
// names: it is built after the last name is added and dropped before the
// list changes.

#include <cstdint>
#include <string_view>
#include <vector>

class CNameEntries;

class CExactNameIndex {
public:
    static constexpr int kNotFound = -1;
    static constexpr int kNotIndexed = -2;

    void Build(const CNameEntries& names);
    void Clear();
    // The first entry equal to the text, kNotFound, or kNotIndexed for a
    // list out of order.
    int FindFirst(std::string_view text) const;

private:
    struct SSlot {
        std::uint32_t hash = 0;
        std::int32_t entry = kNotFound;
    };
    static std::uint32_t Hash(std::string_view text);

    const CNameEntries* m_pNames = nullptr;
    std::vector<SSlot> m_slots;   // a power of two in size, at most half full
};
