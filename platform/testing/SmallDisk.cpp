// The write of a test program linked with qz_testing_fileops (see SmallDisk.h).

#include "SmallDisk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <mutex>
#include <sys/syscall.h>
#include <unistd.h>

// A sanitizer's own write, which this one passes to, so that it still sees
// every write (ThreadSanitizer orders threads by the pipes and sockets they
// write to); absent in other builds.
extern "C" ssize_t __interceptor_write(int fd, const void* buffer, size_t count) __attribute__((weak));

namespace {

std::atomic<bool> limited{false};
std::mutex diskMutex;
std::string diskFolder;   // ends with "/"; under diskMutex
std::uint64_t freeBytes = 0;

bool IsOnDisk(int fd)
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return length > 0 && std::string(path, static_cast<std::size_t>(length)).rfind(diskFolder, 0) == 0;
}

ssize_t PassOn(int fd, const void* buffer, size_t count)
{
    if (__interceptor_write)
        return __interceptor_write(fd, buffer, count);
    return ::syscall(SYS_write, fd, buffer, count);
}

} // namespace

CSmallDisk::CSmallDisk(const std::string& folder, std::uint64_t bytes)
{
    const std::lock_guard lock(diskMutex);
    diskFolder = std::filesystem::weakly_canonical(folder).string() + "/";
    freeBytes = bytes;
    limited = true;
}

CSmallDisk::~CSmallDisk()
{
    limited = false;
}

void CSmallDisk::MakeRoom(std::uint64_t bytes)
{
    const std::lock_guard lock(diskMutex);
    freeBytes += bytes;
}

extern "C" ssize_t write(int fd, const void* buffer, size_t count)
{
    if (limited) {
        const std::lock_guard lock(diskMutex);
        if (IsOnDisk(fd)) {
            if (freeBytes == 0 && count > 0) {
                errno = ENOSPC;
                return -1;
            }
            count = std::min<std::uint64_t>(count, freeBytes);
            const ssize_t written = PassOn(fd, buffer, count);
            if (written > 0)
                freeBytes -= static_cast<std::uint64_t>(written);
            return written;
        }
    }
    return PassOn(fd, buffer, count);
}
