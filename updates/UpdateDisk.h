#pragma once
// The update disk the maker sends: a volume labelled "Supplemental",
// "US-CONUS" or "Quazel" (exactly so), which the desktop mounts in a folder
// of that name. Its packages lie as they do in the download folder, below
// each item's install folder.

#include <string>
#include <vector>

namespace UpdateDisk {

constexpr const char* kLabels[] = {"Supplemental", "US-CONUS", "Quazel"};

// The folders volumes are mounted in, in the order they are searched:
// /media/<user>, /run/media/<user>, /media and /mnt, below systemRoot ("/"
// on a running system, a scratch folder in a test).
std::vector<std::string> MountPlaces(const std::string& systemRoot, const std::string& user);

// The first mounted update disk: a folder of a mount place named after one of
// the labels, holding something (an empty one is a mount point with nothing
// mounted on it). Empty when there is none.
std::string FindMounted(const std::string& systemRoot);

// The user the program runs as, whose mount places are searched.
std::string CurrentUser();

} // namespace UpdateDisk
