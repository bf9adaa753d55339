#pragma once
// The name entries of a navigation file laid out as the file holds them: a
// block of entries, each a zero-terminated text, a 32-bit count and that many
// 32-bit record numbers, and a block of each entry's 32-bit offset in it
// (little-endian numbers). A file's blocks are kept as read, so opening a
// list allocates nothing per entry; entries added in memory are laid out the
// same way.

#include "ByteOrder.h"
#include "NavBytes.h"
#include "Types.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

class CNameEntries {
public:
    // The record numbers of one entry, read from the block.
    class CNumbers {
    public:
        class CIterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = DWORD;
            using difference_type = std::ptrdiff_t;
            using pointer = const DWORD*;
            using reference = DWORD;

            CIterator() = default;
            explicit CIterator(const unsigned char* at) : m_pAt(at) {}
            DWORD operator*() const { return GetUInt32(m_pAt); }
            CIterator& operator++()
            {
                m_pAt += 4;
                return *this;
            }
            CIterator operator++(int)
            {
                CIterator before = *this;
                m_pAt += 4;
                return before;
            }
            bool operator==(const CIterator& other) const { return m_pAt == other.m_pAt; }

        private:
            const unsigned char* m_pAt = nullptr;
        };

        CNumbers() = default;
        CNumbers(const unsigned char* first, size_t count) : m_pFirst(first), m_nCount(count) {}
        CIterator begin() const { return CIterator(m_pFirst); }
        CIterator end() const { return CIterator(m_pFirst + 4 * m_nCount); }
        size_t size() const { return m_nCount; }
        bool empty() const { return m_nCount == 0; }

    private:
        const unsigned char* m_pFirst = nullptr;
        size_t m_nCount = 0;
    };

    // Room for count entries of bytes in all.
    void Reserve(size_t count, size_t bytes);
    // Takes the blocks of a file whose reader has checked them: every offset
    // inside the block, and each text's zero, count and numbers too.
    void Take(NavBytes&& offsets, NavBytes&& block);
    // Appends an entry with no record numbers.
    void Add(std::string_view text);
    // Appends a record number to an entry; one before the last moves the
    // entries after it along the block.
    void AddNumber(size_t entry, DWORD number);
    void Clear();

    size_t GetCount() const { return m_offsets.size() / 4; }
    std::string_view At(size_t entry) const { return reinterpret_cast<const char*>(m_block.data() + OffsetOf(entry)); }
    // The first length bytes of the entry's text, with no search for its
    // end: for a length no greater than the text's.
    std::string_view At(size_t entry, size_t length) const
    {
        return {reinterpret_cast<const char*>(m_block.data() + OffsetOf(entry)), length};
    }
    // The length of every entry's text, in entry order, measured in one pass
    // along the block; a text longer than 0xFFFF bytes counts as 0xFFFF.
    std::vector<std::uint16_t> TextLengths() const;
    CNumbers NumbersOf(size_t entry) const { return NumbersOf(entry, At(entry).size()); }
    // The same for an entry whose text is known to be this long: its end is
    // not searched for.
    CNumbers NumbersOf(size_t entry, size_t textLength) const
    {
        const unsigned char* count = m_block.data() + OffsetOf(entry) + textLength + 1;
        return {count + 4, GetUInt32(count)};
    }

    // Whether the texts rise in byte order, equal ones allowed.
    bool IsSorted() const;
    // Whether any text holds a lower-case ASCII letter.
    bool HasLowerCase() const;
    // The same entries with their texts' ASCII letters upper-cased.
    CNameEntries UpperCased() const;

private:
    size_t OffsetOf(size_t entry) const { return GetUInt32(m_offsets.data() + 4 * entry); }
    // Where the entry's count lies: just past its text's zero.
    size_t CountAt(size_t entry) const { return OffsetOf(entry) + At(entry).size() + 1; }
    static void AppendWord(NavBytes& bytes, DWORD value);

    NavBytes m_offsets;
    NavBytes m_block;
};
