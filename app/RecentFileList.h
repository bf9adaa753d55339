#pragma once
// The most-recently-used route files, newest first, kept in the registry
// profile's "Recent File List" section as "File1" to "File4" so that the
// File menu offers them again after a restart.

#include <string>
#include <vector>

class CRegistryProfile;

class CRecentFileList {
public:
    static constexpr int kSize = 4;
    static constexpr const char* kSection = "Recent File List";

    // Works on the profile, which it does not own; a null profile holds nothing.
    explicit CRecentFileList(CRegistryProfile* profile) : m_pProfile(profile) {}

    // Entry 0 to 3; empty when there is none.
    std::string GetFile(int index) const;
    // The entries that exist, newest first.
    std::vector<std::string> GetFiles() const;
    // Puts path first; an entry of the same path moves up rather than
    // appearing twice, and the oldest of five drops out.
    void Add(const std::string& path);

private:
    static std::string EntryName(int index);

    CRegistryProfile* m_pProfile;
};
