#include "ChaosLog.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

int theLogFd = STDERR_FILENO;

} // namespace

void OpenChaosLog(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd >= 0)
        theLogFd = fd;
}

void ChaosLogLine(const std::string& line)
{
    // One write per line: O_APPEND keeps lines of two threads whole.
    const std::string whole = line + '\n';
    [[maybe_unused]] const ssize_t written = ::write(theLogFd, whole.data(), whole.size());
}
