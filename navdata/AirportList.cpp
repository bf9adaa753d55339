/*
 * Loads "airport.dat" through the shared base: 40-byte records, latitude at byte 16 and longitude
 * at 20.
 */
#include "AirportList.h"

CAirportList::CAirportList(const std::string& dataRoot, const CDataFileAccess* access)
    : CAirportListBase(kFileId, "airport.dat", 40, 16)
{
    Load(access, dataRoot);
}
