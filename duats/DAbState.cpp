/*
 * Builds the command line for weather by state. The constructor leaves out the advisory fields, so
 * FDCNotams is the one flag sent, and the state text decides whether GetCommandLine adds the
 * collectives.
 */
#include "DAbState.h"

#include "DuatsTripSource.h"

namespace {

constexpr const char* kAbStateBinaryOrder[] = {"DepartTime", "Altitude", "ETE", "AircraftID", "State", "Collectives",
                                               "BriefingType", "FDCNotams"};

// The states whose collectives the host knows.
bool HasCollectives(const std::string& states)
{
    // A case-sensitive search anywhere in the text: "WA CA" matches through "CA", while "WA OR"
    // and an empty text do not.
    for (const char* state : {"CA", "TX", "AK", "CN"}) {
        if (states.find(state) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

CDAbState::CDAbState(const std::string& applicationFolder, const CDuatsPrefs& prefs, CRegistryProfile* profile,
                     const CEntireRouteList* trip)
    : CDAbBriefing(applicationFolder, prefs, profile, false)
{
    m_fields.AddText("State");
    m_fields.AddText("Collectives");
    TakeFromTrip(CDuatsTripSource(trip), true);
}

std::string& CDAbState::GetCommandLine()
{
    CDuatsCommandLine line = Header("WSCS", "PSCS");
    line.Field(m_fields.Text("AircraftID")).Field(SelectedProducts()).Field(m_fields.Text("State"));
    // For other states the field is omitted, not sent empty, so Altitude directly follows State.
    // Both field orders still list Collectives either way.
    if (HasCollectives(m_fields.Text("State")))
        line.Field(m_fields.Text("Collectives"));
    line.Field(m_fields.Text("Altitude"))
        .Field(m_fields.Text("DepartTime"))
        .Field(m_fields.Text("ETE"))
        .Flag(m_fields.Number("FDCNotams"));
    m_strCommandText = line.Text();
    return m_strCommandText;
}

CDuatsFields::Order CDAbState::BinaryOrder() const
{
    return kAbStateBinaryOrder;
}

CDuatsFields::Order CDAbState::XmlOrder() const
{
    return kAbStateBinaryOrder;
}
