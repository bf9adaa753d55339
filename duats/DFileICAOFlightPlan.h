#pragma once
// Files a flight plan in the ICAO layout, with its emergency and survival
// equipment. Equipment a stored plan does not mention reads as absent, and
// flight rules it lacks as unchosen, which refuses the plan.

#include "DuatsPlanRequest.h"

class CEntireRouteList;
class CPilot;

class CDFileICAOFlightPlan : public CDuatsPlanRequest {
public:
    static constexpr int kUnset = -1;
    static constexpr int kGeneralAviation = 2;

    // Without a trip or pilot those fields stay empty.
    explicit CDFileICAOFlightPlan(const CEntireRouteList* trip = nullptr, const CPilot* pilot = nullptr);

    std::string GetName() const override { return "File ICAO Flight Plan"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 18; }
    std::string GetRefusal() const override;

    // "S", "N", "G", "M" or "X" for the ICAO type of flight; empty for others.
    static std::string TypeOfFlightLetter(int type);
    // The fields both ICAO layouts take from the trip and the pilot.
    static void TakeFromTrip(CDuatsFields& fields, const CEntireRouteList* trip, const CPilot* pilot);
    // The checks both ICAO layouts share, from the airspeed on.
    static std::string CheckTimesAndPoints(const CDuatsFields& fields);

protected:
    CDuatsFields::Order BinaryOrder() const override;
    CDuatsFields::Order XmlOrder() const override;
    std::string ConfirmingAnswer() const override { return "F"; }
};
