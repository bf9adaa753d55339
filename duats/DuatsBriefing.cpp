/*
 * Builds the common part of a weather briefing request: it seeds fields from the profile and the
 * trip, renders them as pieces of the host's command line, and stores what follows the fields. A
 * kind first adds its fields, since setting or reading one that was not added throws; the trip
 * then overwrites them, and Header and AppendRoute read them back. The binary and XML tails both
 * hold the optional product list and then the time zone, so reader and writer must keep the same
 * sequence.
 */
#include "DuatsBriefing.h"

#include "DuatsSettingsSection.h"
#include "DuatsTripSource.h"
#include "RegistryProfile.h"
#include "SelectedWeatherList.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <cstring>

namespace {

constexpr char kSelectedElement[] = "Selected";

struct SProfileKey {
    const char* element;
    const char* key;
};

// The profile keys that differ from their element's name.
constexpr SProfileKey kKeys[] = {{"NoFDC", "NOFDC"}};

// Looks the element up in kKeys and falls back to the element name itself: "NoFDC" gives "NOFDC",
// while an element not listed there is its own key. Reading and saving a flag both go through
// here, so they meet at the same profile entry.
const char* ProfileKey(const char* element)
{
    for (const SProfileKey& key : kKeys) {
        if (std::strcmp(key.element, element) == 0)
            return key.key;
    }
    return element;
}

} // namespace

CDuatsBriefing::CDuatsBriefing(const CDuatsPrefs& prefs, CRegistryProfile* profile,
                               const std::string* productsFolder)
    : m_pProfile(profile), m_timeZone(prefs)
{
    // A null folder leaves m_pProducts null, and each tail method then skips the product list.
    if (productsFolder) {
        m_pProducts = std::make_unique<CSelectedWeatherList>();
        m_pProducts->LoadProducts(*productsFolder, profile);
    }
}

// Defined here because the header only forward-declares CSelectedWeatherList, and unique_ptr needs
// the complete type to delete it.
CDuatsBriefing::~CDuatsBriefing() = default;

void CDuatsBriefing::AddProfileNumber(const char* element, int byDefault)
{
    const char* key = ProfileKey(element);
    m_fields.AddNumber(element, m_pProfile ? m_pProfile->GetProfileInt(kSettingsSection, key, byDefault) : byDefault);
}

void CDuatsBriefing::SetFlag(const char* element, int value, bool save)
{
    m_fields.SetNumber(element, value);
    if (save && m_pProfile)
        m_pProfile->WriteProfileInt(kSettingsSection, ProfileKey(element), value);
}

void CDuatsBriefing::TakeFromTrip(const CDuatsTripSource& trip, bool withLegTimes)
{
    // Without a leg the fields keep what they held. Altitude and ETE are touched only with
    // withLegTimes, so a kind without those fields must pass false or SetText throws.
    if (trip.GetLeg()) {
        m_fields.SetText("DepartTime", trip.DepartTime());
        if (withLegTimes) {
            m_fields.SetText("Altitude", trip.AltitudeHundreds());
            m_fields.SetText("ETE", trip.TimeEnroute());
        }
    }
    if (trip.GetAircraft())
        m_fields.SetText("AircraftID", trip.Registration());
}

void CDuatsBriefing::AddRouteFields()
{
    for (const char* text : {"Departure", "Destinaion", "RouteOfFlight", "Alternate"})
        m_fields.AddText(text);
    m_fields.AddText("WeatherCorridorWidth", "50");
}

void CDuatsBriefing::TakeRouteFromTrip(const CDuatsTripSource& trip)
{
    if (!trip.GetLeg())
        return;
    m_fields.SetText("Departure", trip.DeparturePlanIdent());
    m_fields.SetText("Destinaion", trip.DestinationPlanIdent());
    m_fields.SetText("RouteOfFlight", trip.RouteOfFlight());
    m_fields.SetText("Alternate", trip.Alternate());
}

void CDuatsBriefing::AppendRoute(CDuatsCommandLine& line) const
{
    // The host tells fields apart by position, so this order is fixed and an empty text still adds
    // its backslash: an empty Alternate leaves two backslashes in a row.
    for (const char* text : {"AircraftID", "DepartTime", "Departure", "Destinaion", "Alternate", "Altitude",
                             "RouteOfFlight", "ETE", "WeatherCorridorWidth"})
        line.Field(m_fields.Text(text));
}

CDuatsCommandLine CDuatsBriefing::Header(const std::string& faaCode, const std::string& plainCode) const
{
    // BriefingType picks the code: 0 gives "#" and the FAA code alone, 1 the plain code with N,
    // and 2 the plain code with Y; the last two also carry the zone letter.
    const int type = m_fields.Number("BriefingType");
    if (type < 1)
        return CDuatsCommandLine(faaCode);
    CDuatsCommandLine line(plainCode);
    line.Field(type == 1 ? "N" : "Y").Field(m_timeZone.GetZoneLetter());
    return line;
}

bool CDuatsBriefing::ReadBinaryTail(CFile& file)
{
    // Whether a product list is expected depends on this object, not on the file, so the request
    // must be built with the same choice of products as the one that was written.
    return (!m_pProducts || m_pProducts->ReadBinary(file)) && m_timeZone.ReadBinary(file);
}

void CDuatsBriefing::WriteBinaryTail(CFile& file) const
{
    if (m_pProducts)
        m_pProducts->WriteBinary(file);
    m_timeZone.WriteBinary(file);
}

void CDuatsBriefing::ReadXmlTail(CXercesXMLParser& parser, CMarkupNode* node)
{
    if (m_pProducts)
        m_pProducts->ReadXml(parser, parser.FindChildNode(kSelectedElement, node));
    m_timeZone.ReadXml(parser, node);
}

void CDuatsBriefing::WriteXmlTail(CXMLOutFile& writer, CMarkupNode* node) const
{
    if (m_pProducts)
        m_pProducts->WriteXml(writer, writer.AddChildElem(kSelectedElement, node));
    m_timeZone.WriteXml(writer, node);
}
