#pragma once
// The airports of the installed data set, "airport.dat" (file id 116):
// 40-byte records sorted by latitude. The application keeps one, built by the
// data loader; it also gives every computed point its magnetic variation.

#include "AirportListBase.h"
#include "DataFileAccess.h"

class CAirportList : public CAirportListBase {
public:
    static constexpr std::int32_t kFileId = 116;

    // Reads the file below the data root; a missing or bad file leaves the
    // list empty.
    explicit CAirportList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);
};
