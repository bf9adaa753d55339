/*
 * Keeps a short list of paths in numbered profile entries. Nothing is cached: GetFiles rereads the
 * profile each time, and Add rebuilds the list from it and writes every slot back.
 */
#include "RecentFileList.h"

#include "RegistryProfile.h"

#include <algorithm>

std::string CRecentFileList::EntryName(int index)
{
    return "File" + std::to_string(index + 1);
}

std::string CRecentFileList::GetFile(int index) const
{
    if (!m_pProfile || index < 0 || index >= kSize)
        return {};
    return m_pProfile->GetProfileString(kSection, EntryName(index), "");
}

std::vector<std::string> CRecentFileList::GetFiles() const
{
    std::vector<std::string> files;
    for (int i = 0; i < kSize; ++i) {
        std::string file = GetFile(i);
        if (!file.empty())
            files.push_back(std::move(file));
    }
    return files;
}

void CRecentFileList::Add(const std::string& path)
{
    if (!m_pProfile || path.empty())
        return;
    std::vector<std::string> files = GetFiles();
    // Erasing before inserting prevents a duplicate: A, B, C, D with C added becomes C, A, B, D.
    // The comparison is exact, letter case included.
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    files.resize(std::min<size_t>(files.size(), kSize));
    // Slots past the list's end are blanked, so no stale entry survives when gaps close up.
    for (int i = 0; i < kSize; ++i)
        m_pProfile->WriteProfileString(kSection, EntryName(i), i < static_cast<int>(files.size()) ? files[i] : "");
}
