#pragma once
// The values a new DUATS request takes from the trip: its first leg and its
// aircraft, each empty when the trip has none.

#include <string>

class CAircraft;
class CEntireRouteList;
class CPilot;
class CRouteList;

class CDuatsTripSource {
public:
    // The trip may be null.
    explicit CDuatsTripSource(const CEntireRouteList* trip);

    const CRouteList* GetLeg() const { return m_pLeg; }
    const CAircraft* GetAircraft() const { return m_pAircraft; }

    std::string Registration() const;
    std::string DepartTime() const;
    // The cruise altitude in hundreds of feet, truncated ("%d").
    std::string AltitudeHundreds() const;
    std::string TimeEnroute() const;
    std::string DepartureIdent() const;
    std::string DeparturePlanIdent() const;
    std::string DestinationPlanIdent() const;
    std::string RouteOfFlight() const;
    std::string Alternate() const;

    // "street, city, state zip".
    static std::string PilotAddress(const CPilot& pilot);
    static std::string PilotName(const CPilot& pilot);

private:
    const CRouteList* m_pLeg = nullptr;
    const CAircraft* m_pAircraft = nullptr;
};
