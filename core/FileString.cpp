#include "FileString.h"

#include <cstdint>
#include <cstring>
#include <vector>

bool ReadFileString(CFile& file, std::string& text)
{
    text.clear();
    unsigned char prefix[4];
    if (file.Read(prefix, 4) != 4)
        return false;
    const auto length = static_cast<std::int32_t>(std::uint32_t(prefix[0]) | std::uint32_t(prefix[1]) << 8 |
                                                  std::uint32_t(prefix[2]) << 16 | std::uint32_t(prefix[3]) << 24);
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
    unsigned char prefix[4];
    for (int i = 0; i < 4; ++i)
        prefix[i] = static_cast<unsigned char>(length >> (8 * i));
    file.Write(prefix, 4);
    file.Write(text.c_str(), length + 1);   // with its terminating zero byte
}
