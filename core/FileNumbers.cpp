#include "FileNumbers.h"

#include <bit>

namespace {

template <unsigned N>
void PutLittleEndian(CFile& file, std::uint64_t bits)
{
    unsigned char bytes[N];
    for (unsigned i = 0; i < N; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    file.Write(bytes, N);
}

template <unsigned N>
bool GetLittleEndian(CFile& file, std::uint64_t& bits)
{
    unsigned char bytes[N];
    if (file.Read(bytes, N) != N)
        return false;
    bits = 0;
    for (unsigned i = 0; i < N; ++i)
        bits |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return true;
}

} // namespace

void WriteFileInt32(CFile& file, std::int32_t value)
{
    PutLittleEndian<4>(file, static_cast<std::uint32_t>(value));
}

bool ReadFileInt32(CFile& file, std::int32_t& value)
{
    std::uint64_t bits = 0;
    if (!GetLittleEndian<4>(file, bits))
        return false;
    value = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    return true;
}

void WriteFileDouble(CFile& file, double value)
{
    PutLittleEndian<8>(file, std::bit_cast<std::uint64_t>(value));
}

bool ReadFileDouble(CFile& file, double& value)
{
    std::uint64_t bits = 0;
    if (!GetLittleEndian<8>(file, bits))
        return false;
    value = std::bit_cast<double>(bits);
    return true;
}

std::uint64_t RemainingFileBytes(const CFile& file)
{
    const std::uint64_t length = file.GetLength();
    const std::uint64_t position = file.GetPosition();
    return position < length ? length - position : 0;
}
