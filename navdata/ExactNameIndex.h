#pragma once
// A hashed index over a name list sorted by byte order: for each distinct
// text, the first entry that holds it, so an exact search finds its run of
// equal entries without a binary search. A list found out of order is not
// indexed, and its searches keep to the scan.
//
// The index keeps views into the names: it is built after the last name is
// added and dropped before the list changes.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CExactNameIndex {
public:
    static constexpr int kNotFound = -1;
    static constexpr int kNotIndexed = -2;

    void Build(const std::vector<std::string>& names);
    void Clear();
    // The first entry equal to the text, kNotFound, or kNotIndexed for a
    // list out of order.
    int FindFirst(std::string_view text) const;

private:
    bool m_bSorted = false;
    std::unordered_map<std::string_view, int> m_firstEntries;
};
