#pragma once
// Tells the main thread, tick by tick, when an item has newly failed to
// unpack, so the user hears of each failure once (an item that fails again
// after a new download is told again). A package kept for want of disk room
// is no failure of the download: the round's message tells of it.

#include <set>

class CAllowedItemsList;

class CExtractErrorWatch {
public:
    static constexpr const char* kMessage = "Error extracting downloaded data.\nPlease try the download again.\n";

    // True when an item is in Extract Error that was not at the last look.
    bool HasNewError(const CAllowedItemsList& items);

private:
    std::set<int> m_failed;
};
