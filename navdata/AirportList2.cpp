/*
 * Loads "apt2.dat" through the shared base: 92-byte records, latitude at byte 28 and longitude at
 * 32.
 */
#include "AirportList2.h"

CAirportList2::CAirportList2(const std::string& dataRoot, const CDataFileAccess* access)
    : CAirportListBase(kFileId, "apt2.dat", 92, 28)
{
    Load(access, dataRoot);
}

