/*
 * Folds the folder's names to lower case into a hash set and folds each asked name the same way,
 * so a check is one probe. A folder that cannot be opened rules nothing out.
 */
#include "RegionFolderListing.h"

#include "Path.h"

#include <dirent.h>

#include <algorithm>

namespace {

std::string AsciiLowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

CRegionFolderListing::CRegionFolderListing(const std::string& folder)
{
    const std::string path = NativePath(folder);
    DIR* dir = ::opendir(path.empty() ? "." : path.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
        m_lowerCaseNames.insert(AsciiLowerCase(entry->d_name));
    ::closedir(dir);
    // Set only after the walk, so without a listing MayHold answers true.
    m_bListed = true;
}

bool CRegionFolderListing::MayHold(const std::string& name) const
{
    return !m_bListed || m_lowerCaseNames.contains(AsciiLowerCase(name));
}
