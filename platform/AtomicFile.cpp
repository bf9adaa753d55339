#include "AtomicFile.h"

#include "Path.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kMark = ".~qz";
constexpr std::size_t kMaxNameBytes = 255;

// The part of a temporary name before the process id: "." + the final name,
// shortened so that the whole name fits a folder entry.
std::string TemporaryPrefix(const std::string& finalName)
{
    constexpr std::size_t kRoomForNumbers = 1 + 4 + 10 + 1 + 10;   // ".", ".~qz", pid, "-", count
    return "." + finalName.substr(0, kMaxNameBytes - kRoomForNumbers) + kMark;
}

bool IsRunning(long pid)
{
    if (pid <= 0)
        return false;
    if (pid == static_cast<long>(::getpid()))
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// The writer's process id in a temporary name, 0 when there is none.
long WriterOf(const std::string& name)
{
    const std::size_t mark = name.rfind(kMark);
    if (name.empty() || name.front() != '.' || mark == std::string::npos)
        return 0;
    const char* digits = name.c_str() + mark + 4;
    if (*digits < '0' || *digits > '9')
        return 0;
    char* end = nullptr;
    const long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-' || end[1] < '0' || end[1] > '9')
        return 0;
    return pid;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

CAtomicFile::CAtomicFile(const std::string& fileName, unsigned openFlags)
{
    CFileException error(CFileException::none, fileName);
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CAtomicFile::~CAtomicFile()
{
    Discard();
}

bool CAtomicFile::Open(const std::string& fileName, unsigned openFlags, CFileException* error)
{
    Discard();
    const std::string target = (openFlags & modeDiskPath) ? fileName : NativePath(fileName);
    const std::string folder = FolderOf(target);
    const std::string name = target.substr(target.rfind('/') + 1);
    const auto fail = [&](int failure) {
        if (error)
            *error = CFileException(CFileException::CauseFromErrno(failure), fileName, failure);
        return false;
    };
    if (name.empty())
        return fail(EISDIR);
    RemoveLeftovers(folder, name);

    struct stat old;
    const bool replacing = ::lstat(target.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
    if (replacing && S_ISDIR(old.st_mode))
        return fail(EISDIR);
    mode_t mode = replacing ? (old.st_mode & 07777) : 0644;
    if (openFlags & modeOwnerOnly)
        mode = replacing ? (mode & 0700) | 0600 : 0600;

    static std::atomic<unsigned> counter{0};
    const unsigned access = (openFlags & 0x3) == modeReadWrite ? modeReadWrite : modeWrite;
    const std::string prefix =
        (folder == "/" ? "" : folder) + "/" + TemporaryPrefix(name) + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = prefix + std::to_string(counter++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return fail(errno);
        // A new file takes the folder's usual mask; a replacement keeps the
        // old file's mode exactly, as writing over it in place would.
        const bool moded = !replacing || ::fchmod(fd, mode) == 0;
        const int failure = errno;
        ::close(fd);
        // Opened again as the file class does, so that errors name fileName.
        CFileException openError(CFileException::none, fileName);
        if (!moded || !CFile::Open(temporary, access | modeDiskPath, &openError)) {
            ::unlink(temporary.c_str());
            if (moded && error)
                *error = CFileException(openError.m_cause, fileName, openError.m_lOsError);
            return moded ? false : fail(failure);
        }
        m_strGivenName = fileName;
        m_strTarget = target;
        m_strTemporary = temporary;
        return true;
    }
    return fail(EEXIST);
}

void CAtomicFile::Write(const void* buffer, unsigned count)
{
    try {
        CFile::Write(buffer, count);
    } catch (const CFileException& error) {
        // The pilot knows the file, not its temporary name; the text the
        // exception carries names it too.
        throw CFileException(error.m_cause, m_strGivenName, error.m_lOsError);
    }
}

void CAtomicFile::Flush()
{
    try {
        CFile::Flush();
    } catch (const CFileException& error) {
        throw CFileException(error.m_cause, m_strGivenName, error.m_lOsError);
    }
}

void CAtomicFile::Close()
{
    Commit();
}

void CAtomicFile::Seal()
{
    if (!IsOpen())
        return;
    try {
        Flush();
        CFile::Close();
    } catch (const CFileException&) {
        Discard();
        throw;
    }
}

void CAtomicFile::ReleaseSealed()
{
    Seal();
    m_strTemporary.clear();
}

void CAtomicFile::Commit()
{
    if (m_strTemporary.empty())
        return;
    Seal();
    if (std::rename(m_strTemporary.c_str(), m_strTarget.c_str()) != 0) {
        const int failure = errno;
        Discard();
        throw CFileException(CFileException::CauseFromErrno(failure), m_strGivenName, failure);
    }
    m_strTemporary.clear();
    SyncFolder(FolderOf(m_strTarget));
}

void CAtomicFile::SetPermissions(unsigned mode)
{
    if (IsOpen() && ::fchmod(GetDescriptor(), static_cast<mode_t>(mode)) != 0)
        throw CFileException(CFileException::CauseFromErrno(errno), m_strGivenName, errno);
}

void CAtomicFile::Discard()
{
    Abort();
    if (!m_strTemporary.empty())
        ::unlink(m_strTemporary.c_str());
    m_strTemporary.clear();
}

void CAtomicFile::SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);   // some file systems cannot sync a folder; the rename stands anyway
    ::close(fd);
}

bool CAtomicFile::IsTemporaryName(const std::string& name)
{
    return WriterOf(name) != 0;
}

void CAtomicFile::RemoveLeftovers(const std::string& folder, const std::string& finalName)
{
    const std::string prefix = finalName.empty() ? std::string() : TemporaryPrefix(finalName);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const long writer = WriterOf(name);
        if (writer != 0 && !IsRunning(writer))
            stale.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale)
        ::unlink((folder + "/" + name).c_str());
}

void CAtomicFile::WriteWhole(const std::string& fileName, const void* bytes, std::size_t count, unsigned openFlags)
{
    CAtomicFile file(fileName, openFlags | modeWrite);
    const auto* next = static_cast<const char*>(bytes);
    // Write takes an unsigned count: a huge buffer goes in pieces.
    constexpr std::size_t kPiece = 1u << 30;
    while (count > 0) {
        const std::size_t piece = count < kPiece ? count : kPiece;
        file.Write(next, static_cast<unsigned>(piece));
        next += piece;
        count -= piece;
    }
    file.Commit();
}

void CAtomicFile::CopyWhole(const std::string& from, const std::string& fileName, unsigned openFlags)
{
    CFile source(from, modeRead | modeDiskPath);
    CAtomicFile copy(fileName, openFlags | modeWrite);
    struct stat st;
    if (::stat(from.c_str(), &st) == 0)
        copy.SetPermissions((openFlags & modeOwnerOnly) ? (st.st_mode & 0700) | 0600 : st.st_mode & 07777);
    std::vector<char> buffer(1 << 20);
    for (unsigned got; (got = source.Read(buffer.data(), static_cast<unsigned>(buffer.size()))) > 0;)
        copy.Write(buffer.data(), got);
    copy.Commit();
}
