#pragma once
// The file names of the directory's folder, listed once for all its regions:
// a region file that is not among them is known missing without a look-up of
// its own. Each look-up walks the folder's path, and for a missing file (most
// regions have no fuel file) lists the folder and raises an exception.

#include <string>
#include <unordered_set>

class CRegionFolderListing {
public:
    // Lists folder (ending in a separator, as the loader names it).
    explicit CRegionFolderListing(const std::string& folder);

    // Whether the folder may hold the file: false only when the folder was
    // listed and no name in it equals this one, ASCII case aside (as the path
    // look-up matches names).
    bool MayHold(const std::string& name) const;

private:
    bool m_bListed = false;
    std::unordered_set<std::string> m_lowerCaseNames;
};
