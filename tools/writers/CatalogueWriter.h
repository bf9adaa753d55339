#pragma once
// Writes the data catalogue "subdata.dat" as a packed memory file.

#include <cstdint>
#include <string>
#include <vector>

struct SCatalogueFile {
    std::int32_t fileId = 0;
    std::int32_t fileType = 0;
    std::int32_t priority = 0;
    std::int32_t number4 = 0;
    std::string installFolder;   // "\"-separated, below a data root
    std::string name;
    std::string fileName;
};

struct SCatalogueSubscription {
    std::int32_t subscriptionId = 0;
    std::int32_t number2 = 0;
    std::int32_t number3 = 0;
    std::int32_t productNumber = 0;
    std::int32_t flags = 0;
    std::int32_t exclusion = 0;
    std::int32_t type = 0;
    std::string name;
    std::vector<std::int32_t> fileIds;
};

struct SCatalogue {
    std::vector<SCatalogueFile> files;
    std::vector<SCatalogueSubscription> subscriptions;
};

// Creates the file's folder. False when the catalogue does not fit a memory
// file or cannot be written.
bool WriteCatalogue(const SCatalogue& catalogue, const std::string& path);
