// qzterrain: writes the terrain elevation tile files of the data set's
// region from SRTM tiles and the region's relief model.
//
//   qzterrain <srtm-folder> <terrain-folder> [--area WEST EAST NORTH SOUTH]
//
// Writes Terr2.DAT to Terr7.DAT into the terrain folder: each level the
// whole world's grid of 512 x 512 tiles, with tiles only where the area
// (the data set's, 45 to 49.5 N, 125.5 to 116.2 W, by default) lies. A tile
// pixel's value is the elevation in whole metres at the pixel's centre, or
// the no-elevation mark beyond the area.
// Beside them goes the list of the cells the SRTM tiles cover, so that the
// program can mark the modelled ground as such. The map's background
// pictures of the area, drawn from the same elevations, go into the folder
// "Background" beside the terrain folder (both files lie in one catalogue
// folder of the data root).

#include "BackgroundWriter.h"
#include "FileException.h"
#include "MapTiles.h"
#include "SecureFile.h"
#include "TerrainModel.h"
#include "TerrainSurvey.h"
#include "TerrainTilesList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTileSize = 512;
// PNG keeps every elevation exactly and packs the relief best.
constexpr int kPngForm = 1;
constexpr int kLevelWidths[] = {5400, 10800, 21600, 43200, 108000, 216000};

struct SArea {
    double west = -125.5;
    double east = -116.2;
    double north = 49.5;
    double south = 45.0;
};

int Usage()
{
    std::fputs("usage: qzterrain <srtm-folder> <terrain-folder> [--area WEST EAST NORTH SOUTH]\n", stderr);
    return 2;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "qzterrain: %s\n", message.c_str());
    return 1;
}

bool WriteLevel(const CTerrainModel& model, const SArea& area, int level, const std::string& folder)
{
    const int width = kLevelWidths[level - 2];
    const int height = width / 2;
    const int rows = height / kTileSize;
    const double pixelsPerDegree = width / 360.0;
    const auto column = [&](double longitude) { return static_cast<int>((longitude + 180) * pixelsPerDegree) / kTileSize; };
    const auto row = [&](double latitude) { return static_cast<int>((90 - latitude) * pixelsPerDegree) / kTileSize; };

    const std::string raw = folder + "/Terr" + std::to_string(level) + ".raw";
    {
        CMapTiles file(raw, 2 * rows, rows, kTileSize, kTileSize, 0, 0);
        for (int r = row(area.north); r <= std::min(row(area.south), rows - 1); ++r) {
            for (int c = column(area.west); c <= column(area.east); ++c) {
                CGDImage tile(kTileSize, kTileSize);
                for (int y = 0; y < kTileSize; ++y) {
                    const double latitude = 90 - (r * kTileSize + y + 0.5) / pixelsPerDegree;
                    for (int x = 0; x < kTileSize; ++x) {
                        const double longitude = (c * kTileSize + x + 0.5) / pixelsPerDegree - 180;
                        const bool inside = latitude <= area.north && latitude >= area.south
                                            && longitude >= area.west && longitude <= area.east;
                        tile.SetPixel(x, y, (inside ? model.Elevation(latitude, longitude) : CTerrainTilesList::kNoElevation) & 0xFFFF);
                    }
                }
                if (!file.WriteTileImage(c, r, tile, kPngForm))
                    return false;
            }
        }
    }
    WriteDataFile(raw, folder + "/Terr" + std::to_string(level) + ".DAT");
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    SArea area;
    if (args.size() == 7 && args[2] == "--area") {
        char* end = nullptr;
        double* fields[] = {&area.west, &area.east, &area.north, &area.south};
        for (int i = 0; i < 4; ++i) {
            *fields[i] = std::strtod(args[3 + i].c_str(), &end);
            if (*end != '\0' || !std::isfinite(*fields[i]))
                return Usage();
        }
    } else if (args.size() != 2) {
        return Usage();
    }
    if (area.west >= area.east || area.south >= area.north || area.north > 90 || area.south < -90
        || area.west < -180 || area.east > 180)
        return Fail("the area is no rectangle on the earth");

    CTerrainModel model;
    std::string error;
    if (!model.LoadSrtm(args[0], error))
        return Fail(error);
    try {
        std::filesystem::create_directories(args[1]);
        for (int level = 2; level <= 7; ++level) {
            if (!WriteLevel(model, area, level, args[1]))
                return Fail("level " + std::to_string(level) + " does not fit its tile file");
        }
        if (!CTerrainSurvey::Write(args[1], model.SurveyedCells()))
            return Fail("cannot write the list of surveyed cells into " + args[1]);
        const std::string backgrounds = (std::filesystem::path(args[1]).parent_path() / "Background").string();
        if (!WriteBackgrounds(model, {area.west, area.east, area.north, area.south}, backgrounds, error))
            return Fail(error);
    } catch (const CFileException& e) {
        return Fail("cannot write " + e.m_strFileName);
    } catch (const std::filesystem::filesystem_error& e) {
        return Fail(e.what());
    }
    return 0;
}
