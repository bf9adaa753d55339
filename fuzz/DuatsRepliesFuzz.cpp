// The host's text as the requests that read it take it: the registration
// scrapes the new access code from it, the online planner finds its menu
// item, and a flight plan reads the host's answer for a refusal.

#include "Aircraft.h"
#include "DFileFlightPlan.h"
#include "DFlightPlanner.h"
#include "FirstTimeLogon.h"
#include "ProcessList.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string capture(reinterpret_cast<const char*>(data), size);
    volatile size_t sum = CFirstTimeLogon::ReadAccessCode(capture).size();

    CFirstTimeLogon logon(nullptr, nullptr, nullptr);
    CProcessList* steps = logon.BuildScript();
    logon.HandleReply(capture.c_str(), static_cast<int>(capture.size()));
    logon.HandleReply(capture.c_str(), static_cast<int>(capture.size()));
    SafeDeleteList(steps);

    static const CAircraft aircraft;
    CDFlightPlanner planner(nullptr, nullptr);
    planner.SetAircraft(&aircraft);
    steps = planner.BuildScript();
    planner.HandleReply(capture.c_str(), static_cast<int>(capture.size()));
    SafeDeleteList(steps);

    CDFileFlightPlan plan;
    steps = plan.BuildScript();
    plan.HandleReply(capture.c_str(), static_cast<int>(size / 2));
    sum = sum + plan.GetHostRefusal(capture).size();
    SafeDeleteList(steps);
    return 0;
}
