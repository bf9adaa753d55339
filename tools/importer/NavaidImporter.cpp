/*
 * Reads three source tables into the shared import context. Positions become a lookup by
 * identifier, which the fixes need because their own source is read for identifiers only. Navaids
 * carry their own coordinates; each is sorted by type into the VOR or the NDB table and also
 * remembered by identifier in the context. A table that cannot be read ends the import, while an
 * unusable row is logged and passed over.
 */
#include "NavaidImporter.h"

#include "SourceTable.h"

#include <cmath>
#include <set>

namespace {

// Paths are relative to the context's root folder.
const char* const kPositions = "faa-nasr-positions-2025-spring/positions.csv";
const char* const kNavaids = "faa-nasr-csv-2026-01-22/NAV_BASE.csv";
const char* const kFixes = "faa-nasr-csv-2025-03-20/FIX_CHRT.csv";

// VOR class flags by navaid type; the kinds the files keep.
int VorKindFlags(const std::string& type)
{
    // Each kind has a bit of its own, so the altitude class can be added below it. Zero means the
    // type is no VOR kind, which ImportNavaids tests for.
    if (type == "TACAN")
        return 0x10;
    if (type == "VOR")
        return 0x20;
    if (type == "VOR/DME")
        return 0x40;
    if (type == "VORTAC")
        return 0x80;
    return 0;
}

bool IsNdb(const std::string& type)
{
    return type == "NDB" || type == "NDB/DME" || type == "MARINE NDB";
}

// Kinds the sources hold that no file of the set stores.
bool IsLeftOutKind(const std::string& type)
{
    return type == "DME" || type == "VOT" || type == "FAN MARKER";
}

// High, low and terminal; "VH" and "VL" are the FAA's newer high and low
// service volumes.
int AltitudeClassFlags(const std::string& code)
{
    // An unknown or empty code gives 0, which leaves the class with its kind bit alone.
    return code == "H" || code == "VH" ? 1 : code == "L" || code == "VL" ? 2 : code == "T" ? 8 : 0;
}

} // namespace

// Must run before ImportFixes, which finds its coordinates in the map filled here.
bool ImportPositions(SImportContext& context, std::string& error)
{
    CSourceTable table;
    if (!table.Read(context.root, kPositions, {"ident", "latitude_deg", "longitude_deg"}, context.log, error))
        return false;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const auto latitude = table.Number(r, "latitude_deg"), longitude = table.Number(r, "longitude_deg");
        if (!latitude || !longitude) {
            context.log.Skip(table.Name(), table.LineOf(r), "bad position");
            continue;
        }
        // When an identifier occurs twice, the later row replaces the earlier one.
        context.positions[table.Text(r, "ident")] = {*latitude, *longitude};
    }
    return true;
}

bool ImportNavaids(SImportContext& context, std::string& error)
{
    CSourceTable table;
    if (!table.Read(context.root, kNavaids,
                    {"NAV_ID", "NAV_TYPE", "NAME", "LAT_DECIMAL", "LONG_DECIMAL", "ALT_CODE", "MAG_VARN",
                     "MAG_VARN_HEMIS", "FREQ"},
                    context.log, error))
        return false;
    SCsvTable& vors = context.Table("vors.csv", {"ident", "name", "lat", "lon", "class", "magvar", "mhz"});
    SCsvTable& ndbs = context.Table("ndbs.csv", {"ident", "name", "lat", "lon", "magvar", "khz"});
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::string type = table.Text(r, "NAV_TYPE"), ident = table.Text(r, "NAV_ID");
        // These kinds are expected and dropped without a log line; only a type that no list knows
        // is logged below.
        if (IsLeftOutKind(type))
            continue;
        const int kindFlags = VorKindFlags(type);
        if (kindFlags == 0 && !IsNdb(type)) {
            context.log.Skip(table.Name(), table.LineOf(r), ident + ": unknown kind \"" + type + "\"");
            continue;
        }
        const auto latitude = table.Number(r, "LAT_DECIMAL"), longitude = table.Number(r, "LONG_DECIMAL");
        if (!latitude || !longitude) {
            context.log.Skip(table.Name(), table.LineOf(r), ident + ": no position");
            continue;
        }
        const std::string frequencyText = table.Text(r, "FREQ");
        const auto frequency = table.Number(r, "FREQ");
        // An empty frequency is allowed and written as 0; text that is not a number costs the
        // whole row.
        if (!frequencyText.empty() && !frequency) {
            context.log.Skip(table.Name(), table.LineOf(r), ident + ": bad frequency \"" + frequencyText + "\"");
            continue;
        }
        const SPlace place{*latitude, *longitude};
        // A VOR keeps the declination its radials are aligned to, however
        // old; every other navaid takes today's variation.
        const auto declination = table.Number(r, "MAG_VARN");
        // The source gives a size and a hemisphere, the table a signed whole number, east
        // positive: 12.6 with "W" becomes -13. A VOR without a declination falls back to the model
        // as well.
        const int magvar = kindFlags != 0 && declination
            ? static_cast<int>(std::lround(*declination)) * (table.Text(r, "MAG_VARN_HEMIS") == "W" ? -1 : 1)
            : context.MagneticVariation(place);
        const std::string lat = Degrees(place.latitude), lon = Degrees(place.longitude);
        const std::string name = table.Text(r, "NAME");
        // The class column joins the kind and altitude bits: a VORTAC with code "H" is 0x80 | 1,
        // written as 129.
        if (kindFlags != 0) {
            // A TACAN has a channel and no VOR frequency.
            vors.rows.push_back({ident, name, lat, lon,
                                 std::to_string(kindFlags | AltitudeClassFlags(table.Text(r, "ALT_CODE"))),
                                 std::to_string(magvar), Decimal(frequency.value_or(0), 2)});
        } else {
            ndbs.rows.push_back({ident, name, lat, lon, std::to_string(magvar), Decimal(frequency.value_or(0), 1)});
        }
        // VORs and NDBs can share an identifier. A VOR kind takes the entry even when it is
        // filled, an NDB only when it is free, so the order of the rows does not let an NDB
        // displace a VOR.
        if (!context.navaidPositions.count(ident) || kindFlags != 0)
            context.navaidPositions[ident] = place;
    }
    return true;
}

// Needs ImportPositions to have run; with an empty position map every fix would be logged and left
// out.
bool ImportFixes(SImportContext& context, std::string& error)
{
    CSourceTable table;
    if (!table.Read(context.root, kFixes, {"FIX_ID"}, context.log, error))
        return false;
    SCsvTable& fixes = context.Table("fixes.csv", {"ident", "lat", "lon"});
    std::set<std::string> taken;
    for (size_t r = 0; r < table.RowCount(); ++r) {
        const std::string ident = table.Text(r, "FIX_ID");
        // The identifier is marked before its position is looked up, so a fix without one is
        // logged once and not for each chart.
        if (!taken.insert(ident).second)
            continue;   // one row per chart the fix is on
        const auto found = context.positions.find(ident);
        if (found == context.positions.end()) {
            context.log.Skip(table.Name(), table.LineOf(r), ident + ": no position");
            continue;
        }
        fixes.rows.push_back({ident, Degrees(found->second.latitude), Degrees(found->second.longitude)});
    }
    return true;
}
