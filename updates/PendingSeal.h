#pragma once
// The seal of a set of files waiting in the pending folder: one line per
// file with its name (relative to the seal's folder), its length and its MD5
// digest. The extraction writes it after the last of its files is in place,
// so a set without a seal was cut short between two files; the installation
// takes a file only when it is the whole file its line describes, so a file
// cut short, or changed, after a valid header is never installed.

#include "SnapshotFiles.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CPendingSeal {
public:
    // The seal of package stem's files in folder (a Linux path, ending with
    // "/"). Its name starts with a dot: no item's file mask takes it.
    static std::string PathOf(const std::string& folder, const std::string& stem);

    // Seals the files (Linux paths below folder) of package stem in folder;
    // false when the seal could not be written.
    static bool Write(const std::string& folder, const std::string& stem, const std::vector<std::string>& files);

    // Reads the seal of package stem in folder; false (no file matches) when
    // it is missing or damaged.
    bool Read(const std::string& folder, const std::string& stem);
    // Whether the file at diskPath is the whole file the seal names relativeName.
    bool Matches(const std::string& relativeName, const std::string& diskPath) const;
    // The same by length alone, for a quick look; the install still checks the digest.
    bool MatchesLength(const std::string& relativeName, const std::string& diskPath) const;
    // The names of the sealed files that are neither in folder nor, whole, in
    // installedFolder (both Linux paths ending with "/"): a set one of whose
    // files went is no longer the set extracted.
    std::vector<std::string> MissingNames(const std::string& folder, const std::string& installedFolder) const;

    // The name the seal gives a file listed below the pending folder, whose
    // folders start with the item's own (itemFolder, ending with "\").
    static std::string SealedNameOf(const SSnapshotFile& file, const std::string& itemFolder);

private:
    struct SSealedFile {
        std::uint64_t sizeBytes;
        std::string md5;
    };
    std::map<std::string, SSealedFile> m_files;
};
