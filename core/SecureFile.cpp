#include "SecureFile.h"

#include <sys/mman.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::int32_t GetInt32(const unsigned char* p)
{
    return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                     std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}

void PutInt32(std::int32_t value, unsigned char* p)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(bits >> (8 * i));
}

constexpr int kIdentifiersEnd = 20;   // version, length and the three identifiers

// Copies count bytes of the file from offset on into pages, the system
// copying them into a new memory file mapped over the pages: false when
// the system cannot, or the file ends first.
bool MapCopyOver(void* pages, int descriptor, std::uint64_t offset, std::size_t count)
{
    const int copy = memfd_create("qz-nav-block", MFD_CLOEXEC);
    if (copy < 0)
        return false;
    bool copied = ftruncate(copy, static_cast<off_t>(count)) == 0;
    auto from = static_cast<off_t>(offset);
    for (std::size_t left = count; copied && left > 0;) {
        const ssize_t sent = sendfile(copy, descriptor, &from, left);
        if (sent < 0 && errno == EINTR)
            continue;
        copied = sent > 0;
        if (copied)
            left -= static_cast<std::size_t>(sent);
    }
    // Populated at once: every page is read as soon as the block is in place.
    copied = copied && mmap(pages, count, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED | MAP_POPULATE, copy, 0) !=
                           MAP_FAILED;
    close(copy);
    return copied;
}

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

bool CSecureFile::ReadIntoPages(void* pages, std::size_t count)
{
    // Sized against the file as it is now, which may have been cut short
    // since it opened.
    const std::uint64_t position = GetPosition();
    const std::uint64_t length = GetLength();
    if (position > length || count > length - position)
        return false;
    // A file the system cannot copy so (a file that ends early among them)
    // is read as usual.
    if (count > 0 && !MapCopyOver(pages, GetDescriptor(), position, count) &&
        Read(pages, static_cast<unsigned>(count)) != count) {
        Seek(static_cast<std::int64_t>(position), begin);
        return false;
    }
    Seek(static_cast<std::int64_t>(position + count), begin);
    return true;
}
