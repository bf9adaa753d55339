#include "LittleEndian.h"

#include "ByteOrder.h"

void AppendInt32(Bytes& out, std::int32_t value)
{
    out.resize(out.size() + 4);
    PutInt32(value, out.data() + out.size() - 4);
}

void AppendDouble(Bytes& out, double value)
{
    out.resize(out.size() + 8);
    PutDouble(value, out.data() + out.size() - 8);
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
    PutInt32(value, out.data() + offset);
}
