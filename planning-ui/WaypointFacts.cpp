/*
 * Builds the label and value rows that describe a waypoint, its title, and the address of an
 * airport's page. The CWaypointFacts constructor adds the position and airport rows first, then
 * appends what CommFacts finds for the point's type. Navaids, fixes and runways are looked up by
 * position, airport frequencies by identifier. The source lists may be null: a missing list or
 * record leaves its rows out or falls back to what the point itself holds.
 */
#include "WaypointFacts.h"

#include "AirportList.h"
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
    // Handed to FormatFrequencies to choose which of the airport's frequencies the row gathers.
    int kind;
} kFrequencyRows[] = {{"ATIS", 1}, {"Tower", 4}, {"App", 0},     {"Dep", 7},
                      {"CTAF", 10}, {"Unicom", 11}, {"ASOS", 29}};

// The first match wins, so flags 0x03 answer High. Null, when none of the three bits is set, makes
// CommFacts leave the row out.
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

// Tested from the lowest bit up, so 0x30 answers TACAN. Without a match the text is empty, and
// CommFacts still lists the row.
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

int AirportLongestRunway(const CWaypoint& point, const CAirportList* airports)
{
    // The point's own figure wins; the list is asked only when that is 0.
    if (point.GetLongestRunway() != 0 || !airports)
        return point.GetLongestRunway();
    const int record = airports->FindRecordAt(point.GetPosition());
    // The airport found at the position must also bear the point's identifier in one of its two
    // forms, or another field's runway could be shown. The figure returned here is 0, which
    // RunwayLengthText turns into "Unknown".
    if (record == CNavInfoData::kNoRecord ||
        (airports->GetIdent(record) != point.GetIdent() && airports->GetLocationIdent(record) != point.GetIdent()))
        return point.GetLongestRunway();
    return airports->GetLongestRunway(record);
}

std::string RunwayLengthText(int lengthFt, const std::string& unit)
{
    // The unit is appended as it stands and brings its own blank: 5000 with " ft" reads "5000 ft".
    return lengthFt > 0 ? std::to_string(lengthFt) + unit : "Unknown";
}

CWaypointFacts::CWaypointFacts(const CWaypoint& point, const SWaypointFactSources& sources)
    : m_strTitle(point.GetName())
{
    const CChartPoint& position = point.GetPosition();
    m_rows.push_back({"Position", position.FormatLatitude(2) + " " + position.FormatLongitude(2)});
    if (point.GetType() == CWaypoint::kAirport) {
        if (point.GetElevation() != 0)
            m_rows.push_back({"Elevation", std::to_string(point.GetElevation())});
        m_rows.push_back({"Longest Runway", RunwayLengthText(AirportLongestRunway(point, sources.airports))});
    }
    // A fix without a name takes as its title the identifier on record at its position.
    if (point.GetType() == CWaypoint::kFix && m_strTitle.empty() && sources.fixes) {
        const int record = sources.fixes->FindRecordAt(position);
        if (record != CNavInfoData::kNoRecord)
            m_strTitle = sources.fixes->GetIdent(record);
    }
    // The returned vector lives until the loop ends, so its rows can be moved out instead of
    // copied.
    for (SWaypointFact& fact : CommFacts(point, sources))
        m_rows.push_back(std::move(fact));
}

std::vector<SWaypointFact> CommFacts(const CWaypoint& point, const SWaypointFactSources& sources)
{
    std::vector<SWaypointFact> rows;
    switch (point.GetType()) {
    case CWaypoint::kAirport:
        if (!sources.comms)
            break;
        for (const auto& row : kFrequencyRows) {
            std::string frequencies = sources.comms->FormatFrequencies(point.GetIdent(), row.kind);
            if (!frequencies.empty())
                rows.push_back({row.label, std::move(frequencies)});
        }
        break;
    case CWaypoint::kVOR: {
        // Only the VOR at the point speaks for it, never another one.
        const CVORList* vors = sources.vors;
        const int record = vors ? vors->FindRecordAt(point.GetPosition()) : CNavInfoData::kNoRecord;
        if (record == CNavInfoData::kNoRecord)
            break;
        const int classFlags = vors->GetClassFlags(record);
        if (const char* altitudeType = AltitudeType(classFlags))
            rows.push_back({"Altitude Type", altitudeType});
        rows.push_back({"Navaid Type", NavaidType(classFlags)});
        rows.push_back({"Frequency", ValueText("%.2f", vors->GetFrequency(record))});
        break;
    }
    case CWaypoint::kNDB: {
        const CNDBList* ndbs = sources.ndbs;
        const int record = ndbs ? ndbs->FindRecordAt(point.GetPosition()) : CNavInfoData::kNoRecord;
        if (record != CNavInfoData::kNoRecord)
            rows.push_back({"Frequency", ValueText("%.2f", ndbs->GetFrequency(record))});
        break;
    }
    default:
        break;
    }
    return rows;
}

// Percent-encodes each byte that is not a letter, digit or one of - _ . ~ so that the identifier
// cannot end or split the query: "A B" becomes "A%20B".
std::string AirportInfoPageAddress(const std::string& serverBase, const std::string& ident)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Read as unsigned, since a negative char would make the shift below index before the start of
    // kHex.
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
