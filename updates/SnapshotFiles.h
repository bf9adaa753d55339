#pragma once
// The files of a folder tree as one list, its folders left out: what the
// download manager's checks, installs and clean-ups walk through.

#include <cstdint>
#include <string>
#include <vector>

struct SSnapshotFile {
    std::string name;
    // The file's folder below the base: "" or "Name\", "Name\Sub\".
    std::string relativePath;
    std::uint64_t sizeBytes = 0;
    // The Linux path to open it by.
    std::string diskPath;
};

// The files of a snapshot (CDirInfo) of basePath + relativePath with the
// mask, in its flat-index order.
std::vector<SSnapshotFile> ListFiles(const std::string& basePath, const std::string& mask,
                                     const std::string& relativePath);
