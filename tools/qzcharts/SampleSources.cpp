#include "SampleSources.h"

#include "AirportList.h"
#include "ChartRect.h"
#include "CsvTable.h"
#include "DataFileAccess.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <cstdlib>
#include <memory>

namespace {

SSamplePoint PointOf(const CWaypoint& waypoint)
{
    return {waypoint.GetIdent(), waypoint.GetName(), waypoint.GetPosition(), waypoint.GetElevation(),
            waypoint.GetMagVar()};
}

std::vector<SSamplePoint> PointsIn(const CNavInfoData& list, const CChartRect& box)
{
    CNavInfoData::RecordNumbers records;
    list.CollectInRect(box, records);
    std::vector<SSamplePoint> points;
    for (int record : records) {
        const std::unique_ptr<CWaypoint> waypoint(list.CreateWaypoint(record));
        if (waypoint)
            points.push_back(PointOf(*waypoint));
    }
    return points;
}

// The runways of the airport whose two ends are surveyed.
std::vector<SSampleRunway> RunwaysOf(const SCsvTable& table, const std::string& ident)
{
    const int airport = table.Column("airport_ident");
    const int length = table.Column("length_ft");
    const int closed = table.Column("closed");
    const int lowIdent = table.Column("le_ident");
    const int lowLat = table.Column("le_latitude_deg");
    const int lowLon = table.Column("le_longitude_deg");
    const int highIdent = table.Column("he_ident");
    const int highLat = table.Column("he_latitude_deg");
    const int highLon = table.Column("he_longitude_deg");
    std::vector<SSampleRunway> runways;
    for (const std::vector<std::string>& row : table.rows) {
        if (row[airport] != ident || row[closed] == "1" || row[lowLat].empty() || row[highLat].empty())
            continue;
        runways.push_back({row[lowIdent] + "/" + row[highIdent], std::atoi(row[length].c_str()),
                           CChartPoint(std::atof(row[lowLat].c_str()), std::atof(row[lowLon].c_str())),
                           CChartPoint(std::atof(row[highLat].c_str()), std::atof(row[highLon].c_str()))});
    }
    return runways;
}

} // namespace

bool ReadSampleSources(const std::string& dataRoot, const std::string& runwayTable,
                       const std::vector<SSampleAirportName>& airportNames, double west, double east, double north,
                       double south, SSampleSources& sources, std::string& error)
{
    SCsvTable runways;
    if (!ReadCsvFile(runwayTable, runways, error))
        return false;
    const CDataFileAccess access(dataRoot);
    const CAirportList airports(dataRoot, &access);
    for (const SSampleAirportName& name : airportNames) {
        const std::unique_ptr<CWaypoint> airport(airports.FindExact(name.ident));
        if (!airport) {
            error = "no airport " + name.ident + " in " + dataRoot;
            return false;
        }
        sources.airports.push_back({PointOf(*airport), name.city, RunwaysOf(runways, name.ident)});
    }
    const CChartRect box(west, east, north, south);
    sources.vors = PointsIn(CVORList(dataRoot, &access), box);
    sources.fixes = PointsIn(CWPTList(dataRoot, &access), box);
    return true;
}
