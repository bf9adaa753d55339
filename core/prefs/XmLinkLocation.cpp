#include "XmLinkLocation.h"

#include "RegistryProfile.h"

#include <algorithm>

namespace {

const char* const kCommonFiles = "C:\\Program Files\\Common Files\\";
const char* const kCommonFilesX86 = "C:\\Program Files (x86)\\Common Files\\";

std::string ProfileFolder(const CRegistryProfile* profile, const char* entry, const char* defaultValue)
{
    std::string folder = profile ? profile->GetProfileString("XMLink", entry, defaultValue) : defaultValue;
    if (!folder.empty() && folder.back() != '\\' && folder.back() != '/')
        folder += '\\';
    return folder;
}

// A 32-bit build installed under the 64-bit system's folder for such programs
// finds the receiver under that folder's common files too.
bool InstalledAsX86(std::string appPath)
{
    std::replace(appPath.begin(), appPath.end(), '/', '\\');
    const size_t at = appPath.find("\\Program Files (x86)\\");
    return at != std::string::npos && at > 0;
}

} // namespace

SXmLinkLocation SXmLinkLocation::For(const std::string& appPath, bool portable, const CRegistryProfile* profile)
{
    SXmLinkLocation location;
    location.portable = portable;
    if (portable) {
        location.iniPath = appPath + "XMLink\\XmLink.ini";
        location.defaultDataPath = appPath + "XMdata";
        return location;
    }
    const std::string commonFiles = InstalledAsX86(appPath)
                                        ? ProfileFolder(profile, "CommonFilesX86", kCommonFilesX86)
                                        : ProfileFolder(profile, "CommonFiles", kCommonFiles);
    location.iniPath = commonFiles + "XmLink\\XmLink.ini";
    location.defaultDataPath = commonFiles + "XMLink\\Data\\";
    return location;
}
