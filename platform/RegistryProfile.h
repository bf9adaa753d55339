#pragma once
// The program's registry profile: small values in sections, kept in an INI
// file in the user's config folder. QzEngine and Shunter share one file and
// talk through it while both run, so every read looks at the file as it is now
// and every write replaces it whole under a lock held across processes.

#include <string>

class CRegistryProfile {
public:
    // A profile stored in the given file (made, with its folder, on first
    // write). An empty path keeps no file: every read gives the default and
    // every write fails.
    explicit CRegistryProfile(std::string filePath);

    // The file of the profile key: $XDG_CONFIG_HOME (or ~/.config) /Quazel/<key>.ini;
    // a relative $XDG_CONFIG_HOME or $HOME counts as unset.
    static std::string DefaultPath(const std::string& profileKey);

    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;
    // False when the file cannot be written.
    bool WriteProfileInt(const std::string& section, const std::string& entry, int value);
    bool WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);

    const std::string& GetFilePath() const { return m_filePath; }

private:
    std::string m_filePath;
};
