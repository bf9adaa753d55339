#include "GarminA800.h"

#include "ByteOrder.h"

#include <algorithm>

namespace {

// Firmware up to these versions reports every fix value one higher than the
// protocol defines. "eTrex" matches every eTrex model.
struct SFixQuirk {
    const char* description;
    int lastVersion;
};

constexpr SFixQuirk kFixQuirks[] = {
    {"eMap", 264},
    {"GPSMAP 162", 262},
    {"GPSMAP 295", 219},
    {"eTrex", 210},
    {"eTrex Summit", 207},
    {"StreetPilot III", 210},
    {"eTrex Japanese", 210},
    {"eTrex Venture/Mariner", 220},
    {"eTrex Europe", 203},
    {"GPS 152", 201},
    {"eTrex Chinese", 201},
    {"eTrex Vista", 212},
    {"eTrex Summit Japanese", 201},
    {"eTrex Summit", 224},
    {"eTrex GolfLogix", 249},
};

} // namespace

CGarminA800::CGarminA800(const SGarminProductData& product) : m_product(product) {}

bool CGarminA800::ReportsFixOneTooHigh() const
{
    return std::any_of(std::begin(kFixQuirks), std::end(kFixQuirks), [this](const SFixQuirk& quirk) {
        return m_product.description.find(quirk.description) != std::string::npos
            && m_product.softwareVersion <= quirk.lastVersion;
    });
}

bool CGarminA800::ReadPacket(int expectedId, const CGarminDataPacket& packet)
{
    if (packet.GetId() != expectedId || packet.GetSize() != kRecordBytes)
        return false;
    const std::uint8_t* data = packet.GetData();
    altitudeM = GetFloat(data);
    epeM = GetFloat(data + 4);
    ephM = GetFloat(data + 8);
    epvM = GetFloat(data + 12);
    fix = GetInt16(data + 16);
    towSeconds = GetDouble(data + 18);
    latitudeRad = GetDouble(data + 26);
    longitudeRad = GetDouble(data + 34);
    eastMps = GetFloat(data + 42);
    northMps = GetFloat(data + 46);
    upMps = GetFloat(data + 50);
    mslHeightM = GetFloat(data + 54);
    leapSeconds = GetInt16(data + 58);
    weekNumberDays = GetInt32(data + 60);
    // An unusable fix stays unusable rather than becoming a value the
    // protocol does not define.
    if (ReportsFixOneTooHigh() && fix > kUnusable)
        --fix;
    return true;
}
