#include "DuatsRequestKinds.h"

#include "DAbLocation.h"
#include "DAbRadius.h"
#include "DAbRoute.h"
#include "DAbState.h"
#include "DCancelPlan.h"
#include "DClosePlan.h"
#include "DFileDomICAOFlightPlan.h"
#include "DFileFlightPlan.h"
#include "DFileICAOFlightPlan.h"
#include "DFlightPlanner.h"
#include "DOutlookArea.h"
#include "DOutlookRoute.h"
#include "DPreferredRoute.h"
#include "DStandardArea.h"
#include "DStandardRoute.h"
#include "DWeatherGraphics.h"
#include "DuatsPrefs.h"
#include "EncodeDecode.h"

#include <map>

namespace {

std::map<int, CDuatsRequestKinds::Maker>& Makers()
{
    static std::map<int, CDuatsRequestKinds::Maker> makers;
    return makers;
}

} // namespace

void CDuatsRequestKinds::Register(int typeId, Maker maker)
{
    Makers()[typeId] = std::move(maker);
}

void CDuatsRequestKinds::Unregister(int typeId)
{
    Makers().erase(typeId);
}

CDUATSBase* CDuatsRequestKinds::Create(int typeId, const SDuatsRequestFolders& folders)
{
    auto maker = Makers().find(typeId);
    if (maker == Makers().end())
        maker = Makers().find(kAnyOtherKind);
    return maker == Makers().end() ? nullptr : maker->second(typeId, folders);
}

void CDuatsRequestKinds::RegisterStoredKinds()
{
    using F = const SDuatsRequestFolders&;
    static const CDuatsPrefs kDefaultPrefs;
    const auto prefs = [](F folders) -> const CDuatsPrefs& { return folders.prefs ? *folders.prefs : kDefaultPrefs; };
    Register(1, [](int, F) { return new CEncodeDecode; });
    Register(2, [](int, F) { return new CDPreferredRoute; });
    Register(3, [](int, F f) { return new CDFlightPlanner(f.profile, f.aircraftList); });
    Register(4, [=](int, F f) { return new CDStandardRoute(prefs(f), f.profile); });
    Register(5, [=](int, F f) { return new CDStandardArea(prefs(f), f.profile); });
    Register(6, [=](int, F f) { return new CDOutlookRoute(prefs(f), f.profile); });
    Register(7, [=](int, F f) { return new CDOutlookArea(prefs(f), f.profile); });
    Register(8, [=](int, F f) { return new CDAbLocation(f.applicationFolder, prefs(f), f.profile); });
    Register(9, [=](int, F f) { return new CDAbState(f.applicationFolder, prefs(f), f.profile); });
    Register(10, [=](int, F f) { return new CDAbRoute(f.applicationFolder, prefs(f), f.profile); });
    Register(11, [=](int, F f) { return new CDAbRadius(f.applicationFolder, prefs(f), f.profile); });
    Register(17, [](int, F) { return new CDFileFlightPlan; });
    Register(18, [](int, F) { return new CDFileICAOFlightPlan; });
    Register(19, [](int, F) { return new CDCancelPlan; });
    Register(20, [](int, F) { return new CDClosePlan; });
    const auto graphics = [](int typeId, F f) -> CDUATSBase* {
        auto* request = new CDWeatherGraphics(f.applicationFolder, f.dataFolder);
        request->SetGraphicType(typeId);
        return request;
    };
    // The binary form gives 21 to a chart region, the XML form to a plan.
    Register(21, [=](int typeId, F f) -> CDUATSBase* {
        return f.binaryForm ? graphics(typeId, f) : new CDFileDomICAOFlightPlan;
    });
    Register(kAnyOtherKind, graphics);
}
