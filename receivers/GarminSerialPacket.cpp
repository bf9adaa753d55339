#include "GarminSerialPacket.h"

namespace {

constexpr int kMaxByte = 0xFF;

// Reads the framed bytes one logical byte at a time, never past the end.
class CFrameReader {
public:
    explicit CFrameReader(const std::vector<std::uint8_t>& bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_pos >= m_bytes.size(); }

    bool ReadPlain(std::uint8_t& byte)
    {
        if (AtEnd())
            return false;
        byte = m_bytes[m_pos++];
        return true;
    }

    // A stuffed byte: a DLE must be followed by its copy; a lone DLE marks
    // the frame as broken but is still taken as one byte.
    bool ReadStuffed(std::uint8_t& byte, bool& stuffingOk)
    {
        if (!ReadPlain(byte))
            return false;
        if (byte == CGarminSerialPacket::kDle) {
            if (!AtEnd() && m_bytes[m_pos] == CGarminSerialPacket::kDle)
                ++m_pos;
            else
                stuffingOk = false;
        }
        return true;
    }

private:
    const std::vector<std::uint8_t>& m_bytes;
    size_t m_pos = 0;
};

} // namespace

CGarminSerialPacket::CGarminSerialPacket(const CGarminDataPacket& packet)
{
    const int id = packet.GetId();
    const int size = packet.GetSize();
    if (id < 0 || id > kMaxByte || size > kMaxByte) {
        m_valid = false;
        return;
    }
    unsigned sum = static_cast<unsigned>(id + size);
    m_bytes.push_back(kDle);
    m_bytes.push_back(static_cast<std::uint8_t>(id));
    AppendStuffed(static_cast<std::uint8_t>(size));
    for (int i = 0; i < size; ++i) {
        AppendStuffed(packet.GetData()[i]);
        sum += packet.GetData()[i];
    }
    m_checksum = static_cast<std::uint8_t>(-sum & 0xFF);
    AppendStuffed(m_checksum);
    m_bytes.push_back(kDle);
    m_bytes.push_back(kEtx);
}

CGarminSerialPacket::CGarminSerialPacket(const std::uint8_t* bytes, int count)
{
    if (bytes && count > 0)
        m_bytes.assign(bytes, bytes + count);
    const SUnframed unframed = Unframe();
    m_checksum = unframed.checksum;
    m_valid = unframed.valid;
}

void CGarminSerialPacket::AppendStuffed(std::uint8_t byte)
{
    m_bytes.push_back(byte);
    if (byte == kDle)
        m_bytes.push_back(kDle);
}

CGarminSerialPacket::SUnframed CGarminSerialPacket::Unframe() const
{
    SUnframed out;
    CFrameReader reader(m_bytes);
    std::uint8_t start = 0;
    std::uint8_t id = 0;
    if (!reader.ReadPlain(start) || !reader.ReadPlain(id))
        return out;
    bool ok = start == kDle;
    out.id = id;

    std::uint8_t size = 0;
    if (!reader.ReadStuffed(size, ok))
        return out;
    unsigned sum = static_cast<unsigned>(id) + size;
    out.data.reserve(size);
    for (int i = 0; i < size; ++i) {
        std::uint8_t byte = 0;
        if (!reader.ReadStuffed(byte, ok))
            return out;
        out.data.push_back(byte);
        sum += byte;
    }
    if (!reader.ReadStuffed(out.checksum, ok))
        return out;
    ok = ok && ((sum + out.checksum) & 0xFF) == 0;

    std::uint8_t dle = 0;
    std::uint8_t etx = 0;
    ok = ok && reader.ReadPlain(dle) && reader.ReadPlain(etx) && dle == kDle && etx == kEtx
        && reader.AtEnd();
    out.valid = ok;
    return out;
}

CGarminDataPacket* CGarminSerialPacket::ToDataPacket() const
{
    const SUnframed unframed = Unframe();
    return new CGarminDataPacket(unframed.id, unframed.data.data(), static_cast<int>(unframed.data.size()));
}
