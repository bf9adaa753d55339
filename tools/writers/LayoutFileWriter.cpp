#include "LayoutFileWriter.h"

#include "AirspaceFileWriter.h"
#include "AirwayFileWriter.h"
#include "ObstacleFileWriter.h"

bool BuildLayoutFile(const std::string& layout, const SCsvTable& table, std::int32_t leadingWord,
                     std::int32_t cycle, Bytes& content, std::string& error)
{
    if (layout == "obstacles")
        return BuildObstacleFile(table, leadingWord, cycle, content, error);
    if (layout == "airways")
        return BuildAirwayFile(table, leadingWord, cycle, content, error);
    if (layout == "suas")
        return BuildAirspaceFile(table, EAirspacePoints::Degrees, leadingWord, cycle, content, error);
    if (layout == "term")
        return BuildAirspaceFile(table, EAirspacePoints::MicroDegrees, leadingWord, cycle, content, error);
    error = "unknown layout \"" + layout + "\"";
    return false;
}
