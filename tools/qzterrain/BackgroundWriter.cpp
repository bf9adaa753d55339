/*
 * Draws the map's background pictures level by level and stores each variant of a level in a file
 * of its own. For a level, CLevelGrid ties world pixels to degrees, DrawLevel lists the tiles the
 * area touches and lets a few threads draw them, and WriteLevelFile puts the encoded blocks into a
 * raw tile file that WriteDataFile then turns into the finished one. DrawTile samples the ground
 * once and colours all three pictures from it, so they agree on where water and the area's edge
 * lie. The workers share the model, the grid and the colour ramp, and each tile is written by one
 * worker only.
 */
#include "BackgroundWriter.h"

#include "ColorList.h"
#include "ElevationColors.h"
#include "FileException.h"
#include "MapTiles.h"
#include "SecureFile.h"
#include "TerrainModel.h"
#include "ZoomLevel.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kTileSide = 512;
constexpr int kLastBaseLevel = 5;
constexpr int kLastLightLevel = 7;
constexpr int kOutside = 0x000000;

constexpr int kTerrainWater = 0x9CC3E6;
constexpr int kPaper = 0xF9F5D4;    // the light map's paper, which the map clears over the relief
constexpr int kLightWater = 0xB5D3EF;
constexpr int kShore = 0x6E9CCB;
constexpr int kBrownWater = 0xA9C4D6;

// Elevations are tinted in bands and shaded in steps, so that a tile keeps
// to the 255 colours a compact tile holds without being reduced.
constexpr int kReliefBandMetres = 125;
// With twelve tints in kBrownRamp, all ground from 2750 m up shares the last one.
constexpr int kBrownBandMetres = 250;
// Both shade tables are indexed by ShadeStep's result, 0 to 5, and hold 1.0 at kFlatShade; a
// change of their length must go with its clamp.
constexpr double kReliefShades[] = {0.72, 0.81, 0.9, 1.0, 1.07, 1.14};
constexpr double kBrownShades[] = {0.84, 0.89, 0.95, 1.0, 1.04, 1.08};
constexpr int kFlatShade = 3;
// Steps of shade per unit of slope toward the light: the coarse levels'
// pixels span kilometres, where the steepest slope is a few hundredths.
constexpr double kShadeSteps = 12;
// Modelled ground is hatched every so many world pixels along the diagonal.
constexpr int kHatchSpacing = 6;
// Flat modelled ground drops from step 3 to step 1 on a hatch line, a factor of 0.81 instead of
// 1.0.
constexpr int kHatchShadeDrop = 2;

// The brown map's tints from the lowland up, one per band.
constexpr int kBrownRamp[] = {0xEFE4C8, 0xE8D9B4, 0xE0CC9F, 0xD7BE8B, 0xCDAE78, 0xC29F67, 0xB68F58,
                              0xA97F4B, 0x9B6F40, 0x8D6036, 0x80532E, 0x7A4E2A};

int Shaded(int colour, double factor)
{
    // The clamp keeps a brightened channel from spilling into the next one: 240 * 1.14 rounds to
    // 274 and is held at 255.
    const auto channel = [&](int shift) {
        return std::clamp(static_cast<int>(std::lround(((colour >> shift) & 0xFF) * factor)), 0, 255) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

// The files a level carries.
struct SLevelFiles {
    bool base = false;     // "TB"
    bool light = false;    // "G"
    bool brown = false;    // "B"
};

SLevelFiles FilesOfLevel(int level)
{
    // Level 4, for example, gets "TB" and "G", while level 6 gets "G" and "B".
    return {level <= kLastBaseLevel, level <= kLastLightLevel, level % 2 == 1 || level >= 6};
}

// A level's tile grid over the world and the elevations of one tile.
class CLevelGrid {
public:
    CLevelGrid(int level, const SBackgroundArea& area) : m_area(area)
    {
        const SIZE size = GetTileZoomLevelSize(level);
        m_width = size.cx;
        m_height = size.cy;
    }

    // The division by kTileSide turns a world pixel into a tile: in a world 4096 pixels wide,
    // longitude -120 is pixel 682 and so column 1.
    int Column(double longitude) const { return static_cast<int>((longitude + 180) / 360 * m_width) / kTileSide; }
    int Row(double latitude) const { return static_cast<int>((90 - latitude) / 180 * m_height) / kTileSide; }
    // These take world pixels, not tile pixels, and accept fractions, so that callers can add 0.5
    // to reach a pixel's centre.
    double Longitude(double x) const { return x * 360 / m_width - 180; }
    double Latitude(double y) const { return 90 - y * 180 / m_height; }
    bool Inside(double latitude, double longitude) const
    {
        // The edges belong to the area. West must not exceed east, so an area across the 180th
        // meridian cannot be expressed.
        return latitude <= m_area.north && latitude >= m_area.south && longitude >= m_area.west
               && longitude <= m_area.east;
    }
    // Ground metres from west to east and from north to south of a pixel.
    double PixelMetresEast(double latitude) const
    {
        // A degree of longitude is 111320 m at the equator and shrinks with the cosine of the
        // latitude, to about 76 km at 47 degrees.
        return 360.0 / m_width * 111320 * std::cos(latitude * 3.14159265358979 / 180);
    }
    double PixelMetresSouth() const { return 180.0 / m_height * 111320; }

    const SBackgroundArea& Area() const { return m_area; }

private:
    SBackgroundArea m_area;
    int m_width = 0;
    int m_height = 0;
};

// The elevations of a tile with a one-pixel border, -1 beyond the area, and
// whether each pixel's ground is surveyed.
struct STileGround {
    static constexpr int kSide = kTileSide + 2;
    std::vector<int> metres = std::vector<int>(kSide * kSide);
    std::vector<bool> surveyed = std::vector<bool>(kSide * kSide);
    // Takes x and y from -1 to kTileSide; At(-1, -1) is the first element of the border.
    int At(int x, int y) const { return metres[(y + 1) * kSide + x + 1]; }
};

// The border is sampled from the neighbouring tiles' world pixels, so shading and shore lines run
// across tile seams without the other tiles being at hand.
void SampleGround(const CTerrainModel& model, const CLevelGrid& grid, int column, int row, STileGround& ground)
{
    for (int y = -1; y <= kTileSide; ++y) {
        const double latitude = grid.Latitude(row * kTileSide + y + 0.5);
        for (int x = -1; x <= kTileSide; ++x) {
            const double longitude = grid.Longitude(column * kTileSide + x + 0.5);
            const int index = (y + 1) * STileGround::kSide + x + 1;
            const bool inside = grid.Inside(latitude, longitude);
            // Ground below sea level is raised to 0, which DrawTile paints as water; this also
            // keeps -1 free to mean beyond the area.
            ground.metres[index] = inside ? std::max(0, model.Elevation(latitude, longitude)) : -1;
            ground.surveyed[index] = inside && model.IsReal(latitude, longitude);
        }
    }
}

// The shade step of a pixel: kFlatShade on flat ground, more where the
// ground falls toward the north-west light, less where it rises.
int ShadeStep(const STileGround& ground, const CLevelGrid& grid, int x, int y, double latitude)
{
    const int centre = ground.At(x, y);
    const auto near = [&](int dx, int dy) {
        const int metres = ground.At(x + dx, y + dy);
        // A neighbour beyond the area takes the centre's height, otherwise its -1 would look like
        // a cliff along the area's edge.
        return metres < 0 ? centre : metres;
    };
    const double east = (near(1, 0) - near(-1, 0)) / (2 * grid.PixelMetresEast(latitude));
    // Rows run southward, so the pixel above is the northern one.
    const double north = (near(0, -1) - near(0, 1)) / (2 * grid.PixelMetresSouth());
    // Ground that rises to the east or falls to the north faces the light; this projects the slope
    // onto the north-west to south-east diagonal.
    const double towardLight = (east - north) / std::sqrt(2.0);
    // A rise of 0.1 to the east gives 0.071 toward the light, times 12 is 0.85, so step 4.
    return std::clamp(kFlatShade + static_cast<int>(std::lround(towardLight * kShadeSteps)), 0, 5);
}

// A picture the level does not carry stays empty.
struct SEncodedTile {
    int column = 0;
    int row = 0;
    ImageBytes base;
    ImageBytes light;
    ImageBytes brown;
};

ImageBytes Encode(const CGDImage& picture)
{
    return COGLImage(picture, true, 100).EncodeCompactReduced();
}

// Paints all three pictures whatever the level carries and encodes only those wanted. Several
// threads run this at once, so it must change nothing but its own tile.
void DrawTile(const CTerrainModel& model, const CLevelGrid& grid, const SLevelFiles& files, const CColorList& ramp,
              SEncodedTile& tile)
{
    STileGround ground;
    SampleGround(model, grid, tile.column, tile.row, ground);
    CGDImage base(kTileSide, kTileSide);
    CGDImage light(kTileSide, kTileSide);
    CGDImage brown(kTileSide, kTileSide);
    for (int y = 0; y < kTileSide; ++y) {
        const double latitude = grid.Latitude(tile.row * kTileSide + y + 0.5);
        for (int x = 0; x < kTileSide; ++x) {
            const int metres = ground.At(x, y);
            // The area test comes first, as -1 is neither water nor a height to be banded.
            if (metres < 0) {
                for (CGDImage* picture : {&base, &light, &brown})
                    picture->SetPixel(x, y, kOutside);
                continue;
            }
            if (metres == 0) {
                base.SetPixel(x, y, kTerrainWater);
                light.SetPixel(x, y, kLightWater);
                brown.SetPixel(x, y, kBrownWater);
                continue;
            }
            const int shade = ShadeStep(ground, grid, x, y, latitude);
            // The hatch counts world pixels because 512 is no multiple of 6: counted within the
            // tile, the lines would jump at each seam.
            const int worldX = tile.column * kTileSide + x;
            const int worldY = tile.row * kTileSide + y;
            const bool surveyed = ground.surveyed[(y + 1) * STileGround::kSide + x + 1];
            const bool hatched = !surveyed && (worldX + worldY) % kHatchSpacing == 0;
            const int band = metres / kReliefBandMetres;
            // A band is tinted by its middle height: 300 m falls in band 2 and is coloured as 312
            // m.
            const int tint = ElevationColor(band * kReliefBandMetres + kReliefBandMetres / 2, ramp);
            // The lower bound keeps the index valid where a hatch line crosses ground already at
            // step 0 or 1.
            base.SetPixel(x, y, Shaded(tint, kReliefShades[std::max(0, shade - (hatched ? kHatchShadeDrop : 0))]));
            const int brownBand = std::min(metres / kBrownBandMetres, static_cast<int>(std::size(kBrownRamp)) - 1);
            brown.SetPixel(x, y, Shaded(kBrownRamp[brownBand], kBrownShades[shade]));
            // The shore line lies on the land side, on pixels with water directly beside, above or
            // below. Pixels beyond the area hold -1 and so draw no shore along its edge.
            bool shore = false;
            for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                shore = shore || ground.At(x + dx, y + dy) == 0;
            light.SetPixel(x, y, shore ? kShore : kPaper);
        }
    }
    // WriteLevelFile rejects an empty block, so the same flags must decide what is encoded here
    // and what is written later.
    if (files.base)
        tile.base = Encode(base);
    if (files.light)
        tile.light = Encode(light);
    if (files.brown)
        tile.brown = Encode(brown);
}

// The tiles of the level that the area touches, drawn on every core.
std::vector<SEncodedTile> DrawLevel(const CTerrainModel& model, const CLevelGrid& grid, const SLevelFiles& files)
{
    const SBackgroundArea& area = grid.Area();
    std::vector<SEncodedTile> tiles;
    // The list is complete before a thread starts, since the workers hold references into it and
    // it must not grow under them. Rows count from the north, hence the north edge first.
    for (int row = grid.Row(area.north); row <= grid.Row(area.south); ++row)
        for (int column = grid.Column(area.west); column <= grid.Column(area.east); ++column)
            tiles.push_back({column, row, {}, {}, {}});
    const std::unique_ptr<CColorList> ramp(MakeElevationRamp());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        // Each fetch of the counter hands out an index once, so no two threads draw the same tile
        // and a quick one simply takes more.
        for (size_t i = next++; i < tiles.size(); i = next++)
            DrawTile(model, grid, files, *ramp, tiles[i]);
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the number is unknown; the clamp gives one to four
    // threads, counting the calling one.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    for (unsigned i = 1; i < count; ++i)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    // The ramp may be emptied only after the joins, as the workers read it until then.
    ramp->DeleteAll();
    return tiles;
}

// The member pointer picks which of a tile's three pictures goes into this file.
bool WriteLevelFile(const std::string& folder, const std::string& variant, int level,
                    const std::vector<SEncodedTile>& tiles, ImageBytes SEncodedTile::*block, std::string& error)
{
    const std::string name = folder + "/Back" + variant + std::to_string(level);
    {
        // The inner block ends the tile file's life before WriteDataFile reads the raw file back
        // and removes it.
        CMapTiles file(name + ".raw", level, 0, 0);
        if (!file.HasFile()) {
            error = "cannot create " + name + ".raw";
            return false;
        }
        for (const SEncodedTile& tile : tiles) {
            const ImageBytes& bytes = tile.*block;
            if (bytes.empty() || !file.WriteTileData(tile.column, tile.row, bytes.data(), bytes.size())) {
                error = "tile " + std::to_string(tile.column) + ", " + std::to_string(tile.row) + " of " + name
                        + " does not fit its file";
                return false;
            }
        }
    }
    // A failure in here arrives as an exception and leaves error unset.
    WriteDataFile(name + ".raw", name + ".DAT");
    return true;
}

} // namespace

void WriteDataFile(const std::string& raw, const std::string& output)
{
    {
        CFile data(raw, CFile::modeRead);
        CSecureFile container;
        CFileException error(CFileException::none, output);
        if (!container.Open(output, CFile::modeCreate | CFile::modeWrite, &error))
            throw error;
        container.WriteHeader();
        std::vector<char> chunk(64 * 1024);
        // Read returns 0 at the end of the file; the last chunk is usually shorter, so n bytes are
        // written, not the whole buffer.
        while (unsigned n = data.Read(chunk.data(), static_cast<unsigned>(chunk.size())))
            container.Write(chunk.data(), n);
        container.Close();
    }
    // Runs after the block has closed both files, and only if the copy succeeded; an exception
    // before this leaves the raw file in place.
    std::filesystem::remove(raw);
}

bool WriteBackgrounds(const CTerrainModel& model, const SBackgroundArea& area, const std::string& folder,
                      std::string& error)
{
    std::filesystem::create_directories(folder);
    for (int level = 1; level <= kLastLightLevel; ++level) {
        const SLevelFiles files = FilesOfLevel(level);
        const CLevelGrid grid(level, area);
        // One level's tiles stay in memory until its files are written and are released before the
        // next level is drawn.
        const std::vector<SEncodedTile> tiles = DrawLevel(model, grid, files);
        // The first failure ends the run; files finished before it stay in the folder.
        if ((files.base && !WriteLevelFile(folder, "TB", level, tiles, &SEncodedTile::base, error))
            || (files.light && !WriteLevelFile(folder, "G", level, tiles, &SEncodedTile::light, error))
            || (files.brown && !WriteLevelFile(folder, "B", level, tiles, &SEncodedTile::brown, error)))
            return false;
    }
    return true;
}
