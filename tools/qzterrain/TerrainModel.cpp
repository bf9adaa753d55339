#include "TerrainModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kSrtmSide = 1201;

struct SPeak {
    double latitude;
    double longitude;
    double metres;
    double radiusDeg;
};

// Volcanoes and massifs no SRTM tile here covers.
constexpr SPeak kPeaks[] = {
    {46.853, -121.760, 4392, 0.10},    // Rainier
    {46.202, -121.490, 3743, 0.09},    // Adams
    {46.191, -122.194, 2549, 0.08},    // St Helens
    {48.777, -121.813, 3286, 0.09},    // Baker
    {48.112, -121.113, 3213, 0.08},    // Glacier Peak
    {45.373, -121.696, 3429, 0.09},    // Hood
    {47.801, -123.711, 2432, 0.10},    // Olympus
    {47.80, -123.55, 1500, 0.45},      // the Olympic range
    {45.95, -117.85, 1500, 0.45},      // the Blue Mountains
    {46.50, -123.50, 500, 0.40},       // the Willapa Hills
};

double Bump(double latitude, double longitude, double cosLatitude, const SPeak& peak)
{
    const double dy = latitude - peak.latitude;
    const double dx = (longitude - peak.longitude) * cosLatitude;
    const double spread = (dx * dx + dy * dy) / (peak.radiusDeg * peak.radiusDeg);
    // Beyond four radii a peak adds less than a millimetre: the exponential
    // is left out there, most of the region, where it took most of the time.
    return spread > 16 ? 0 : peak.metres * std::exp(-spread);
}

} // namespace

bool CTerrainModel::LoadSrtm(const std::string& folder, std::string& error)
{
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".hgt")
            names.push_back(entry.path());
    }
    std::sort(names.begin(), names.end());
    for (const auto& path : names) {
        SSrtmTile tile;
        char ns = 0, ew = 0;
        int latitude = 0, longitude = 0;
        if (std::sscanf(path.filename().string().c_str(), "%c%d%c%d", &ns, &latitude, &ew, &longitude) != 4
            || (ns != 'N' && ns != 'S') || (ew != 'E' && ew != 'W')) {
            error = path.string() + ": not an SRTM tile name";
            return false;
        }
        tile.south = ns == 'N' ? latitude : -latitude;
        tile.west = ew == 'E' ? longitude : -longitude;
        std::ifstream in(path, std::ios::binary);
        std::vector<unsigned char> bytes(2 * kSrtmSide * kSrtmSide);
        if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
            error = path.string() + ": shorter than 1201 x 1201 samples";
            return false;
        }
        tile.samples.resize(kSrtmSide * kSrtmSide);
        for (size_t i = 0; i < tile.samples.size(); ++i)
            tile.samples[i] = static_cast<std::int16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
        m_tiles.push_back(std::move(tile));
    }
    return true;
}

const CTerrainModel::SSrtmTile* CTerrainModel::FindTile(double latitude, double longitude) const
{
    for (const SSrtmTile& tile : m_tiles) {
        if (latitude >= tile.south && latitude <= tile.south + 1 && longitude >= tile.west
            && longitude <= tile.west + 1)
            return &tile;
    }
    return nullptr;
}

bool CTerrainModel::IsReal(double latitude, double longitude) const
{
    return FindTile(latitude, longitude) != nullptr;
}

std::vector<std::pair<int, int>> CTerrainModel::SurveyedCells() const
{
    std::vector<std::pair<int, int>> cells;
    for (const SSrtmTile& tile : m_tiles)
        cells.emplace_back(tile.south, tile.west);
    return cells;
}

int CTerrainModel::Elevation(double latitude, double longitude) const
{
    const SSrtmTile* tile = FindTile(latitude, longitude);
    if (!tile)
        return ModelElevation(latitude, longitude);
    // Bilinear between the four samples around the place.
    const double y = (tile->south + 1 - latitude) * (kSrtmSide - 1);
    const double x = (longitude - tile->west) * (kSrtmSide - 1);
    const int row = std::clamp(static_cast<int>(y), 0, kSrtmSide - 2);
    const int column = std::clamp(static_cast<int>(x), 0, kSrtmSide - 2);
    const double fy = y - row;
    const double fx = x - column;
    const auto at = [tile](int r, int c) { return static_cast<double>(tile->samples[r * kSrtmSide + c]); };
    const double top = at(row, column) * (1 - fx) + at(row, column + 1) * fx;
    const double bottom = at(row + 1, column) * (1 - fx) + at(row + 1, column + 1) * fx;
    return static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
}

int CTerrainModel::ModelElevation(double latitude, double longitude)
{
    // The open Pacific, the Strait of Juan de Fuca and the Columbia's mouth.
    if (longitude < -124.15 - 0.3 * (latitude - 46) / 3.5)
        return 0;
    if (latitude > 48.15 && latitude < 48.45 && longitude < -123.0)
        return 0;
    // Lowland near the coast and the Sound, the Cascade crest, the plateau
    // east of it rising toward Idaho.
    double metres = 60;
    const double fromCrest = longitude + 121.3;
    metres += 1500 * std::exp(-fromCrest * fromCrest / 0.35);
    if (longitude > -121.3)
        metres = std::max(metres, 250 + 260 * (longitude + 121.3) + 120 * std::max(0.0, latitude - 47));
    const double cosLatitude = std::cos(latitude * 3.14159265358979 / 180);
    for (const SPeak& peak : kPeaks)
        metres = std::max(metres, 60 + Bump(latitude, longitude, cosLatitude, peak));
    // Ridges and valleys, so the relief is not smooth everywhere.
    metres += 0.12 * metres * std::sin(latitude * 37) * std::cos(longitude * 29)
              + 0.05 * metres * std::sin(latitude * 131 + longitude * 97);
    return std::max(1, static_cast<int>(metres));
}
