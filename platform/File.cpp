#include "File.h"

#include "Path.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

CFile::CFile(const std::string& fileName, unsigned openFlags)
{
    CFileException error(CFileException::none, fileName);
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    Abort();
}

bool CFile::Open(const std::string& fileName, unsigned openFlags, CFileException* error)
{
    Abort();
    int flags = O_CLOEXEC;
    switch (openFlags & 0x3) {
    case modeWrite: flags |= O_WRONLY; break;
    case modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    const std::string path = (openFlags & modeDiskPath) ? fileName : NativePath(fileName);
    const mode_t mode = (openFlags & modeOwnerOnly) ? 0600 : 0644;
    int fd = ::open(path.c_str(), flags, mode);
    if (fd < 0) {
        if (error)
            *error = CFileException(CFileException::CauseFromErrno(errno), fileName, errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::accessDenied, fileName, EISDIR);
        return false;
    }
    if ((openFlags & modeOwnerOnly) && ::fchmod(fd, 0600) != 0) {
        const int failure = errno;
        ::close(fd);
        if (error)
            *error = CFileException(CFileException::CauseFromErrno(failure), fileName, failure);
        return false;
    }
    m_fd = fd;
    m_strFileName = fileName;
    return true;
}

void CFile::Close()
{
    if (m_fd < 0)
        return;
    int result = ::close(m_fd);
    m_fd = -1;
    if (result != 0)
        ThrowLastError();
}

void CFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

unsigned CFile::Read(void* buffer, unsigned count)
{
    unsigned done = 0;
    auto* bytes = static_cast<char*>(buffer);
    while (done < count) {
        ssize_t n = ::read(m_fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowLastError();
        if (n == 0)
            break;
        done += static_cast<unsigned>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, unsigned count)
{
    unsigned done = 0;
    const auto* bytes = static_cast<const char*>(buffer);
    while (done < count) {
        ssize_t n = ::write(m_fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ThrowLastError();
        done += static_cast<unsigned>(n);
    }
}

void CFile::Flush()
{
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL)
        ThrowLastError();
}

std::uint64_t CFile::Seek(std::int64_t offset, unsigned from)
{
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t position = ::lseek(m_fd, offset, whence);
    if (position < 0)
        ThrowLastError();
    return static_cast<std::uint64_t>(position);
}

std::uint64_t CFile::GetPosition() const
{
    off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
        ThrowLastError();
    return static_cast<std::uint64_t>(position);
}

std::uint64_t CFile::GetLength() const
{
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        ThrowLastError();
    return static_cast<std::uint64_t>(st.st_size);
}

void CFile::SetLength(std::uint64_t newLength)
{
    if (::ftruncate(m_fd, static_cast<off_t>(newLength)) != 0)
        ThrowLastError();
}

void CFile::Rename(const std::string& oldName, const std::string& newName)
{
    if (std::rename(NativePath(oldName).c_str(), NativePath(newName).c_str()) != 0)
        throw CFileException(CFileException::CauseFromErrno(errno), oldName, errno);
}

std::string CFile::SetAside(const std::string& fileName)
{
    std::string aside = fileName + ".bad";
    struct stat taken {};
    for (int n = 2; ::stat(NativePath(aside).c_str(), &taken) == 0; ++n)
        aside = fileName + ".bad" + std::to_string(n);
    Rename(fileName, aside);
    return aside;
}

void CFile::Remove(const std::string& fileName)
{
    if (::unlink(NativePath(fileName).c_str()) != 0)
        throw CFileException(CFileException::CauseFromErrno(errno), fileName, errno);
}

void CFile::ThrowLastError() const
{
    int error = errno;
    throw CFileException(CFileException::CauseFromErrno(error), m_strFileName, error);
}
