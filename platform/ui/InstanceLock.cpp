#include "InstanceLock.h"

#include <cerrno>
#include <cstdlib>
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
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/Quazel";
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/Quazel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/Quazel";
    return "Quazel";
}
