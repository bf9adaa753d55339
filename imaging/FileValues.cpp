#include "FileValues.h"

#include "File.h"

bool ReadFileInt32(CFile& file, std::int32_t& value)
{
    std::uint8_t bytes[4];
    value = 0;
    if (file.Read(bytes, 4) != 4)
        return false;
    value = static_cast<std::int32_t>(std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8
                                      | std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24);
    return true;
}

void WriteFileInt32(CFile& file, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    const std::uint8_t bytes[4] = {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16),
                                   std::uint8_t(bits >> 24)};
    file.Write(bytes, 4);
}

std::uint64_t RemainingFileBytes(const CFile& file)
{
    const std::uint64_t length = file.GetLength();
    const std::uint64_t position = file.GetPosition();
    return position < length ? length - position : 0;
}
