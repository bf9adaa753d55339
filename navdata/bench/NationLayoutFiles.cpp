#include "NationLayoutFiles.h"

#include "AirspaceFileWriter.h"
#include "AirwayFileWriter.h"
#include "AirwayList.h"
#include "CatalogueWriter.h"
#include "DataFileWriter.h"
#include "GreatCircle.h"
#include "OBSList.h"
#include "ObstacleFileWriter.h"
#include "SUASList.h"
#include "TermList.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

constexpr double kSouth = 25, kNorth = 49, kWest = -124, kEast = -67;
constexpr int kRows = 110, kColumns = 135;   // the airway grid
constexpr int kHighStep = 3;                 // high airways join every third point

std::string AirwayName(char letter, int number)
{
    char name[8];
    std::snprintf(name, sizeof name, "%c%03d", letter, number % 1000);
    return name;
}

std::vector<SAirwaySegmentSource> Airways(std::mt19937& random)
{
    std::uniform_real_distribution<double> jitter(-0.05, 0.05);
    std::uniform_int_distribution<int> mea(4, 28), kind(0, 1);
    std::vector<std::pair<double, double>> grid;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            grid.emplace_back(kSouth + (kNorth - kSouth) * r / (kRows - 1) + jitter(random),
                              kWest + (kEast - kWest) * c / (kColumns - 1) + jitter(random));
    const auto at = [&](int r, int c) { return grid[size_t(r) * kColumns + size_t(c)]; };

    std::vector<SAirwaySegmentSource> segments;
    const auto join = [&](const std::string& name, std::int32_t segmentClass, std::pair<double, double> from,
                          std::pair<double, double> to) {
        segments.push_back({name, segmentClass, from.first, from.second, to.first, to.second, kind(random),
                            kind(random), segmentClass == 1 ? 500 * mea(random) : 18000});
    };
    for (int r = 0; r < kRows; ++r)
        for (int c = 1; c < kColumns; ++c)
            join(AirwayName('V', 1 + r), 1, at(r, c - 1), at(r, c));
    for (int c = 0; c < kColumns; ++c)
        for (int r = 1; r < kRows; ++r)
            join(AirwayName('V', 1 + kRows + c), 1, at(r - 1, c), at(r, c));
    for (int r = 0; r < kRows; r += kHighStep)
        for (int c = kHighStep; c < kColumns; c += kHighStep)
            join(AirwayName('J', 1 + r / kHighStep), 2, at(r, c - kHighStep), at(r, c));
    for (int c = 0; c < kColumns; c += kHighStep)
        for (int r = kHighStep; r < kRows; r += kHighStep)
            join(AirwayName('J', 500 + c / kHighStep), 2, at(r - kHighStep, c), at(r, c));
    return segments;
}

std::vector<SObstacleSource> Obstacles(std::mt19937& random)
{
    std::uniform_real_distribution<double> latitude(kSouth, kNorth), longitude(kWest, kEast);
    std::uniform_int_distribution<int> ground(0, 10000), height(50, 2000);
    std::vector<SObstacleSource> obstacles(400000);
    for (SObstacleSource& obstacle : obstacles) {
        const int above = height(random);
        obstacle = {latitude(random), longitude(random), ground(random) + above, above};
    }
    return obstacles;
}

// Areas around random centres: special-use ones as irregular polygons, the
// terminal ones as circles of 72 sides.
std::vector<SAirspaceSource> Areas(std::mt19937& random, int count, bool terminal)
{
    std::uniform_real_distribution<double> latitude(kSouth, kNorth), longitude(kWest, kEast), wobble(0.7, 1.0);
    std::uniform_int_distribution<int> radiusNm(3, terminal ? 30 : 60), sides(8, 400), type(terminal ? 2 : 1,
                                                                                           terminal ? 5 : 7);
    std::vector<SAirspaceSource> areas(static_cast<size_t>(count));
    for (int a = 0; a < count; ++a) {
        SAirspaceSource& area = areas[size_t(a)];
        area.type = type(random);
        area.name = (terminal ? "TERMINAL " : "SPECIAL USE ") + std::to_string(a);
        area.upperFt = 10000;
        area.remark = "MSL";
        const CChartPoint centre(latitude(random), longitude(random));
        const int n = terminal ? 72 : sides(random);
        const double radius = radiusNm(random);
        for (int i = 0; i <= n; ++i) {
            const CChartPoint p = GreatCircleDestination(centre, 360.0 * (i % n) / n,
                                                         radius * (terminal ? 1.0 : wobble(random)));
            area.boundary.emplace_back(p.GetLatitude(), p.GetLongitude());
        }
        area.boundary.back() = area.boundary.front();
    }
    return areas;
}

} // namespace

const CNationLayoutFiles& CNationLayoutFiles::Get()
{
    static const CNationLayoutFiles files;
    return files;
}

CNationLayoutFiles::CNationLayoutFiles()
{
    m_strRoot = (std::filesystem::temp_directory_path() / ("qz-nation-layout-" + std::to_string(::getpid()))).string() +
                "/";
    SCatalogue catalogue;
    for (std::int32_t id : {CAirwayList::kFileId, COBSList::kFileId, CSUASList::kFileId, CTermList::kFileId})
        catalogue.files.push_back({id, 1, 1, 0, "Nav", "Nation", ""});
    WriteCatalogue(catalogue, m_strRoot + "Services/Quazel/subdata.dat");

    std::mt19937 random(1);
    WriteDataFile(m_strRoot + "Nav/airway.dat", AirwayFileBytes(0, 1, Airways(random)));
    WriteDataFile(m_strRoot + "Nav/dof.dat", ObstacleFileBytes(0, 1, Obstacles(random)));
    WriteDataFile(m_strRoot + "Nav/suas.dat",
                  AirspaceFileBytes(0, 1, Areas(random, 1200, false), EAirspacePoints::Degrees));
    WriteDataFile(m_strRoot + "Nav/term.dat",
                  AirspaceFileBytes(0, 1, Areas(random, 3000, true), EAirspacePoints::MicroDegrees));
    m_pAccess = std::make_unique<CDataFileAccess>(m_strRoot);
}

CNationLayoutFiles::~CNationLayoutFiles()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_strRoot, ignored);
}
