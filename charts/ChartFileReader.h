#pragma once
// Reads the fields of an installed chart, plate or directory file and checks
// every one against what the file still holds: a field cut short, a count of
// records that cannot fit, a negative length or a text without its zero byte
// throws CFileException (endOfFile or invalidFile, with the file's path), so a
// damaged file is never taken for a complete one.

#include "File.h"

#include <cstdint>
#include <string>
#include <vector>

class CChartFileReader {
public:
    explicit CChartFileReader(CFile& file) : m_file(file) {}

    std::int32_t ReadInt32();
    double ReadDouble();
    // A count of records of at least minRecordBytes each that must fit in
    // what is left of the file.
    std::int32_t ReadCount(std::uint64_t minRecordBytes);
    // A length of bytes that must fit in what is left of the file.
    std::int32_t ReadLength() { return ReadCount(1); }
    // The string form: int32 length n, n bytes and a zero byte.
    std::string ReadString();
    // count bytes, all of them.
    void ReadBytes(void* buffer, std::uint64_t count);
    std::vector<std::uint8_t> ReadBlock(std::int32_t length);
    // An int32 length, then that many bytes.
    std::vector<std::uint8_t> ReadSizedBlock() { return ReadBlock(ReadLength()); }

    [[noreturn]] void Fail(CFileException::Cause cause) const;

private:
    CFile& m_file;
};

// The text of a fixed field up to its first zero byte.
std::string FixedFieldText(const char* field, std::size_t size);
