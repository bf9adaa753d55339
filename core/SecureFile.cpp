#include "SecureFile.h"

#include "ByteOrder.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kIdentifiersEnd = 20;   // version, length and the three identifiers

// The most one Read is asked for at a time.
constexpr std::size_t kReadPieceBytes = std::size_t(1) << 30;

} // namespace

CSecureFile::CSecureFile()
    : m_nVersion(kCurrentVersion)
    , m_nHeaderLength(kHeaderLength)
    , m_nFirstId(0)
    , m_nSecondId(0)
    , m_nThirdId(0)
    , m_reservedA{}
    , m_reservedB{}
    , m_bOpen(false)
{
}

void CSecureFile::SetIds(std::int32_t first, std::int32_t second, std::int32_t third)
{
    m_nFirstId = first;
    m_nSecondId = second;
    m_nThirdId = third;
}

bool CSecureFile::OpenDataFile(const std::string& path, int headerMode, unsigned openFlags)
{
    // Whatever went wrong, the callers treat the file as missing.
    const CFileException notFound(CFileException::fileNotFound, path);
    if (!Open(path, openFlags | shareDenyNone))
        throw notFound;

    if (headerMode == 1) {
        if (!ReadHeader() || m_nVersion != kCurrentVersion)
            throw notFound;
        // The data must start inside the file, or every reader would seek off it.
        if (m_nHeaderLength < 0 || static_cast<std::uint64_t>(m_nHeaderLength) > GetLength())
            throw notFound;
    } else {
        m_nVersion = -1;
        m_nHeaderLength = 0;
        SetIds(-1, -1, -1);
    }
    m_bOpen = true;
    return true;
}

bool CSecureFile::OpenReadHeader(const std::string& path, unsigned openFlags)
{
    if (!Open(path, openFlags))
        return false;
    try {
        return ReadHeader();
    } catch (const CFileException&) {
        return false;
    }
}

bool CSecureFile::ReadHeader()
{
    unsigned char header[kHeaderLength];
    Seek(0, begin);
    if (Read(header, kIdentifiersEnd) != kIdentifiersEnd)
        return false;

    // Headers before version 1 had no name field.
    const std::int32_t version = GetInt32(header);
    const bool hasName = version > 0;
    const unsigned rest = (hasName ? kNameBytes : 0) + kReservedABytes + kReservedBBytes;
    if (Read(header + kIdentifiersEnd, rest) != rest)
        return false;

    m_nVersion = version;
    m_nHeaderLength = GetInt32(header + 4);
    SetIds(GetInt32(header + 8), GetInt32(header + 12), GetInt32(header + 16));
    const unsigned char* field = header + kIdentifiersEnd;
    if (hasName) {
        const char* name = reinterpret_cast<const char*>(field);
        m_strName.assign(name, strnlen(name, kNameBytes));
        if (m_strName == std::string(kNameBytes, ' '))
            m_strName.clear();
        field += kNameBytes;
    }
    std::memcpy(m_reservedA, field, kReservedABytes);
    std::memcpy(m_reservedB, field + kReservedABytes, kReservedBBytes);
    return true;
}

void CSecureFile::WriteHeader()
{
    unsigned char header[kHeaderLength] = {};
    PutInt32(m_nVersion, header);
    PutInt32(kHeaderLength, header + 4);
    PutInt32(m_nFirstId, header + 8);
    PutInt32(m_nSecondId, header + 12);
    PutInt32(m_nThirdId, header + 16);
    unsigned char* name = header + kIdentifiersEnd;
    if (m_strName.empty())
        std::memset(name, ' ', kNameBytes);
    else
        std::memcpy(name, m_strName.data(), std::min<size_t>(m_strName.size(), kNameBytes));
    std::memcpy(name + kNameBytes, m_reservedA, kReservedABytes);
    std::memcpy(name + kNameBytes + kReservedABytes, m_reservedB, kReservedBBytes);

    Seek(0, begin);
    Write(header, kHeaderLength);
}

void CSecureFile::SeekData(std::int32_t offset)
{
    Seek(std::int64_t(offset) + m_nHeaderLength, begin);
}

void CSecureFile::EnableReadAhead()
{
    if (m_ahead || !IsOpen())
        return;
    m_ahead = std::make_unique_for_overwrite<unsigned char[]>(kReadAheadBytes);   // filled by reads before use
    m_aheadStart = CFile::GetPosition();
    m_aheadSize = 0;
    m_aheadAt = 0;
}

void CSecureFile::DropReadAhead()
{
    if (!m_ahead)
        return;
    const std::size_t unread = m_aheadSize - m_aheadAt;
    m_ahead.reset();
    m_aheadSize = 0;
    m_aheadAt = 0;
    if (unread > 0 && IsOpen())
        CFile::Seek(-static_cast<std::int64_t>(unread), current);
}

bool CSecureFile::Open(const std::string& fileName, unsigned openFlags, CFileException* error)
{
    m_ahead.reset();
    m_aheadSize = 0;
    m_aheadAt = 0;
    return CFile::Open(fileName, openFlags, error);
}

void CSecureFile::Close()
{
    m_ahead.reset();
    m_aheadSize = 0;
    m_aheadAt = 0;
    CFile::Close();
}

unsigned CSecureFile::Read(void* buffer, unsigned count)
{
    if (!m_ahead)
        return CFile::Read(buffer, count);
    auto* to = static_cast<unsigned char*>(buffer);
    unsigned done = 0;
    while (done < count) {
        if (m_aheadAt == m_aheadSize) {
            // Whatever is left to read goes straight to the caller when it
            // would fill the buffer anyway.
            m_aheadStart += m_aheadSize;
            m_aheadSize = 0;
            m_aheadAt = 0;
            if (count - done >= kReadAheadBytes) {
                const unsigned direct = CFile::Read(to + done, count - done);
                m_aheadStart += direct;
                return done + direct;
            }
            m_aheadSize = CFile::Read(m_ahead.get(), static_cast<unsigned>(kReadAheadBytes));
            if (m_aheadSize == 0)
                break;
        }
        const std::size_t piece = std::min<std::size_t>(count - done, m_aheadSize - m_aheadAt);
        std::memcpy(to + done, m_ahead.get() + m_aheadAt, piece);
        m_aheadAt += piece;
        done += static_cast<unsigned>(piece);
    }
    return done;
}

void CSecureFile::Write(const void* buffer, unsigned count)
{
    DropReadAhead();
    CFile::Write(buffer, count);
}

std::uint64_t CSecureFile::Seek(std::int64_t offset, unsigned from)
{
    if (!m_ahead)
        return CFile::Seek(offset, from);
    if (from != end) {
        const std::int64_t base = from == current ? std::int64_t(m_aheadStart + m_aheadAt) : 0;
        const std::int64_t target = base + offset;
        // Within the bytes read ahead the reader only moves among them.
        if (target >= std::int64_t(m_aheadStart) && target <= std::int64_t(m_aheadStart + m_aheadSize)) {
            m_aheadAt = std::size_t(target - std::int64_t(m_aheadStart));
            return std::uint64_t(target);
        }
        const std::uint64_t position = CFile::Seek(target, begin);
        m_aheadStart = position;
        m_aheadSize = 0;
        m_aheadAt = 0;
        return position;
    }
    const std::uint64_t position = CFile::Seek(offset, end);
    m_aheadStart = position;
    m_aheadSize = 0;
    m_aheadAt = 0;
    return position;
}

std::uint64_t CSecureFile::GetPosition() const
{
    return m_ahead ? m_aheadStart + m_aheadAt : CFile::GetPosition();
}

void CSecureFile::SetLength(std::uint64_t newLength)
{
    DropReadAhead();
    CFile::SetLength(newLength);
}

bool CSecureFile::ReadExactly(void* to, std::size_t count)
{
    // Sized against the file as it is now, which may have been cut short
    // since it opened.
    const std::uint64_t position = GetPosition();
    const std::uint64_t length = GetLength();
    if (position > length || count > length - position)
        return false;
    auto* const bytes = static_cast<unsigned char*>(to);
    for (std::size_t done = 0; done < count;) {
        const auto piece = static_cast<unsigned>(std::min(count - done, kReadPieceBytes));
        if (Read(bytes + done, piece) != piece) {
            Seek(static_cast<std::int64_t>(position), begin);
            return false;
        }
        done += piece;
    }
    return true;
}
