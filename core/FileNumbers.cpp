#include "FileNumbers.h"

#include "ByteOrder.h"

void WriteFileInt32(CFile& file, std::int32_t value)
{
    WriteFileUInt32(file, static_cast<std::uint32_t>(value));
}

bool ReadFileInt32(CFile& file, std::int32_t& value)
{
    std::uint32_t bits = 0;
    if (!ReadFileUInt32(file, bits))
        return false;
    value = static_cast<std::int32_t>(bits);
    return true;
}

void WriteFileUInt32(CFile& file, std::uint32_t value)
{
    unsigned char bytes[4];
    PutUInt32(value, bytes);
    file.Write(bytes, 4);
}

bool ReadFileUInt32(CFile& file, std::uint32_t& value)
{
    unsigned char bytes[4];
    if (file.Read(bytes, 4) != 4)
        return false;
    value = GetUInt32(bytes);
    return true;
}

void WriteFileDouble(CFile& file, double value)
{
    unsigned char bytes[8];
    PutDouble(value, bytes);
    file.Write(bytes, 8);
}

bool ReadFileDouble(CFile& file, double& value)
{
    unsigned char bytes[8];
    if (file.Read(bytes, 8) != 8)
        return false;
    value = GetDouble(bytes);
    return true;
}

std::uint64_t RemainingFileBytes(const CFile& file)
{
    const std::uint64_t length = file.GetLength();
    const std::uint64_t position = file.GetPosition();
    return position < length ? length - position : 0;
}
