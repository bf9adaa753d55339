#include "FileString.h"

#include "FileNumbers.h"

#include <cstdint>
#include <cstring>
#include <vector>

bool ReadFileString(CFile& file, std::string& text)
{
    text.clear();
    std::int32_t length = 0;
    if (!ReadFileInt32(file, length))
        return false;
    // The length is checked against the bytes left before anything is allocated.
    const std::uint64_t position = file.GetPosition();
    const std::uint64_t length64 = static_cast<std::uint64_t>(length) + 1;
    if (length < 0 || position + length64 > file.GetLength())
        return false;
    std::vector<char> bytes(length64);
    if (file.Read(bytes.data(), static_cast<unsigned>(length64)) != length64)
        return false;
    text.assign(bytes.data(), strnlen(bytes.data(), static_cast<size_t>(length)));
    return true;
}

void WriteFileString(CFile& file, const std::string& text)
{
    const auto length = static_cast<std::uint32_t>(text.size());
    WriteFileUInt32(file, length);
    file.Write(text.c_str(), length + 1);   // with its terminating zero byte
}
