#include "MemoryFile.h"

#include "AtomicFile.h"
#include "ByteOrder.h"
#include "File.h"
#include "MD5Digest.h"

#include <bzlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Every packed byte is XORed with this, so the catalogue is not plain bzip2
// that any archiver opens. It is no protection; the digests guard the data.
constexpr unsigned char kPackedScrambleByte = 0x5A;

constexpr std::int32_t kPackedVersion = 1;
constexpr unsigned kDigestBytes = 16;
constexpr unsigned kPackedHeaderBytes = 4 + 2 * kDigestBytes + 4;

void Digest(const unsigned char* bytes, unsigned count, unsigned char out[kDigestBytes])
{
    CMD5Digest md5;
    md5.Update(bytes, count);
    md5.Final();
    std::memcpy(out, md5.GetDigest(), kDigestBytes);
}

void Scramble(std::vector<unsigned char>& bytes)
{
    for (unsigned char& b : bytes)
        b ^= kPackedScrambleByte;
}

} // namespace

CMemoryFile::CMemoryFile(std::int32_t capacity)
    : m_pBuffer(new unsigned char[std::max(capacity, 0)]())
    , m_nCapacity(std::max(capacity, 0))
    , m_nCursor(0)
    , m_nSize(std::max(capacity, 0))
    , m_nDataEnd(0)
    , m_bOverflow(false)
{
}

CMemoryFile::CMemoryFile(unsigned char* buffer, std::int32_t sizeBytes)
    : m_pBuffer(buffer)
    , m_nCapacity(-1)
    , m_nCursor(0)
    , m_nSize(buffer ? std::max(sizeBytes, 0) : 0)
    , m_nDataEnd(m_nSize)
    , m_bOverflow(false)
{
}

CMemoryFile::~CMemoryFile()
{
    if (m_nCapacity >= 0)
        delete[] m_pBuffer;
}

bool CMemoryFile::Reserve(std::int32_t count)
{
    if (count < 0 || count > m_nSize - m_nCursor) {
        m_bOverflow = true;
        return false;
    }
    return true;
}

bool CMemoryFile::Available(std::int32_t count)
{
    if (count < 0 || count > m_nDataEnd - m_nCursor) {
        m_nCursor = std::max(m_nCursor, m_nDataEnd);
        return false;
    }
    return true;
}

void CMemoryFile::Write(const void* bytes, std::int32_t count)
{
    if (!Reserve(count))
        return;
    if (count > 0)
        std::memcpy(m_pBuffer + m_nCursor, bytes, count);
    m_nCursor += count;
    m_nDataEnd = std::max(m_nDataEnd, m_nCursor);
}

void CMemoryFile::WriteInt(std::int32_t value)
{
    unsigned char bytes[4];
    PutInt32(value, bytes);
    Write(bytes, 4);
}

void CMemoryFile::WriteLong(std::int32_t value)
{
    WriteInt(value);
}

std::int32_t CMemoryFile::WriteString(const std::string& text)
{
    const auto length = static_cast<std::int32_t>(std::min<size_t>(text.size(), INT32_MAX - 4));
    if (Reserve(4 + length)) {
        WriteInt(length);
        Write(text.data(), length);
    }
    return m_nCursor;
}

void CMemoryFile::Read(void* bytes, std::int32_t count)
{
    if (!Available(count)) {
        if (count > 0)
            std::memset(bytes, 0, count);
        return;
    }
    if (count > 0)
        std::memcpy(bytes, m_pBuffer + m_nCursor, count);
    m_nCursor += count;
}

void CMemoryFile::ReadInt(std::int32_t& value)
{
    unsigned char bytes[4];
    Read(bytes, 4);
    value = GetInt32(bytes);
}

void CMemoryFile::ReadLong(std::int32_t& value)
{
    ReadInt(value);
}

void CMemoryFile::ReadString(std::string& text)
{
    text.clear();
    if (!Available(4))
        return;
    std::int32_t length;
    ReadInt(length);
    if (!Available(length))
        return;
    const char* chars = reinterpret_cast<const char*>(m_pBuffer + m_nCursor);
    text.assign(chars, strnlen(chars, length));
    m_nCursor += length;
}

bool CMemoryFile::Save(const std::string& path, bool ownerOnly) const
{
    if (m_bOverflow || m_nCursor > kPackedLimit)
        return false;

    // bzip2 refuses a null source even for no bytes.
    static unsigned char none = 0;
    char* plain = reinterpret_cast<char*>(m_nCursor > 0 ? m_pBuffer : &none);
    std::vector<unsigned char> packed(kPackedLimit);
    unsigned packedLength = kPackedLimit;
    if (BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(packed.data()), &packedLength, plain,
                                 static_cast<unsigned>(m_nCursor), 9, 0, 0) != BZ_OK)
        return false;   // would not fit in the packed form
    packed.resize(packedLength);

    unsigned char header[kPackedHeaderBytes];
    PutInt32(kPackedVersion, header);
    Digest(m_pBuffer, static_cast<unsigned>(m_nCursor), header + 4);
    Digest(packed.data(), packedLength, header + 4 + kDigestBytes);
    PutInt32(static_cast<std::int32_t>(packedLength), header + 4 + 2 * kDigestBytes);
    Scramble(packed);

    try {
        CAtomicFile file(path, CFile::modeWrite | (ownerOnly ? unsigned(CFile::modeOwnerOnly) : 0u));
        file.Write(header, sizeof header);
        file.Write(packed.data(), packedLength);
        file.Commit();
    } catch (const CFileException&) {
        return false;
    }
    return true;
}

bool CMemoryFile::Load(const std::string& path)
{
    std::vector<unsigned char> packed;
    unsigned char header[kPackedHeaderBytes];
    try {
        CFile file;
        if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
            return false;
        if (file.Read(header, 4) != 4 || GetInt32(header) != kPackedVersion)
            return false;
        const unsigned rest = kPackedHeaderBytes - 4;
        if (file.Read(header + 4, rest) != rest)
            return false;
        // The packed length must be one the writer can produce and the file must hold it.
        const std::int32_t packedLength = GetInt32(header + 4 + 2 * kDigestBytes);
        if (packedLength <= 0 || packedLength > kPackedLimit ||
            static_cast<std::uint64_t>(packedLength) > file.GetLength() - kPackedHeaderBytes)
            return false;
        packed.resize(packedLength);
        if (file.Read(packed.data(), packedLength) != static_cast<unsigned>(packedLength))
            return false;
    } catch (const CFileException&) {
        return false;
    }

    // Check the packed digest before bzip2 sees a single byte.
    Scramble(packed);
    unsigned char digest[kDigestBytes];
    Digest(packed.data(), static_cast<unsigned>(packed.size()), digest);
    if (std::memcmp(digest, header + 4 + kDigestBytes, kDigestBytes) != 0)
        return false;

    // Unpack beside the buffer so that a refused file leaves it as it was.
    const std::int32_t room = std::min(kPackedLimit, m_nSize);
    std::vector<unsigned char> plain(std::max(room, 1));
    unsigned plainLength = static_cast<unsigned>(room);
    if (BZ2_bzBuffToBuffDecompress(reinterpret_cast<char*>(plain.data()), &plainLength,
                                   reinterpret_cast<char*>(packed.data()), static_cast<unsigned>(packed.size()),
                                   0, 0) != BZ_OK)
        return false;
    Digest(plain.data(), plainLength, digest);
    if (std::memcmp(digest, header + 4, kDigestBytes) != 0)
        return false;

    if (plainLength > 0)
        std::memcpy(m_pBuffer, plain.data(), plainLength);
    m_nDataEnd = static_cast<std::int32_t>(plainLength);
    return true;
}
