#pragma once
// The protocols of the older devices that do not send a protocol array,
// by product id and software version. Only the link and device-command
// protocols are kept: nothing else of a row is ever read.

#include "GarminA001.h"

#include <cstdint>
#include <vector>

namespace GarminCapabilityTable {

// The link and device-command entries of the first row that applies to the
// device, or none when no row does.
std::vector<SGarminProtocolEntry> Find(std::uint16_t productId, std::int16_t softwareVersion);

} // namespace GarminCapabilityTable
