#include "RegistryProfile.h"

#include "IniFile.h"
#include "ShellFolders.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace {

// An advisory lock on "<file>.lock", shared for reads and exclusive for writes,
// so a reader never sees another process's half-made change.
class ProfileLock {
public:
    ProfileLock(const std::string& filePath, bool exclusive)
    {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(filePath).parent_path(), ignored);
        m_fd = ::open((filePath + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd >= 0)
            ::flock(m_fd, exclusive ? LOCK_EX : LOCK_SH);
    }
    ~ProfileLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);   // closing releases the lock
    }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace

CRegistryProfile::CRegistryProfile(std::string filePath) : m_filePath(std::move(filePath)) {}

std::string CRegistryProfile::DefaultPath(const std::string& profileKey)
{
    std::string config = GetConfigFolder();
    if (config.empty())
        config = ".";
    return config + "/Quazel/" + profileKey + ".ini";
}

int CRegistryProfile::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const
{
    std::string text = GetProfileString(section, entry, {});
    if (text.empty())
        return defaultValue;
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? defaultValue : static_cast<int>(value);
}

std::string CRegistryProfile::GetProfileString(const std::string& section, const std::string& entry,
                                               const std::string& defaultValue) const
{
    if (m_filePath.empty())
        return defaultValue;
    ProfileLock lock(m_filePath, false);
    std::string value;
    return CIniFile::Load(m_filePath).Get(section, entry, value) ? value : defaultValue;
}

bool CRegistryProfile::WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    return WriteProfileString(section, entry, std::to_string(value));
}

bool CRegistryProfile::WriteProfileString(const std::string& section, const std::string& entry,
                                          const std::string& value)
{
    // A value is one line of the file: a line break would forge other keys.
    if (value.find_first_of("\r\n") != std::string::npos || entry.find_first_of("=\r\n[") != std::string::npos)
        return false;
    if (m_filePath.empty())
        return false;
    ProfileLock lock(m_filePath, true);
    CIniFile ini = CIniFile::Load(m_filePath);
    ini.Set(section, entry, value);

    return ini.Save(m_filePath);
}
