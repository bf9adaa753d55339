#include "StationAirport.h"

#include "AirportList.h"
#include "CoreList.h"
#include "Waypoint.h"

#include <memory>

CWaypoint* FindStationAirport(const CAirportList& airports, const std::string& key, const std::string& station)
{
    std::unique_ptr<CCoreList> found(airports.FindAllExact(key));
    CWaypoint* chosen = nullptr;
    for (int i = 0; found && i < found->GetSize(); ++i) {
        auto* airport = static_cast<CWaypoint*>(found->GetAt(i));
        const bool named = airport->GetIdent() == key || airport->GetIcao() == key || airport->GetAtaIdent() == key;
        const bool otherCode = !airport->GetIcao().empty() && airport->GetIcao() != station;
        if (!chosen && named && !otherCode)
            chosen = airport;
        else
            delete airport;
    }
    if (found)
        found->RemoveAll();
    return chosen;
}
