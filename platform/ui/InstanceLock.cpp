#include "InstanceLock.h"

#include "ShellFolders.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

CInstanceLock::CInstanceLock(const std::string& name, const std::string& folder)
{
    const std::filesystem::path directory = folder.empty() ? DefaultFolder() : folder;
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    const std::string path = (directory / (name + ".lock")).string();
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        m_anotherRunning = errno == EWOULDBLOCK;
        ::close(m_fd);
        m_fd = -1;
    }
}

CInstanceLock::~CInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);   // closing gives the lock back
}

std::string CInstanceLock::DefaultFolder()
{
    // The folder of the settings file, so that every copy that would share
    // the settings meets the same lock, whatever its session's runtime folder
    // (a second login, a remote shell). Only full paths: a second copy started
    // from another folder must meet the same lock.
    if (const std::string config = GetConfigFolder(); !config.empty())
        return config + "/Quazel";
    return "Quazel";
}
