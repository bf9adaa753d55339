/*
 * Builds the airport directory of one state from FAA and OurAirports tables and writes it as
 * region files under the output root. The readers fill one region in memory: ReadAirports fixes
 * the set of airports and their numbers, and later readers look airports up by identifier and add
 * places, summary texts or frequency rows, passing over records of others. ReadPlaces must come
 * before ReadFrequencies, which needs its ICAO identifiers, and ReadFrequencies before the ATIS
 * and weather readers, which extend its rows. Files are written only after the reads and the
 * samples step have succeeded.
 */
#include "DirectoryImporter.h"

#include "DataFileWriter.h"
#include "DirectoryFileWriter.h"
#include "DirectorySamples.h"
#include "FileException.h"
#include "ImportLog.h"
#include "SourceTable.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

namespace {

// Selects the airports to import and also forms the names of the two picture files, "fg_WA.img"
// and "fg_WA.spc".
const char* const kState = "WA";
const char* const kStateName = "Washington";
// The directory's catalogue folder ("US\Directory") begins with "US\"; the
// region files lie in its "US\FG\".
const char* const kDirectoryFolder = "/US/US/FG/";
const char* const kNasr = "faa-nasr-csv-2025-03-20/";

// Values for the type of a frequency row. kAdditional takes the kinds that the tables in
// ReadFrequencies and ReadIls do not list.
constexpr int kAtis = 1, kTower = 2, kCtaf = 5, kGround = 6, kApproach = 9, kDeparture = 11, kDelivery = 13,
              kAwos = 14, kAwss = 15, kAsos = 16, kAdditional = 24, kIls = 25, kLocalizer = 26, kLda = 27, kSdf = 28;

// Drops the fraction and gives an empty text for a missing number, so a runway of unknown width
// reads "5000x".
std::string WholeNumber(const std::optional<double>& value)
{
    return value ? std::to_string(static_cast<long>(*value)) : std::string();
}

// "118.0", "122.95": the sources drop the trailing zeros of whole megahertz.
std::string FrequencyText(const std::string& text)
{
    const std::optional<double> megahertz = ParseSourceNumber(text);
    // Text that is not a number is shown as the source has it rather than lost.
    if (!megahertz)
        return text;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.3f", *megahertz);
    std::string result = shown;
    // Strips zeros but keeps one digit after the point: 118 is printed as "118.000" and ends as
    // "118.0", 122.95 as "122.950" and ends as "122.95". Three decimals guarantee that there is a
    // character before the last to look at.
    while (result.back() == '0' && result[result.size() - 2] != '.')
        result.pop_back();
    return result;
}

// Compares only the beginning, so a kind with a suffix still matches; whatever is neither ASOS nor
// AWSS counts as AWOS.
int WeatherStationType(const std::string& kind)
{
    if (kind.rfind("ASOS", 0) == 0)
        return kAsos;
    return kind.rfind("AWSS", 0) == 0 ? kAwss : kAwos;
}

class CDirectoryImporter {
public:
    CDirectoryImporter(const std::string& root, CImportLog& log) : m_root(root), m_log(log) {}

    bool Import(const std::string& outputRoot, std::string& error)
    {
        if (!ReadAirports(error) || !ReadPlaces(error) || !ReadRunways(error) || !ReadAttendance(error) ||
            !ReadFrequencies(error) || !ReadAtis(error) || !ReadWeatherStations(error) || !ReadIls(error))
            return false;
        // Counted before the samples step, so the note tells what the source tables gave.
        m_log.Note("directory: " + std::to_string(m_region.airports.size()) + " airports, " +
                   std::to_string(m_region.frequencies.size()) + " frequencies");
        SDirectorySamplePictures pictures;
        if (!AddDirectorySamples(m_root, m_region, m_log, pictures, error))
            return false;
        // The writers report failure by throwing; it is turned here into the error text and false
        // that the readers use as well. Files written before the failure stay on disk.
        try {
            WriteDirectoryRegion(outputRoot + kDirectoryFolder, m_region);
            WriteDataFile(outputRoot + kDirectoryFolder + "fg_" + kState + ".img", pictures.diagrams);
            WriteDataFile(outputRoot + kDirectoryFolder + "fg_" + kState + ".spc", pictures.airspace);
        } catch (const CFileException& e) {
            error = e.what();
            return false;
        }
        return true;
    }

private:
    bool Read(CSourceTable& table, const std::string& path, const std::vector<std::string>& columns,
              std::string& error)
    {
        return table.Read(m_root, path, columns, m_log, error);
    }

    // The airports of the state, keyed in identifier order.
    bool ReadAirports(std::string& error)
    {
        CSourceTable table;
        if (!Read(table, std::string(kNasr) + "LID.csv", {"LOC_ID", "STATE", "CITY", "LID_GROUP", "FAC_TYPE", "FAC_NAME"},
                  error))
            return false;
        // Collected in a map first, which sorts the airports by identifier and lets a later record
        // with the same identifier replace the earlier one before numbers are given out.
        std::map<std::string, SDirAirport> airports;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            if (table.Text(row, "STATE") != kState || table.Text(row, "LID_GROUP") != "LANDING FACILITY" ||
                table.Text(row, "FAC_TYPE") != "A")
                continue;
            SDirAirport airport;
            airport.ident = table.Text(row, "LOC_ID");
            airport.name = table.Text(row, "FAC_NAME");
            airport.city = table.Text(row, "CITY");
            airport.state = kState;
            airports[airport.ident] = airport;
        }
        for (auto& [ident, airport] : airports) {
            // The key is one more than the airport's index, since size() is taken before the push:
            // the first airport has key 1 and index 0. m_keys holds the index, frequency rows hold
            // the key, and the two must not be mixed.
            airport.key = std::int32_t(m_region.airports.size() + 1);
            m_keys[ident] = m_region.airports.size();
            m_region.airports.push_back(airport);
        }
        return true;
    }

    // Gives null for an identifier outside the state, which the readers use as their filter. The
    // pointer leads into the region's vector and would dangle if an airport were added; the
    // readers after ReadAirports add none.
    SDirAirport* Find(const std::string& ident)
    {
        const auto found = m_keys.find(ident);
        return found == m_keys.end() ? nullptr : &m_region.airports[found->second];
    }

    // OurAirports names an airport by its ICAO identifier, its own or a K
    // before it.
    SDirAirport* FindByOurAirportsIdent(const std::string& ident)
    {
        // The recorded ICAO identifier goes first, as it is the only link when the two identifiers
        // differ by more than a leading K.
        const auto icao = m_icao.find(ident);
        if (icao != m_icao.end())
            return Find(icao->second);
        // Tried before the K is cut off, so that an airport whose own identifier begins with K is
        // not taken for another.
        if (SDirAirport* airport = Find(ident))
            return airport;
        // "KSEA" becomes "SEA" here when the base file gave no ICAO identifier for it.
        return ident.size() == 4 && ident[0] == 'K' ? Find(ident.substr(1)) : nullptr;
    }

    bool ReadPlaces(std::string& error)
    {
        CSourceTable base, positions, ours, standing;
        if (!Read(base, "faa-nasr-csv-2026-01-22/APT_BASE_subset_3char_ids.csv",
                  {"ARPT_ID", "LAT_DECIMAL", "LONG_DECIMAL", "ELEV", "ICAO_ID"}, error) ||
            !Read(positions, "faa-nasr-positions-2025-spring/positions.csv",
                  {"ident", "latitude_deg", "longitude_deg"}, error) ||
            !Read(ours, "ourairports-us-airports-2026-02/us-airports.csv", {"local_code", "elevation_ft"}, error) ||
            !Read(standing, "vrs-standing-data-airports-2026-08-19/airports-US.csv", {"Code", "AltitudeFeet"},
                  error))
            return false;
        // Least trusted first, so that the FAA's own record has the last word.
        for (size_t row = 0; row < standing.RowCount(); ++row)
            if (SDirAirport* airport = Find(standing.Text(row, "Code")))
                SetElevation(*airport, standing.Number(row, "AltitudeFeet"));
        // Overwrites the standing data's elevation where this file has one; a missing number
        // leaves the earlier value alone.
        for (size_t row = 0; row < ours.RowCount(); ++row)
            if (SDirAirport* airport = Find(ours.Text(row, "local_code")))
                SetElevation(*airport, ours.Number(row, "elevation_ft"));
        for (size_t row = 0; row < positions.RowCount(); ++row)
            if (SDirAirport* airport = Find(positions.Text(row, "ident")))
                SetPlace(*airport, positions.Number(row, "latitude_deg"), positions.Number(row, "longitude_deg"));
        for (size_t row = 0; row < base.RowCount(); ++row) {
            SDirAirport* airport = Find(base.Text(row, "ARPT_ID"));
            if (!airport)
                continue;
            SetPlace(*airport, base.Number(row, "LAT_DECIMAL"), base.Number(row, "LONG_DECIMAL"));
            SetElevation(*airport, base.Number(row, "ELEV"));
            const std::string icao = base.Text(row, "ICAO_ID");
            // "NA" means no identifier; stored, it would be one entry that each such airport
            // overwrites in turn.
            if (!icao.empty() && icao != "NA")
                m_icao[icao] = airport->ident;
        }
        return true;
    }

    static void SetElevation(SDirAirport& airport, const std::optional<double>& feet)
    {
        // The cast cuts toward zero, so half a foot is added away from zero first: 432.6 gives
        // 433.1 and then 433, and -12.6 gives -13.1 and then -13.
        if (feet)
            airport.elevation = static_cast<std::int32_t>(*feet + (*feet < 0 ? -0.5 : 0.5));
    }

    static void SetPlace(SDirAirport& airport, const std::optional<double>& latitude,
                         const std::optional<double>& longitude)
    {
        // Both halves or neither, so a position is never put together from two sources.
        if (latitude && longitude) {
            airport.latitude = *latitude;
            airport.longitude = *longitude;
        }
    }

    // "Rwy 16L/34R: 11901x150 (CONC-GRVD) HIGH." for each runway.
    bool ReadRunways(std::string& error)
    {
        CSourceTable table;
        if (!Read(table, std::string(kNasr) + "APT_RWY.csv",
                  {"ARPT_ID", "RWY_ID", "RWY_LEN", "RWY_WIDTH", "SURFACE_TYPE_CODE", "RWY_LGT_CODE"}, error))
            return false;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            SDirAirport* airport = Find(table.Text(row, "ARPT_ID"));
            if (!airport)
                continue;
            // Each record adds one sentence to the airport's summary, in the order of the file.
            // Surface and lights are left out when empty, so the shortest form is "Rwy 09/27:
            // 3000x60."
            std::string text = "Rwy " + table.Text(row, "RWY_ID") + ": " + WholeNumber(table.Number(row, "RWY_LEN")) +
                               "x" + WholeNumber(table.Number(row, "RWY_WIDTH"));
            if (const std::string surface = table.Text(row, "SURFACE_TYPE_CODE"); !surface.empty())
                text += " (" + surface + ")";
            if (const std::string lights = table.Text(row, "RWY_LGT_CODE"); !lights.empty() && lights != "NONE")
                text += " " + lights;
            // Slot 2 of the summary belongs to the runways and slot 3 to the attendance; sentences
            // after the first are set off by a space.
            std::string& runways = airport->summary[2];
            runways += (runways.empty() ? "" : " ") + text + ".";
        }
        return true;
    }

    // "Attended ALL MON-FRI 0800-1700; ALL SAT 0900-1500." or "Unattended."
    bool ReadAttendance(std::string& error)
    {
        CSourceTable table;
        if (!Read(table, std::string(kNasr) + "APT_ATT.csv", {"ARPT_ID", "MONTH", "DAY", "HOUR"}, error))
            return false;
        // An airport can have several records, one for each period, so they are gathered by
        // identifier before a text is made.
        std::map<std::string, std::vector<std::string>> schedules;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            const std::string month = table.Text(row, "MONTH");
            schedules[table.Text(row, "ARPT_ID")].push_back(
                month == "UNATNDD" ? std::string()
                                   : month + " " + table.Text(row, "DAY") + " " + table.Text(row, "HOUR"));
        }
        for (const auto& [ident, schedule] : schedules) {
            SDirAirport* airport = Find(ident);
            if (!airport)
                continue;
            std::string text;
            // Empty entries are skipped, so an airport with both sorts of records shows only its
            // attended periods. The first period brings the word "Attended", the others a
            // semicolon.
            for (const std::string& period : schedule)
                if (!period.empty())
                    text += (text.empty() ? "Attended " : "; ") + period;
            airport->summary[3] = text.empty() ? "Unattended." : text + ".";
        }
        return true;
    }

    bool ReadFrequencies(std::string& error)
    {
        static const std::map<std::string, int> types{
            {"ATIS", kAtis}, {"D-ATIS", kAtis}, {"TWR", kTower},       {"CTAF", kCtaf},
            {"GND", kGround}, {"APP", kApproach}, {"DEP", kDeparture}, {"CLD", kDelivery},
            {"AWOS", kAwos}, {"AWOS-3P", kAwos}, {"ASOS", kAsos}};
        CSourceTable table;
        if (!Read(table, "ourairports-2026-08-22/airport-frequencies.csv", {"airport_ident", "type", "frequency_mhz"},
                  error))
            return false;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            // This file uses OurAirports identifiers, so the plain Find of the FAA tables would
            // miss airports listed under their ICAO identifier.
            const SDirAirport* airport = FindByOurAirportsIdent(table.Text(row, "airport_ident"));
            if (!airport)
                continue;
            const std::string kind = table.Text(row, "type");
            const std::string frequency = FrequencyText(table.Text(row, "frequency_mhz"));
            const auto type = types.find(kind);
            // Kinds without a box of their own show their name beside the frequency.
            if (type == types.end())
                m_region.frequencies.push_back({airport->key, kAdditional, kind + " " + frequency});
            else
                m_region.frequencies.push_back({airport->key, type->second, frequency});
        }
        return true;
    }

    // The first frequency of the airport whose type is one of types.
    SDirTypedRow* FindFrequency(std::int32_t key, std::initializer_list<int> types)
    {
        for (SDirTypedRow& row : m_region.frequencies)
            if (row.owner == key && std::find(types.begin(), types.end(), row.type) != types.end())
                return &row;
        return nullptr;
    }

    // Adds the detail to the airport's frequency of that type, or gives it a
    // box of its own.
    void AddToFrequency(std::int32_t key, std::initializer_list<int> types, int type, const std::string& detail)
    {
        if (SDirTypedRow* frequency = FindFrequency(key, types)) {
            // The row takes the type of the newer record, so a frequency listed as AWOS becomes
            // ASOS when the station's record says so. The detail follows the frequency, as in
            // "118.0 Hrs 24".
            frequency->type = type;
            frequency->text += " " + detail;
        } else {
            // The new row shows the detail alone, without a frequency. Both callers pass a type
            // that is among their searched types, so a second record of the same airport extends
            // this row instead of adding another.
            m_region.frequencies.push_back({key, type, detail});
        }
    }

    bool ReadAtis(std::string& error)
    {
        CSourceTable table;
        if (!Read(table, std::string(kNasr) + "ATC_ATIS.csv", {"FACILITY_ID", "ATIS_HRS", "ATIS_PHONE_NO"}, error))
            return false;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            const SDirAirport* airport = Find(table.Text(row, "FACILITY_ID"));
            if (!airport)
                continue;
            std::string detail;
            if (const std::string hours = table.Text(row, "ATIS_HRS"); !hours.empty())
                detail = "Hrs " + hours;
            // The std::string around "Ph " is needed, because two plain literals cannot be added.
            // Hours and phone together read "Hrs ..., Ph ...", either alone has no comma.
            if (const std::string phone = table.Text(row, "ATIS_PHONE_NO"); !phone.empty())
                detail += (detail.empty() ? "" : ", ") + std::string("Ph ") + phone;
            // A record with neither hours nor phone adds nothing, not even an empty box.
            if (!detail.empty())
                AddToFrequency(airport->key, {kAtis}, kAtis, detail);
        }
        return true;
    }

    bool ReadWeatherStations(std::string& error)
    {
        CSourceTable table;
        if (!Read(table, std::string(kNasr) + "AWOS.csv", {"ASOS_AWOS_ID", "ASOS_AWOS_TYPE", "PHONE_NO"}, error))
            return false;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            // The station's identifier must be that of an airport of the state; stations of their
            // own are passed over.
            const SDirAirport* airport = Find(table.Text(row, "ASOS_AWOS_ID"));
            if (!airport)
                continue;
            const std::string kind = table.Text(row, "ASOS_AWOS_TYPE");
            std::string detail = kind;
            if (const std::string phone = table.Text(row, "PHONE_NO"); !phone.empty())
                detail += " Ph " + phone;
            // Searches all three station types, because the frequency table may name the station
            // differently from this one; the type from this record is the one kept.
            AddToFrequency(airport->key, {kAwos, kAwss, kAsos}, WeatherStationType(kind), detail);
        }
        return true;
    }

    // "Rwy 16R I-SEA 110.3" under its kind of localizer; the airport has an
    // instrument approach.
    bool ReadIls(std::string& error)
    {
        static const std::map<std::string, int> types{{"LS", kIls}, {"LD", kIls}, {"LC", kLocalizer},
                                                      {"LA", kLda}, {"LE", kLda}, {"LG", kLda},
                                                      {"SF", kSdf}, {"SD", kSdf}};
        CSourceTable table;
        if (!Read(table, std::string(kNasr) + "ILS_BASE.csv",
                  {"ARPT_ID", "RWY_END_ID", "ILS_LOC_ID", "SYSTEM_TYPE_CODE", "LOC_FREQ"}, error))
            return false;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            SDirAirport* airport = Find(table.Text(row, "ARPT_ID"));
            if (!airport)
                continue;
            // Set for any record of the airport, also when its system code is not in the table
            // above.
            airport->approach = 1;
            const auto type = types.find(table.Text(row, "SYSTEM_TYPE_CODE"));
            // Added directly instead of through AddToFrequency, so that each runway end keeps a
            // row of its own even when several share a type.
            m_region.frequencies.push_back({airport->key, type == types.end() ? kAdditional : type->second,
                                            "Rwy " + table.Text(row, "RWY_END_ID") + " I-" +
                                                table.Text(row, "ILS_LOC_ID") + " " + FrequencyText(table.Text(row, "LOC_FREQ"))});
        }
        return true;
    }

    std::string m_root;
    CImportLog& m_log;
    SDirectoryRegion m_region{kState, kStateName};
    // Location identifier to index in m_region.airports; ReadAirports fills it and Find depends on
    // it.
    std::map<std::string, size_t> m_keys;
    // ICAO identifier to location identifier, filled by ReadPlaces from the FAA base file.
    std::map<std::string, std::string> m_icao;
};

} // namespace

bool ImportDirectory(const std::string& sourceRoot, const std::string& outputRoot, std::ostream& log,
                     std::string& error)
{
    // A named object, because the importer keeps only a reference to it and uses it until Import
    // returns.
    CImportLog importLog(log);
    return CDirectoryImporter(sourceRoot, importLog).Import(outputRoot, error);
}
