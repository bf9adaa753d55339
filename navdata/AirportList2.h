#pragma once
// The second airport data set, "apt2.dat" (file id 401): 92-byte records with
// the same fields further in. The start-up builds none.

#include "AirportListBase.h"
#include "DataFileAccess.h"

class CAirportList2 : public CAirportListBase {
public:
    static constexpr std::int32_t kFileId = 401;

    explicit CAirportList2(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);
};
