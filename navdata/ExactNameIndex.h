#pragma once
// A hashed index over a name list sorted by byte order: for each distinct
// text, the first entry that holds it, so an exact search finds its run of
// equal entries without a binary search. A list found out of order is not
// indexed, and its searches keep to the scan.
//
// An open-addressed table of entry numbers with their hashes: a search reads
// one slot, mostly, and the one name it points to. A short text (an
// identifier) is held in its slot, and so is the length of its run: a search
// for one compares no name of the list to find its entries. A run that is one
// entry listing one record, as nearly every identifier is, holds that record
// in its slot too, so such a search reads nothing but its slot: under load,
// when the caches and the address translations are shared with other
// programs, every other place read costs a miss. The index borrows the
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
    // The entries equal to the text: the first, kNotFound, or kNotIndexed
    // for a list out of order, and how many stand together from it; for a
    // run of one entry that lists one record, that record, else kNotFound.
    struct SRun {
        int first = kNotFound;
        int count = 0;
        std::int32_t onlyRecord = kNotFound;
    };
    SRun FindRun(std::string_view text) const;

private:
    static constexpr size_t kHeldBytes = 6;
    static constexpr std::uint8_t kNotHeld = 0xff;
    struct SSlot {
        std::uint32_t hash = 0;
        std::int32_t entry = kNotFound;
        std::int32_t onlyRecord = kNotFound;
        char text[kHeldBytes] = {};
        std::uint8_t textBytes = kNotHeld;   // of the text held; kNotHeld for a longer one
        std::uint8_t runCount = 0;           // 0 for a run too long to count here
    };
    static std::uint32_t Hash(std::string_view text);

    const CNameEntries* m_pNames = nullptr;
    std::vector<SSlot> m_slots;   // a power of two in size, at most half full
};
