/*
 * Builds the preferred-route request from an aircraft id and two identifiers. The constructor
 * takes the id from the trip and leaves both identifiers for the caller to set, and GetCommandLine
 * joins them into a single field. One order list serves both stored forms.
 */
#include "DPreferredRoute.h"

#include "DuatsCommandLine.h"
#include "DuatsTripSource.h"

namespace {

// The stored form spells the departure so.
constexpr const char* kPreferredRouteOrder[] = {"AircraftID", "Deptarture", "Destination"};

} // namespace

CDPreferredRoute::CDPreferredRoute(const CEntireRouteList* trip)
{
    m_fields.AddText("AircraftID", CDuatsTripSource(trip).Registration());
    m_fields.AddText("Deptarture");
    m_fields.AddText("Destination");
}

std::string& CDPreferredRoute::GetCommandLine()
{
    // The identifiers go out with nothing between them: BOS and JFK become the one field BOSJFK,
    // which can be split again only because each has three letters.
    m_strCommandText = CDuatsCommandLine("DECS")
                           .Field(m_fields.Text("AircraftID"))
                           .Field(m_fields.Text("Deptarture") + m_fields.Text("Destination"))
                           .Text();
    return m_strCommandText;
}

CDuatsFields::Order CDPreferredRoute::BinaryOrder() const
{
    return kPreferredRouteOrder;
}

CDuatsFields::Order CDPreferredRoute::XmlOrder() const
{
    return kPreferredRouteOrder;
}
