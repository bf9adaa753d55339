// Route files as a user opens them, in the XML form or the older binary one
// (picked by the file's first four bytes): read into a trip whose legs are
// then walked, as the route window shows them.

#include "EntireRouteList.h"
#include "FuzzFolder.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "Waypoint.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    static CRegistryProfile profile(folder + "/profile.ini");
    WriteFuzzFile("route.dts", data, size);
    CEntireRouteList trip(profile, nullptr);
    std::string pending;
    if (CRouteFile::Load(folder + "/route.dts", trip, pending) == CRouteFile::ELoad::Read) {
        volatile double sum = double(pending.size()) + trip.GetTotalDistance();
        for (int i = 0; i < trip.GetWaypointCount(); ++i) {
            const CWaypoint& point = *trip.GetWaypointAt(i);
            sum = sum + point.GetPosition().GetLatitude() + double(point.GetIdent().size());
        }
    }
    return 0;
}
