/*
 * Builds a list of briefing requests, one for each group in the state table. Each request is made
 * from the pilot's preferences and trip, then has its products, flags, times and altitude
 * overwritten with fixed import values. The aircraft's registration is instead read back from the
 * request and put into a form the host takes.
 */
#include "WeatherImportRequests.h"

#include "CoreList.h"
#include "DAbState.h"
#include "DuatsPlanChecks.h"
#include "SelectedWeatherList.h"

#include <memory>

namespace {

struct SStates {
    const char* states;
    const char* collectives;
};

constexpr SStates kStates[] = {
    {"AL AR CA", "CNTCAL NOCAL SOCAL"}, {"CO CT DC DE FL", ""}, {"AK AZ GA", ""},        {"HI IA ID IL IN", ""},
    {"KS KY LA MA MD", ""},             {"ME MI MN MO MS", ""}, {"MT NC ND NE NH", ""}, {"NJ NM NV NY OH", ""},
    {"OK OR PA RI SC", ""},             {"SD TN TX", "NOTX SOTX WTX"}, {"UT VA", ""},   {"VT WA WI WV WY", ""}};

} // namespace

std::string ImportAircraftId(const std::string& registration)
{
    // A registration that passes is sent as typed; "A123" fails and becomes "NA123", and an empty
    // one becomes "N".
    return CDuatsPlanChecks::IsRegistration(registration) ? registration
                                                           : "N" + CDuatsPlanChecks::UpperCase(registration);
}

CCoreList* MakeWeatherImportRequests(const std::string& applicationFolder, const CDuatsPrefs& prefs,
                                     CRegistryProfile* profile, const CEntireRouteList* trip)
{
    auto requests = std::make_unique<CCoreList>();
    try {
        for (const SStates& states : kStates) {
            auto request = std::make_unique<CDAbState>(applicationFolder, prefs, profile, trip);
            // The selection is emptied first, so products already ticked in the new request do not
            // join the two picked below.
            request->GetProducts()->ClearSelection(false);
            request->GetProducts()->SelectCode("FD", false);
            request->GetProducts()->SelectCode("METAR", false);
            request->SetFlag("BriefingType", 0, false);
            request->SetFlag("FDCNotams", 0, false);
            CDuatsFields& fields = request->Fields();
            fields.SetText("State", states.states);
            fields.SetText("Collectives", states.collectives);
            fields.SetText("DepartTime", "+60");
            fields.SetText("Altitude", "200");
            fields.SetText("ETE", "1800");
            fields.SetText("AircraftID", ImportAircraftId(fields.Text("AircraftID")));
            requests->Add(request.release());
        }
    } catch (...) {
        // Requests already added were released to the list, so they are deleted here before the
        // exception goes on.
        requests->DeleteAll();
        throw;
    }
    return requests.release();
}
