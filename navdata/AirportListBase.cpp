/*
 * Turns the fixed-size records of an airport file into waypoints and answers searches by area,
 * nearness and ident. A derived list passes its file's layout to the constructor and then loads
 * the data; the searches yield record numbers, which BuildWaypoint makes into new waypoints. An
 * ident that is not found is tried once more with its leading K added or removed, in the
 * application's main airport list. The validity texts are computed from the data's cycle number
 * alone.
 */
#include "AirportListBase.h"

#include "AirportList.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "NavListGlobals.h"
#include "Waypoint.h"

#include <ctime>
#include <utility>

namespace {

// The first data cycle took effect on 13 May 2004, 01:00 local time; each
// cycle lasts 28 days and its data are shown as valid for two cycles.
constexpr std::time_t kCycleSeconds = 28 * 86400;
constexpr std::time_t kValidSeconds = 56 * 86400;

// The start of the cycle, local time; cycles before the first count as it.
std::time_t CycleStart(std::int32_t cycle)
{
    std::tm first{};
    first.tm_year = 2004 - 1900;
    first.tm_mon = 4;
    first.tm_mday = 13;
    first.tm_hour = 1;
    first.tm_isdst = -1;
    // Cycle 2 starts 28 days after the first, cycle 3 after 56. The steps are whole days in
    // seconds, so a change of summer time moves the local hour; starting at 01:00, a shift of one
    // hour back still falls on the same date.
    return std::mktime(&first) + (cycle > 1 ? std::time_t(cycle - 1) * kCycleSeconds : 0);
}

std::string FormatLocal(std::time_t time, const char* format)
{
    std::tm local{};
    char text[64];
    // An empty text stands for a time that cannot be converted or does not fit the buffer.
    if (!localtime_r(&time, &local) || std::strftime(text, sizeof text, format, &local) == 0)
        return {};
    return text;
}

} // namespace

CAirportListBase::CAirportListBase(std::int32_t fileId, const char* fileName, int recordBytes, int numbersOffset)
    : CNavInfoData([&] {
        SNavRecordLayout layout;
        layout.fileId = fileId;
        layout.fileName = fileName;
        layout.recordBytes = recordBytes;
        layout.latitudeOffset = numbersOffset;
        layout.longitudeOffset = numbersOffset + 4;
        layout.nameOffsets = {kIcaoField, kLocationField, kNameField, kFourthField};
        layout.boxInMicroDegrees = true;
        return layout;
    }())
    , m_nNumbers(numbersOffset)
{
}

std::string CAirportListBase::GetIdent(int record) const
{
    // An ICAO field of -1 marks an airport without such an ident; it then goes by its location
    // ident. BuildWaypoint uses the same rule.
    return GetRecordInt(record, kIcaoField) == -1 ? GetLocationIdent(record) : GetIcaoIdent(record);
}

CChartPoint CAirportListBase::GetPosition(int record) const
{
    return GetRecordPosition(record);
}

CWaypoint* CAirportListBase::BuildWaypoint(int record) const
{
    // FindNearest relies on this check: a search without a hit ends here as null.
    if (!IsRecord(record))
        return nullptr;
    // The texts are copied once each, from the record's own copy of them.
    const CRecordTexts::Views texts = GetRecordNameViews(record);
    const std::string_view icao = texts[kIcaoText];
    const std::string_view location = texts[kLocationText];
    auto* waypoint = new CWaypoint(GetRecordInt(record, kIcaoField) == -1 ? location : icao, texts[kNameText],
                                   GetPosition(record), CWaypoint::kAirport, GetMagVar(record), GetAirportType(record),
                                   -1);
    waypoint->SetIcao(icao);
    waypoint->SetAtaIdent(location);
    waypoint->SetThirdName(texts[kFourthText]);
    waypoint->SetElevation(GetElevation(record));
    waypoint->SetLongestRunway(GetLongestRunway(record));
    return waypoint;
}

void CAirportListBase::AddInRect(const CChartRect& box, CCoreList& list) const
{
    AddWaypointsInRect(box, list);
}

int CAirportListBase::GetNearestMagVar(const CChartPoint& point) const
{
    const int record = FindNearestRecord(point, {0.5, 1, 2, 4});
    // With no airport found the result is 0, which a caller cannot tell from a true variation of
    // zero.
    return IsRecord(record) ? GetMagVar(record) : 0;
}

CWaypoint* CAirportListBase::FindNearest(const CChartPoint& point) const
{
    return BuildWaypoint(FindNearestRecord(point, {0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5}));
}

// "DEN" gives "KDEN" and "KDEN" gives "DEN". Any character outside A to Z, a four-letter ident
// without the K, or another length gives an empty text, meaning no second try.
std::string CAirportListBase::GetAlternateIdent(const std::string& text)
{
    for (char c : text)
        if (c < 'A' || c > 'Z')
            return {};
    if (text.size() == 3)
        return "K" + text;
    if (text.size() == 4 && text[0] == 'K')
        return text.substr(1);
    return {};
}

// Null means the text was shorter than three characters and nothing was searched. Otherwise the
// caller gets a list, possibly empty, and an empty one is also reported through the sink if there
// is one.
CCoreList* CAirportListBase::LookupIdent(const std::string& text, const MessageSink& tell) const
{
    const std::string upper = CDataNames::ToUpper(text);
    if (upper.size() < 3)
        return nullptr;
    CCoreList* found = FindAllByName(upper);
    if (found->GetSize() == 0) {
        const std::string alternate = GetAlternateIdent(upper);
        if (!alternate.empty()) {
            SafeDeleteList(found);
            // The shared pointer is read once, so the test and the search use the same list.
            // Without a main list an empty one stands in.
            const CAirportList* airports = theAirportList.load();
            found = airports ? airports->FindAllByName(alternate) : new CCoreList;
        }
    }
    if (found->GetSize() == 0 && tell)
        tell(kNoWaypointFound);
    return found;
}

std::string CAirportListBase::GetEffectiveText() const
{
    const std::time_t start = CycleStart(GetCycle());
    // Cycle 1 reads 05/13/04 to 07/08/04, which is 56 days.
    return "Effective " + FormatLocal(start, "%m/%d/%y") + "\nTo " + FormatLocal(start + kValidSeconds, "%m/%d/%y");
}

std::string CAirportListBase::GetExpiryStamp() const
{
    // Year, month, day without separators, so stamps sort by date as plain text; cycle 1 gives
    // 20040708.
    return FormatLocal(CycleStart(GetCycle()) + kValidSeconds, "%Y%m%d");
}
