#include "WaypointFacts.h"

#include "ChartPoint.h"
#include "CommList.h"
#include "NDBList.h"
#include "VORList.h"
#include "ValueText.h"
#include "WPTList.h"
#include "Waypoint.h"


namespace {

// The frequency rows of an airport, in the order the page lists them.
constexpr struct {
    const char* label;
    int kind;
} kFrequencyRows[] = {{"ATIS", 1}, {"Tower", 4}, {"App", 0},     {"Dep", 7},
                      {"CTAF", 10}, {"Unicom", 11}, {"ASOS", 29}};

const char* AltitudeType(int classFlags)
{
    if (classFlags & 0x08)
        return "Terminal";
    if (classFlags & 0x01)
        return "High";
    if (classFlags & 0x02)
        return "Low";
    return nullptr;
}

const char* NavaidType(int classFlags)
{
    if (classFlags & 0x10)
        return "TACAN";
    if (classFlags & 0x20)
        return "VOR";
    if (classFlags & 0x40)
        return "VOR/DME";
    if (classFlags & 0x80)
        return "VORTAC";
    return "";
}

} // namespace

CWaypointFacts::CWaypointFacts(const CWaypoint& point, const SWaypointFactSources& sources)
    : m_strTitle(point.GetName())
{
    const CChartPoint& position = point.GetPosition();
    Add("Position", position.FormatLatitude(2) + " " + position.FormatLongitude(2));
    switch (point.GetType()) {
    case CWaypoint::kAirport:
        AddAirportFacts(point, sources.comms);
        break;
    case CWaypoint::kVOR:
        AddVorFacts(point, sources.vors);
        break;
    case CWaypoint::kNDB:
        AddNdbFacts(point, sources.ndbs);
        break;
    case CWaypoint::kFix:
        if (m_strTitle.empty() && sources.fixes) {
            const int record = sources.fixes->FindRecordAt(position);
            if (record != CNavInfoData::kNoRecord)
                m_strTitle = sources.fixes->GetIdent(record);
        }
        break;
    default:
        break;
    }
}

void CWaypointFacts::Add(const char* label, std::string value)
{
    m_rows.push_back({label, std::move(value)});
}

void CWaypointFacts::AddAirportFacts(const CWaypoint& airport, const CCommList* comms)
{
    if (airport.GetElevation() != 0)
        Add("Elevation", std::to_string(airport.GetElevation()));
    Add("Longest Runway", std::to_string(airport.GetLongestRunway()));
    if (!comms)
        return;
    for (const auto& row : kFrequencyRows) {
        std::string frequencies = comms->FormatFrequencies(airport.GetIdent(), row.kind);
        if (!frequencies.empty())
            Add(row.label, std::move(frequencies));
    }
}

void CWaypointFacts::AddVorFacts(const CWaypoint& vor, const CVORList* vors)
{
    const int record = vors ? vors->FindRecordAt(vor.GetPosition()) : CNavInfoData::kNoRecord;
    if (record == CNavInfoData::kNoRecord)
        return;
    const int classFlags = vors->GetClassFlags(record);
    if (const char* altitudeType = AltitudeType(classFlags))
        Add("Altitude Type", altitudeType);
    Add("Navaid Type", NavaidType(classFlags));
    Add("Frequency", ValueText("%.2f", vors->GetFrequency(record)));
}

void CWaypointFacts::AddNdbFacts(const CWaypoint& ndb, const CNDBList* ndbs)
{
    const int record = ndbs ? ndbs->FindRecordAt(ndb.GetPosition()) : CNavInfoData::kNoRecord;
    if (record != CNavInfoData::kNoRecord)
        Add("Frequency", ValueText("%.2f", ndbs->GetFrequency(record)));
}

std::string AirportInfoPageAddress(const std::string& serverBase, const std::string& ident)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : ident) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return serverBase + "aptinfo.php?aptident=" + encoded + "&raw=0";
}
