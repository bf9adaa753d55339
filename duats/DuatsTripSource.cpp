/*
 * Gives the values of a trip's first leg and its aircraft as text for filling in a request. The
 * constructor picks up both pointers once, and each getter tests the one it needs, so a missing
 * trip, leg or aircraft gives empty text. The pointers are borrowed: the trip must outlive this
 * object and keep that leg and aircraft. The pilot functions are static and need no trip.
 */
#include "DuatsTripSource.h"

#include "Aircraft.h"
#include "EntireRouteList.h"
#include "Pilot.h"
#include "RouteList.h"

#include <initializer_list>

namespace {

// The texts that are not empty, in order, with the separator between them.
std::string JoinPresent(std::initializer_list<std::string> parts, const char* separator)
{
    std::string joined;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        // The separator goes in only when something stands before it, so a missing first part
        // leaves no leading comma.
        if (!joined.empty())
            joined += separator;
        joined += part;
    }
    return joined;
}

} // namespace

CDuatsTripSource::CDuatsTripSource(const CEntireRouteList* trip)
{
    if (!trip)
        return;
    if (trip->GetSize() > 0)
        m_pLeg = static_cast<const CRouteList*>(trip->GetAt(0));
    m_pAircraft = trip->GetAircraft();
}

std::string CDuatsTripSource::Registration() const
{
    return m_pAircraft ? m_pAircraft->GetRegistration() : "";
}

std::string CDuatsTripSource::DepartTime() const
{
    return m_pLeg ? m_pLeg->GetDepartTime() : "";
}

std::string CDuatsTripSource::AltitudeHundreds() const
{
    // Whole-number division drops the rest: 8550 feet gives "85".
    return m_pLeg ? std::to_string(m_pLeg->GetAltitude() / 100) : "";
}

std::string CDuatsTripSource::TimeEnroute() const
{
    return m_pLeg ? m_pLeg->FormatTimeEnroute() : "";
}

std::string CDuatsTripSource::DepartureIdent() const
{
    return m_pLeg ? m_pLeg->GetDepartureIdent() : "";
}

std::string CDuatsTripSource::DeparturePlanIdent() const
{
    return m_pLeg ? m_pLeg->GetDeparturePlanIdent() : "";
}

std::string CDuatsTripSource::DestinationPlanIdent() const
{
    return m_pLeg ? m_pLeg->GetDestinationPlanIdent() : "";
}

std::string CDuatsTripSource::RouteOfFlight() const
{
    return m_pLeg ? m_pLeg->FormatRouteString() : "";
}

std::string CDuatsTripSource::Alternate() const
{
    return m_pLeg ? m_pLeg->GetAlternate() : "";
}

// The inner join makes the part before the zip and the outer one adds the zip. With street S, city
// C, state T and zip Z the result is "S, C, T Z"; without the state the zip follows a comma, "S,
// C, Z".
std::string CDuatsTripSource::PilotAddress(const CPilot& pilot)
{
    // "street, city, state zip", leaving out the parts the record lacks
    // together with their separators.
    return JoinPresent({JoinPresent({pilot.GetStreet(), pilot.GetCity(), pilot.GetState()}, ", "), pilot.GetZip()},
                       pilot.GetState().empty() ? ", " : " ");
}

std::string CDuatsTripSource::PilotName(const CPilot& pilot)
{
    return JoinPresent({pilot.GetFirstName(), pilot.GetLastName()}, " ");
}
