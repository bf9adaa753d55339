/*
 * Writes the route as bare values back to back, with nothing naming or separating them, so the
 * order and kind of each call below is the format itself.
 */
#include "BinaryRouteWriter.h"

#include "ChartPoint.h"
#include "File.h"
#include "FileNumbers.h"
#include "FileString.h"
#include "RouteFile.h"
#include "Waypoint.h"

void WriteBinaryRoute(const std::string& path, const CChartPoint& second)
{
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    for (const std::int32_t value : {CRouteFile::kBinaryMagic, 3, 1, 0, 1})
        WriteFileInt32(file, value);
    WriteFileString(file, "1430");
    WriteFileString(file, "KALT");
    WriteFileDouble(file, 0);
    for (const std::int32_t value : {4500, 0, 0, 2})
        WriteFileInt32(file, value);
    CWaypoint("KSEA", "KSEA", CChartPoint(47.5, -122.3), CWaypoint::kAirport, 15, 0, 0).WriteBinary(file);
    // Every other value written is a constant, so two files can differ only here.
    CWaypoint("KPAE", "KPAE", second, CWaypoint::kAirport, 15, 0, 0).WriteBinary(file);
}
