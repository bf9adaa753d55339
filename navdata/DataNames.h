#pragma once
// The name index of one navigation file: the texts of its name entries in
// file order (sorted by byte order, so binary search works), their upper-case
// copies, and the record numbers each entry lists. Every search appends the
// record numbers it finds to the caller's array and then removes repeats.
//
// The entries stay laid out as the file holds them (CNameEntries), so that
// opening a list of many thousand names allocates nothing per name. The
// upper-case copies and the hashed indexes of exact searches are made on the
// first search that needs them after the last name was added.

#include "CoreObject.h"
#include "ExactNameIndex.h"
#include "NameEntries.h"
#include "Types.h"

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CDataNames : public CCoreObject {
public:
    using RecordNumbers = std::vector<DWORD>;

    CDataNames() = default;
    CDataNames(const CDataNames&) = delete;
    CDataNames& operator=(const CDataNames&) = delete;

    // Room for count entries before they are added.
    void Reserve(int count);
    // Appends an entry, with no record numbers yet.
    void AddName(std::string_view text);
    // Takes the entry offsets and the name block of a file, as its reader
    // checked them, in place of the entries.
    void TakeEntries(NavBytes&& offsets, NavBytes&& block);
    // Appends a record number to an entry added before; others are ignored.
    void AddRecordNumber(int nameIndex, DWORD recordNumber);
    // Empties the index.
    void Clear();

    int GetCount() const { return static_cast<int>(m_names.GetCount()); }
    const CNameEntries& GetEntries() const { return m_names; }
    // The entry's text; empty for an index outside the entries (-1: none).
    std::string_view GetName(int index) const
    {
        return index >= 0 && index < GetCount() ? m_names.At(size_t(index)) : std::string_view();
    }
    CNameEntries::CNumbers GetRecordNumbers(int index) const;

    // Every entry equal to the text; the upper variant searches the upper-case
    // copies for the text upper-cased.
    void FindExact(const std::string& text, RecordNumbers& out) const;
    void FindExactUpper(const std::string& text, RecordNumbers& out) const;
    // The first record number FindExact would give, without gathering the
    // others; -1 for none.
    std::int64_t FindFirstExactRecord(std::string_view text) const;
    // Every entry that begins with the text.
    void FindPrefix(const std::string& text, RecordNumbers& out) const;
    void FindPrefixUpper(const std::string& text, RecordNumbers& out) const;
    // The exact search; when it finds nothing, every upper-case copy that
    // contains the text as given.
    void FindContaining(const std::string& text, RecordNumbers& out) const;

    // Where a scan of the entries for the text starts: the last entry below
    // it, or the first entry. 0 for an empty index.
    int FindStart(std::string_view text) const { return FindStart(m_names, text); }

    // Removes repeated numbers, keeping the first of each; returns the size.
    static int RemoveDuplicates(RecordNumbers& numbers);
    // ASCII letters upper-cased; other bytes kept.
    static std::string ToUpper(const std::string& text);

private:
    static int FindStart(const CNameEntries& names, std::string_view text);
    void Search(const CNameEntries& names, std::string_view text, bool prefix, RecordNumbers& out) const;
    // Appends every entry whose upper-case copy contains the text.
    void FindContainingUpper(const std::string& text, RecordNumbers& out) const;
    void Append(int index, RecordNumbers& out) const;
    // Makes the upper-case copies and the exact indexes once after a change.
    void Derive() const;
    void DropDerived();
    const CNameEntries& UpperNames() const;
    const CExactNameIndex& ExactIndexOf(const CNameEntries& names) const;

    CNameEntries m_names;

    mutable std::mutex m_deriveMutex;
    mutable std::atomic<bool> m_bDerived = false;
    // Empty while every name is its own upper-case copy, as most are.
    mutable CNameEntries m_upperNames;
    mutable bool m_bNamesUpper = true;
    mutable CExactNameIndex m_exactNames;
    mutable CExactNameIndex m_exactUpperNames;
};
