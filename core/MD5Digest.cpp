#include "MD5Digest.h"

#include "ByteOrder.h"
#include "File.h"

#include <cstdio>
#include <cstring>

namespace {

// Per-round shift amounts, four per round.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The sine table: floor(abs(sin(i + 1)) * 2^32).
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

std::uint32_t RotateLeft(std::uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

} // namespace

CMD5Digest::CMD5Digest()
    : m_state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}
    , m_bitCount{0, 0}
    , m_buffer{}
    , m_digest{}
{
}

void CMD5Digest::Transform(const unsigned char block[64])
{
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = GetUInt32(block + 4 * i);

    std::uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        std::uint32_t f;
        int k;
        switch (round) {
        case 0: f = (b & c) | (~b & d); k = i; break;
        case 1: f = (b & d) | (c & ~d); k = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; k = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); k = (7 * i) % 16; break;
        }
        const std::uint32_t rotated = b + RotateLeft(a + f + x[k] + kSine[i], kShift[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = rotated;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

void CMD5Digest::Update(const void* bytes, std::uint32_t length)
{
    if (length == 0)
        return;
    const auto* input = static_cast<const unsigned char*>(bytes);
    std::uint32_t used = (m_bitCount[0] >> 3) & 0x3F;

    const std::uint32_t addedBits = length << 3;
    m_bitCount[0] += addedBits;
    if (m_bitCount[0] < addedBits)
        ++m_bitCount[1];
    m_bitCount[1] += length >> 29;

    std::uint32_t done = 0;
    const std::uint32_t room = 64 - used;
    if (length >= room) {
        std::memcpy(m_buffer + used, input, room);
        Transform(m_buffer);
        for (done = room; done + 63 < length; done += 64)
            Transform(input + done);
        used = 0;
    }
    std::memcpy(m_buffer + used, input + done, length - done);
}

void CMD5Digest::Final()
{
    unsigned char bits[8];
    PutUInt32(m_bitCount[0], bits);
    PutUInt32(m_bitCount[1], bits + 4);

    // Pad with one 1 bit and zeros to 56 bytes modulo 64, then the bit count.
    static const unsigned char padding[64] = {0x80};
    const std::uint32_t used = (m_bitCount[0] >> 3) & 0x3F;
    Update(padding, used < 56 ? 56 - used : 120 - used);
    Update(bits, 8);

    for (int i = 0; i < 4; ++i)
        PutUInt32(m_state[i], m_digest + 4 * i);

    // Nothing of the input stays behind in the object.
    std::memset(m_state, 0, sizeof m_state);
    std::memset(m_bitCount, 0, sizeof m_bitCount);
    std::memset(m_buffer, 0, sizeof m_buffer);
}

std::string DigestToHex(const unsigned char digest[16])
{
    std::string hex;
    char pair[3];
    for (int i = 0; i < 16; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::string MD5OfString(const std::string& text)
{
    // The text ends at its first zero byte, as it would in a C string.
    CMD5Digest md5;
    md5.Update(text.c_str(), static_cast<std::uint32_t>(std::strlen(text.c_str())));
    md5.Final();
    return DigestToHex(md5.GetDigest());
}

std::string MD5OfFile(const std::string& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return {};
    CMD5Digest md5;
    try {
        unsigned char chunk[1024];
        while (unsigned n = file.Read(chunk, sizeof chunk))
            md5.Update(chunk, n);
    } catch (const CFileException&) {
        return {};
    }
    md5.Final();
    return DigestToHex(md5.GetDigest());
}
