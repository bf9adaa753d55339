#pragma once
// Builds the content of an indexed navigation file: leading word, cycle, the
// scrambled records sorted by latitude, then the scrambled name offsets and
// name block, whose entries are sorted by byte order and list the records
// that carry their text.

#include "CsvTable.h"
#include "LittleEndian.h"

#include <cstdint>
#include <string>
#include <vector>

// One field of a record, filled from a column of the source table.
struct SNavField {
    enum class Kind {
        Name,           // int32 index of the name entry of the column's text; -1 for an empty text
        Int,            // int32
        MicroDegrees,   // degrees in the source, int32 micro-degrees (rounded) in the file
        Real,           // 64-bit real
        Skip,           // skipBytes zero bytes
    };
    Kind kind = Kind::Int;
    std::string column;
    int skipBytes = 0;
    bool sortKey = false;   // the records are sorted by this field (the latitude)

    int Bytes() const;
};

struct SNavFileLayout {
    std::vector<SNavField> fields;

    int RecordBytes() const;
};

// A name entry as stored: the text and the records listed under it.
struct SNameEntry {
    std::string text;
    std::vector<std::int32_t> records;
};

// The indexed layout from prepared parts, exactly as given (tests build
// broken files from it). plainRecords holds recordCount records, unscrambled.
Bytes IndexedNavFileBytes(std::int32_t leadingWord, std::int32_t cycle, std::int32_t recordCount,
                          const Bytes& plainRecords, const std::vector<SNameEntry>& names);

// The indexed layout of the table's rows. False, with the reason in error, for
// a column the table lacks, a number that does not read, or no sort key.
bool BuildIndexedNavFile(const SNavFileLayout& layout, const SCsvTable& table, std::int32_t leadingWord,
                         std::int32_t cycle, Bytes& content, std::string& error);
