#pragma once
// The name index of one navigation file: the texts of its name entries in
// file order (sorted by byte order, so binary search works), their upper-case
// copies, and the record numbers each entry lists. Every search appends the
// record numbers it finds to the caller's array and then removes repeats.

#include "CoreObject.h"
#include "ExactNameIndex.h"
#include "Types.h"

#include <atomic>
#include <mutex>
#include <string>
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
    void AddName(const std::string& text);
    // Appends a record number to an entry added before; others are ignored.
    void AddRecordNumber(int nameIndex, DWORD recordNumber);
    // Empties the index.
    void Clear();

    int GetCount() const { return static_cast<int>(m_names.size()); }
    // The entry's text; empty for an index outside the entries (-1: none).
    const std::string& GetName(int index) const;
    const RecordNumbers& GetRecordNumbers(int index) const;

    // Every entry equal to the text; the upper variant searches the upper-case
    // copies for the text upper-cased.
    void FindExact(const std::string& text, RecordNumbers& out) const;
    void FindExactUpper(const std::string& text, RecordNumbers& out) const;
    // Every entry that begins with the text.
    void FindPrefix(const std::string& text, RecordNumbers& out) const;
    void FindPrefixUpper(const std::string& text, RecordNumbers& out) const;
    // The exact search; when it finds nothing, every upper-case copy that
    // contains the text as given.
    void FindContaining(const std::string& text, RecordNumbers& out) const;

    // Where a scan of the entries for the text starts: the last entry below
    // it, or the first entry. 0 for an empty index.
    int FindStart(const std::string& text) const { return FindStart(m_names, text); }

    // Removes repeated numbers, keeping the first of each; returns the size.
    static int RemoveDuplicates(RecordNumbers& numbers);
    // ASCII letters upper-cased; other bytes kept.
    static std::string ToUpper(const std::string& text);

private:
    static int FindStart(const std::vector<std::string>& names, const std::string& text);
    void Search(const std::vector<std::string>& names, const std::string& text, bool prefix,
                RecordNumbers& out) const;
    void Append(int index, RecordNumbers& out) const;
    // The hashed index of the names or of their upper-case copies, built by
    // the first exact search after the last name was added.
    const CExactNameIndex& ExactIndexOf(const std::vector<std::string>& names) const;
    void DropExactIndexes();
    const std::vector<std::string>& UpperNames() const;

    std::vector<std::string> m_names;
    // Empty while every name is its own upper-case copy, as most are.
    std::vector<std::string> m_upperNames;
    bool m_bNamesUpper = true;
    std::vector<RecordNumbers> m_recordNumbers;   // per entry
    mutable std::mutex m_indexMutex;
    mutable std::atomic<bool> m_bIndexed = false;
    mutable CExactNameIndex m_exactNames;
    mutable CExactNameIndex m_exactUpperNames;
};
