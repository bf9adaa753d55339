// Route files with pending DUATS commands, in the XML form or the older
// binary one: every command is read as the request of its kind (briefings
// with their products and time zones, charts with their catalogue, flight
// plans), its line and its refusal built, then the file is written back in
// the XML form as a save would.

#include "DUATSBase.h"
#include "DuatsPrefs.h"
#include "DuatsRequestKinds.h"
#include "DuatsRoute.h"
#include "EntireRouteList.h"
#include "FuzzFolder.h"
#include "PendingList.h"
#include "RegistryProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& folder = FuzzFolder();
    static CRegistryProfile profile(folder + "/profile.ini");
    static const CDuatsPrefs prefs;
    static const bool ready = [&] {
        const std::string products = "Winds aloft\tFD\nSurface observations\tMETAR\nForecasts\tFT\n";
        WriteFuzzFile("app/Services/DUATS/Graphics/abb.txt", reinterpret_cast<const unsigned char*>(products.data()),
                      products.size());
        const std::string charts = "sfc00\\1\\Surface analysis\nxnxreg00\\2\\Radar loop\n";
        WriteFuzzFile("app/Services/DUATS/Graphics/MapsW.txt", reinterpret_cast<const unsigned char*>(charts.data()),
                      charts.size());
        CDuatsRequestKinds::RegisterStoredKinds();
        return true;
    }();
    (void)ready;
    WriteFuzzFile("route.dts", data, size);
    CEntireRouteList trip(profile, nullptr);
    CPendingList pending;
    CDuatsRoute route(&trip, &pending);
    SDuatsRequestFolders folders;
    folders.applicationFolder = folder + "/app/";
    folders.dataFolder = folder + "/";
    folders.prefs = &prefs;
    folders.profile = &profile;
    if (route.Load(folder + "/route.dts", folders) == CDuatsRoute::ELoad::Read) {
        volatile size_t sum = route.GetXmlText().size();
        for (int i = 0; i < pending.GetSize(); ++i) {
            CDUATSBase* request = pending.GetRequest(i);
            sum = sum + request->GetRefusal().size();
            // A chart request's line moves its cursor; its script is what a session sends.
            if (!request->IsGraphicsRequest())
                sum = sum + request->GetCommandLine().size();
        }
    }
    return 0;
}
