#include "LittleEndian.h"

#include <cstring>

void AppendInt32(Bytes& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

void AppendDouble(Bytes& out, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

void AppendBytes(Bytes& out, const void* bytes, std::size_t count)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    out.insert(out.end(), p, p + count);
}

void AppendBytes(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

void AppendFileString(Bytes& out, const std::string& text)
{
    AppendInt32(out, static_cast<std::int32_t>(text.size()));
    AppendBytes(out, text.data(), text.size());
    out.push_back(0);
}

void PutInt32(Bytes& out, std::size_t offset, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}
