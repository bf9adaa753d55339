/*
 * Turns FAA, OurAirports and standing data tables into the airport, runway, frequency and airspace
 * rows of the import context. One importer object runs its readers in a fixed order: elevations
 * and FAA base facts are gathered first, the location file then decides which landing facilities
 * exist, and the later readers attach their rows to those. The maps keyed by location identifier
 * are the shared state, and LidOfOurs translates OurAirports names into that key. The airports
 * table comes last, since the longest runway and the controlled flag are found on the way. A
 * failed read ends the import.
 */
#include "AirportImporter.h"

#include "AirportListBase.h"
#include "CommItem.h"
#include "CommList.h"
#include "SourceTable.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// Paths below the context's root. Each reader names the columns it needs from its file, so a file
// exchanged for another edition must still carry those columns.
const char* const kLocations = "faa-nasr-csv-2025-03-20/LID.csv";
const char* const kAirportBase = "faa-nasr-csv-2026-01-22/APT_BASE_subset_3char_ids.csv";
const char* const kAirspaceClasses = "faa-nasr-csv-2025-03-20/CLS_ARSP.csv";
const char* const kOurAirports = "ourairports-us-airports-2026-02/us-airports.csv";
const char* const kStandingAirports = "vrs-standing-data-airports-2026-08-19/airports-US.csv";
const char* const kRunways = "ourairports-2026-08-22/runways.csv";
const char* const kFrequencies = "ourairports-2026-08-22/airport-frequencies.csv";

// Facility types of the location file that are landing facilities: airport,
// balloonport, seaplane base, gliderport, heliport, ultralight park.
bool IsLandingFacility(const std::string& type)
{
    return type == "A" || type == "B" || type == "C" || type == "G" || type == "H" || type == "U";
}

// Whether the FAA's location identifier marks a private-use landing
// facility. The sources lack the FAA's use code; the identifier tells it, as
// the FAA gives four characters (WA12, 2WA5) to private-use facilities and
// three (S50, 74S) to public-use ones. A field gone private that kept its
// older three-character identifier reads as public.
bool IsPrivateUseIdentifier(const std::string& lid)
{
    return lid.size() == 4;
}

// The frequency file's kinds of an OurAirports frequency type: by the usual
// abbreviations, else the file's own name of a kind ("GCA", "RFSS"); none
// when the type is unknown. One approach/departure frequency is both the
// Approach and the Departure the information pages list, so it is written as
// each of them, also where the type names its facility first ("WHIDBEY
// APP/DEP").
std::vector<std::string> FrequencyKinds(const std::string& type)
{
    static const std::string kNamedApproachDeparture = " APP/DEP";
    // The size test asks for a facility name before the ending; the ending's leading space keeps
    // it from matching in the middle of a word.
    if (type.size() > kNamedApproachDeparture.size() && type.ends_with(kNamedApproachDeparture))
        return {"Approach", "Departure"};
    static const std::map<std::string, std::vector<std::string>> kinds{
        {"APP", {"Approach"}}, {"D-ATIS", {"ATIS"}},  {"GND", {"Ground"}},    {"RMP", {"Ramp"}},
        {"TWR", {"Tower"}},    {"ARR", {"Arrival"}},  {"DEP", {"Departure"}}, {"CLD", {"Clearance"}},
        {"CNTR", {"Center"}},  {"CTR", {"Center"}},   {"UNIC", {"Unicom"}},   {"UNICOM", {"Unicom"}},
        {"AWOS-3", {"AWOS"}},  {"AWOS-3P", {"AWOS"}}, {"AWOS-3PT", {"AWOS"}}, {"A/D", {"Approach", "Departure"}},
        {"A/G", {"AG"}},       {"INFO", {"Info"}},    {"RADAR", {"Radar"}},   {"POST", {"Post"}},
        {"AAS", {"ASS"}},
    };
    // The table goes first, so an abbreviation listed here wins over a kind of the same spelling
    // in CCommItem.
    if (const auto found = kinds.find(type); found != kinds.end())
        return found->second;
    // kLastKind is itself a valid kind, hence the <=. The comparison is exact, so a type in
    // another case or with an added word finds nothing and the caller logs it as unknown.
    for (int kind = 0; kind <= CCommItem::kLastKind; ++kind)
        if (CCommItem::GetTypeName(kind) == type)
            return {type};
    return {};
}

// Moves a point by a distance along a true bearing on a flat-earth approximation, good enough for
// half a runway's length. Bearing 0 is north and 90 is east.
SPlace Offset(const SPlace& from, double bearingDegrees, double distanceFt)
{
    const double radians = std::numbers::pi / 180;
    // Feet to nautical miles to degrees of latitude, one minute being one mile: 6076.12 ft gives
    // 1/60 of a degree.
    const double degrees = distanceFt / 6076.12 / 60;
    // A degree of longitude shrinks with the cosine of the latitude, so the eastward part is
    // divided by it: at 60 degrees north the same distance spans twice as many degrees. At a pole
    // the divisor would be nearly zero.
    return {from.latitude + degrees * std::cos(bearingDegrees * radians),
            from.longitude + degrees * std::sin(bearingDegrees * radians) / std::cos(from.latitude * radians)};
}

class CAirportImporter {
public:
    explicit CAirportImporter(SImportContext& context) : m_context(context) {}

    bool Import(std::string& error)
    {
        // The && chain stops at the first reader that returns false; rows already added to the
        // context stay there. WriteAirports returns nothing, so the comma expression supplies the
        // true.
        return ReadElevations(error) && ReadAirportBase(error) && ReadLocations(error) && ReadRunways(error) &&
               ReadFrequencies(error) && ReadAirspaceClasses(error) && (WriteAirports(), true);
    }

private:
    struct SFacts {
        // Empty when the base file gives none; the location identifier then serves as the
        // airport's key.
        std::string icao;
        std::optional<SPlace> place;
        std::optional<double> elevation;
    };

    struct SLocation {
        // The name and city must stay the first two members in this order, because ReadLocations
        // fills them by position and leaves the rest at their defaults.
        std::string name, city;
        int longestRunwayFt = 0;
        bool controlled = false;
        bool privateUse = false;
    };

    // Elevations of the airports the FAA base file lacks, and the OurAirports
    // identifiers of the location identifiers.
    bool ReadElevations(std::string& error)
    {
        CSourceTable ours, standing;
        if (!ours.Read(m_context.root, kOurAirports, {"ident", "local_code", "elevation_ft"}, m_context.log, error) ||
            !standing.Read(m_context.root, kStandingAirports, {"Code", "AltitudeFeet"}, m_context.log, error))
            return false;
        // The standing data goes in first and OurAirports overwrites it below, so where both know
        // an airport the OurAirports figure stands. Rows without a number add nothing and cannot
        // erase an earlier value.
        for (size_t r = 0; r < standing.RowCount(); ++r)
            if (const auto elevation = standing.Number(r, "AltitudeFeet"))
                m_elevations[standing.Text(r, "Code")] = *elevation;
        for (size_t r = 0; r < ours.RowCount(); ++r) {
            const std::string local = ours.Text(r, "local_code");
            if (local.empty())
                continue;
            // Recorded for each row with a local code, whether or not that airport is imported;
            // LidOfOurs checks the membership later, as the location file is not read yet.
            m_lidOfOurs[ours.Text(r, "ident")] = local;
            if (const auto elevation = ours.Number(r, "elevation_ft"))
                m_elevations[local] = *elevation;
        }
        return true;
    }

    bool ReadAirportBase(std::string& error)
    {
        CSourceTable table;
        if (!table.Read(m_context.root, kAirportBase,
                        {"ARPT_ID", "LAT_DECIMAL", "LONG_DECIMAL", "ELEV", "ICAO_ID"},
                        m_context.log, error))
            return false;
        for (size_t r = 0; r < table.RowCount(); ++r) {
            // Base rows are kept by identifier for ReadLocations to pick from. A repeated
            // identifier updates the same entry, and a row with only half a position leaves the
            // place as it was.
            SFacts& facts = m_facts[table.Text(r, "ARPT_ID")];
            const std::string icao = table.Text(r, "ICAO_ID");
            // "NA" stands for no identifier. Kept as text it would become the key of each such
            // airport, and they would collide in m_lidOfKey.
            facts.icao = icao == "NA" ? "" : icao;
            const auto latitude = table.Number(r, "LAT_DECIMAL"), longitude = table.Number(r, "LONG_DECIMAL");
            if (latitude && longitude)
                facts.place = SPlace{*latitude, *longitude};
            facts.elevation = table.Number(r, "ELEV");
        }
        return true;
    }

    // Decides which airports the import knows. A facility enters the context's airports and
    // m_locations together or not at all, which is what lets the later readers and WriteAirports
    // call at() on either map with an identifier found in the other.
    bool ReadLocations(std::string& error)
    {
        CSourceTable table;
        if (!table.Read(m_context.root, kLocations, {"LOC_ID", "CITY", "LID_GROUP", "FAC_TYPE", "FAC_NAME"},
                        m_context.log, error))
            return false;
        for (size_t r = 0; r < table.RowCount(); ++r) {
            if (table.Text(r, "LID_GROUP") != "LANDING FACILITY")
                continue;
            const std::string lid = table.Text(r, "LOC_ID"), type = table.Text(r, "FAC_TYPE");
            if (!IsLandingFacility(type)) {
                m_context.log.Skip(table.Name(), table.LineOf(r), lid + ": unknown kind \"" + type + "\"");
                continue;
            }
            // The index operator makes an empty entry for an identifier the base file lacks, so
            // icao, place and elevation then simply read as missing and the fallbacks below take
            // over.
            const SFacts& facts = m_facts[lid];
            const std::string key = facts.icao.empty() ? lid : facts.icao;
            std::optional<SPlace> place = facts.place;
            // The base file's own position is preferred; the context's positions are asked by key,
            // that is by ICAO identifier where there is one.
            if (!place)
                place = FindPosition(key);
            if (!place) {
                m_context.log.Skip(table.Name(), table.LineOf(r), lid + ": no position");
                continue;
            }
            SImportedAirport& airport = m_context.airports[lid];
            airport.key = key;
            airport.name = table.Text(r, "FAC_NAME");
            airport.place = *place;
            // Base file first, then the map from ReadElevations; an airport in neither is written
            // with elevation 0. Rounding is to the nearest foot, 432.6 becoming 433.
            const auto elevation = facts.elevation ? facts.elevation : Elevation(lid);
            airport.elevationFt = static_cast<int>(std::lround(elevation.value_or(0)));
            // The field's record may carry a variation decades old; a course
            // flown near it is read against today's.
            airport.magneticVariation = m_context.MagneticVariation(*place);
            // Assigning the whole struct also resets the runway length and the controlled flag, so
            // this must happen before ReadRunways and ReadAirspaceClasses set them.
            m_locations[lid] = {table.Text(r, "FAC_NAME"), table.Text(r, "CITY")};
            m_locations[lid].privateUse = IsPrivateUseIdentifier(lid);
            // Without an ICAO identifier the key is the location identifier, so such airports map
            // to themselves here.
            m_lidOfKey[key] = lid;
        }
        return true;
    }

    std::optional<SPlace> FindPosition(const std::string& key) const
    {
        const auto found = m_context.positions.find(key);
        return found == m_context.positions.end() ? std::nullopt : std::optional<SPlace>(found->second);
    }

    std::optional<double> Elevation(const std::string& lid) const
    {
        const auto found = m_elevations.find(lid);
        return found == m_elevations.end() ? std::nullopt : std::optional<double>(found->second);
    }

    // The location identifier of an OurAirports airport identifier; empty
    // for an airport outside the set.
    std::string LidOfOurs(const std::string& ident) const
    {
        // The local code is tried first, but counts only if that airport was imported; otherwise
        // the search goes on by ICAO identifier.
        if (const auto found = m_lidOfOurs.find(ident); found != m_lidOfOurs.end() && m_locations.count(found->second))
            return found->second;
        if (const auto found = m_lidOfKey.find(ident); found != m_lidOfKey.end())
            return found->second;
        // Reached with a bare location identifier of an airport that also has an ICAO one, since
        // m_lidOfKey holds only the latter for it.
        return m_locations.count(ident) ? ident : std::string();
    }

    // Writes one row for each open runway that can be placed on the map and notes the longest for
    // WriteAirports. Runways of unknown airports and closed ones are passed over without a log
    // entry.
    bool ReadRunways(std::string& error)
    {
        CSourceTable table;
        if (!table.Read(m_context.root, kRunways,
                        {"airport_ident", "length_ft", "closed", "le_ident", "le_latitude_deg", "le_longitude_deg",
                         "le_heading_degT", "he_ident", "he_latitude_deg", "he_longitude_deg"},
                        m_context.log, error))
            return false;
        SCsvTable& runways = m_context.Table("runways.csv", {"ident", "runway", "lat1", "lon1", "lat2", "lon2"});
        for (size_t r = 0; r < table.RowCount(); ++r) {
            const std::string lid = LidOfOurs(table.Text(r, "airport_ident"));
            if (lid.empty() || table.Text(r, "closed") == "1")
                continue;
            const auto length = table.Number(r, "length_ft");
            const std::string name = table.Text(r, "le_ident") + "/" + table.Text(r, "he_ident");
            const auto ends = RunwayEnds(table, r, m_context.airports.at(lid), length);
            if (!ends)
                continue;   // a pad or a strip without heading or length: not drawn
            runways.rows.push_back({lid, name, Degrees(ends->first.latitude), Degrees(ends->first.longitude),
                                    Degrees(ends->second.latitude), Degrees(ends->second.longitude)});
            SLocation& location = m_locations.at(lid);
            // Only runways that got this far count, so one that cannot be drawn does not raise the
            // longest length. A runway with surveyed ends but no length counts as 0.
            location.longestRunwayFt = std::max(location.longestRunwayFt, static_cast<int>(length.value_or(0)));
        }
        return true;
    }

    // The surveyed ends, else ends placed either side of the reference point
    // from the length and the heading (true, else the runway's number).
    static std::optional<std::pair<SPlace, SPlace>> RunwayEnds(const CSourceTable& table, size_t r,
                                                               const SImportedAirport& airport,
                                                               std::optional<double> length)
    {
        const auto lat1 = table.Number(r, "le_latitude_deg"), lon1 = table.Number(r, "le_longitude_deg");
        const auto lat2 = table.Number(r, "he_latitude_deg"), lon2 = table.Number(r, "he_longitude_deg");
        // All four coordinates are needed; with one missing, the survey is dropped and both ends
        // are computed, so that the two never come from different methods.
        if (lat1 && lon1 && lat2 && lon2)
            return std::make_pair(SPlace{*lat1, *lon1}, SPlace{*lat2, *lon2});
        auto heading = table.Number(r, "le_heading_degT");
        if (!heading) {
            const std::string ident = table.Text(r, "le_ident");
            const size_t digits = ident.find_first_not_of("0123456789");
            // Takes the digits before the first other character: "16L" gives 16, and an all-digit
            // "34" is taken whole because find_first_not_of then returns npos.
            const auto number = ParseSourceNumber(ident.substr(0, digits));
            if (number && *number >= 1 && *number <= 36)
                heading = *number * 10 + airport.magneticVariation;
        }
        if (!heading || !length || *length <= 0)
            return std::nullopt;
        // The low-numbered end lies behind the reference point as seen along the heading, the
        // high-numbered end ahead of it. For 6000 ft on heading 175 they are 3000 ft away on
        // bearings 355 and 175.
        return std::make_pair(Offset(airport.place, *heading + 180, *length / 2),
                              Offset(airport.place, *heading, *length / 2));
    }

    bool ReadFrequencies(std::string& error)
    {
        CSourceTable table;
        if (!table.Read(m_context.root, kFrequencies, {"airport_ident", "type", "frequency_mhz"}, m_context.log,
                        error))
            return false;
        SCsvTable& comms = m_context.Table("comms.csv", {"ident", "kind", "mhz"});
        // Counts the entries of each airport over the whole file, as its rows need not stand
        // together.
        std::map<std::string, int> counts;
        for (size_t r = 0; r < table.RowCount(); ++r) {
            const std::string lid = LidOfOurs(table.Text(r, "airport_ident"));
            if (lid.empty())
                continue;
            const std::string type = table.Text(r, "type");
            const std::vector<std::string> kinds = FrequencyKinds(type);
            const auto mhz = table.Number(r, "frequency_mhz");
            if (kinds.empty() || !mhz) {
                m_context.log.Skip(table.Name(), table.LineOf(r),
                                   lid + (mhz ? ": unknown kind \"" + type + "\"" : ": bad frequency"));
                continue;
            }
            for (const std::string& kind : kinds) {
                // Each kind counts, so an approach/departure frequency uses two places. If only
                // one is left, Approach is written and Departure dropped. The count keeps rising
                // past the limit, so each further usable row of that airport is logged once.
                if (++counts[lid] > CCommList::kMaxFrequencies) {
                    m_context.log.Skip(table.Name(), table.LineOf(r),
                                       lid + ": more than " + std::to_string(CCommList::kMaxFrequencies) +
                                           " frequencies");
                    break;
                }
                // The row carries the airport's key, not the location identifier: KSEA rather than
                // SEA.
                comms.rows.push_back({m_context.airports.at(lid).key, kind, Decimal(*mhz, 3)});
            }
        }
        return true;
    }

    bool ReadAirspaceClasses(std::string& error)
    {
        CSourceTable table;
        if (!table.Read(m_context.root, kAirspaceClasses,
                        {"ARPT_ID", "CLASS_B_AIRSPACE", "CLASS_C_AIRSPACE", "CLASS_D_AIRSPACE"}, m_context.log,
                        error))
            return false;
        SCsvTable& term = m_context.Table("term.csv", {"name", "type", "lower", "upper", "remark", "boundary"});
        for (size_t r = 0; r < table.RowCount(); ++r) {
            const std::string lid = table.Text(r, "ARPT_ID");
            const auto airport = m_context.airports.find(lid);
            if (airport == m_context.airports.end())
                continue;
            // The highest class wins: a field marked for both C and D gets type 3 and only the
            // rings of class C.
            const int type = table.Text(r, "CLASS_B_AIRSPACE") == "Y"   ? 2
                             : table.Text(r, "CLASS_C_AIRSPACE") == "Y" ? 3
                             : table.Text(r, "CLASS_D_AIRSPACE") == "Y" ? 4
                                                                        : 0;
            // Airports with none of the three classes get no rings and stay uncontrolled in the
            // flags.
            if (type == 0)
                continue;
            m_locations.at(lid).controlled = true;
            // Each ring is a full circle around the airport's reference point, not a band, so a
            // wider one also covers the ground below the inner ones.
            for (const SRing& ring : Rings(type, airport->second.elevationFt))
                term.rows.push_back({airport->second.name + ring.suffix, std::to_string(type), std::to_string(ring.lowerFt),
                                     std::to_string(ring.upperFt), "MSL",
                                     "circle " + Degrees(airport->second.place.latitude) + " " +
                                         Degrees(airport->second.place.longitude) + " " + Decimal(ring.radiusNm, 1)});
        }
        return true;
    }

    struct SRing {
        std::string suffix;
        int lowerFt, upperFt;
        double radiusNm;
    };

    // The usual sizes of each class: class B as four rings with rising floors,
    // class C as a core and a shelf, class D as one circle; tops and floors
    // above the field rounded up to hundreds of feet.
    static std::vector<SRing> Rings(int type, int elevationFt)
    {
        // Adding 99 before the integer division rounds up: at 433 ft a height of 2500 gives 3032 /
        // 100 * 100 = 3000, while an exact 2900 stays 2900.
        const auto above = [elevationFt](int height) { return (elevationFt + height + 99) / 100 * 100; };
        // Class B floors and tops are fixed altitudes and ignore the field's elevation, unlike
        // those of the other two classes.
        if (type == 2)
            return {{" AREA A", 0, 10000, 5}, {" AREA B", 3000, 10000, 10}, {" AREA C", 5000, 10000, 20},
                    {" AREA D", 6000, 10000, 30}};
        if (type == 3)
            return {{" INNER", 0, above(4000), 5}, {" OUTER", above(1200), above(4000), 10}};
        // Whatever is not 2 or 3 is treated as class D; the caller has already sorted out type 0.
        return {{"", 0, above(2500), 4.4}};
    }

    void WriteAirports()
    {
        SCsvTable& airports = m_context.Table(
            "airports.csv", {"icao", "ident", "name", "city", "lat", "lon", "elevation", "magvar", "runway", "flags"});
        for (const auto& [lid, airport] : m_context.airports) {
            const SLocation& location = m_locations.at(lid);
            // The icao column stays empty when the key is only the location identifier, so a
            // reader can tell a real ICAO identifier from the fallback.
            airports.rows.push_back({airport.key == lid ? "" : airport.key, lid, location.name, location.city,
                                     Degrees(airport.place.latitude), Degrees(airport.place.longitude),
                                     std::to_string(airport.elevationFt), std::to_string(airport.magneticVariation),
                                     std::to_string(location.longestRunwayFt),
                                     std::to_string((location.controlled ? CAirportListBase::kControlled : 0) |
                                                    (location.privateUse ? CAirportListBase::kPrivate : 0))});
        }
    }

    // Held by reference: results go straight into the caller's context, which must outlive the
    // importer.
    SImportContext& m_context;
    std::map<std::string, SFacts> m_facts;             // by location identifier
    std::map<std::string, double> m_elevations;        // by location identifier
    std::map<std::string, std::string> m_lidOfOurs;    // OurAirports identifier -> location identifier
    std::map<std::string, std::string> m_lidOfKey;     // ICAO identifier -> location identifier
    std::map<std::string, SLocation> m_locations;      // by location identifier
};

} // namespace

bool ImportAirports(SImportContext& context, std::string& error)
{
    return CAirportImporter(context).Import(error);
}
