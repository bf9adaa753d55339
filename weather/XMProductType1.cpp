#include "XMProductType1.h"

#include "ChartRect.h"
#include "OGLImage.h"
#include "TiledOglImage.h"

#include <memory>
#include <new>

namespace {

// Greens for light rain, yellow and orange for moderate, reds for heavy,
// each at about four fifths opaque so the map shows through.
constexpr std::uint32_t kRadarLevelColors[] = {
    0,           0xCF64C864, 0xCF50A050, 0xCF3C783C,
    0xCF32BED2, 0xCF288CF0, 0xCF003CB4, 0xCF3214D2,
};

} // namespace

CXMProductType1::CXMProductType1(const std::uint8_t* block, std::size_t length) : CXMRaster(block, length)
{
    m_valid = false;
    if (!IsCurrent() || m_pixels.empty())
        return;
    const int type = std::int8_t(block[0]);
    double west = 0;
    double east = 0;
    double north = 0;
    double south = 0;
    if (!GetUsableFrame(west, east, north, south)) {
        MarkDamaged(type, "radar raster has no usable frame");
        return;
    }
    m_west = west;
    m_east = east;
    m_north = north;
    m_south = south;
    try {
        BuildImages();
    } catch (const std::bad_alloc&) {
        LogBadBlock(type, "no memory for the radar picture");
    }
    if (!m_valid) {
        m_west = m_east = m_north = m_south = 0;
        m_tileImages.DeleteAll();
        m_tileRects.DeleteAll();
        delete m_pTiledImage;
        m_pTiledImage = nullptr;
    }
}

CXMProductType1::~CXMProductType1()
{
    m_tileImages.DeleteAll();
    m_tileRects.DeleteAll();
    delete m_pTiledImage;
}

int CXMProductType1::LevelColor(int value)
{
    if (value < 0 || value >= int(std::size(kRadarLevelColors)))
        return 0;
    return static_cast<int>(kRadarLevelColors[value]);
}

void CXMProductType1::BuildImages()
{
    const auto working = std::make_unique<COGLImage>(m_width, m_height);
    if (!working->HasImage())
        throw std::bad_alloc();
    working->SetTransparentColor(0);
    for (std::int32_t row = 0; row < m_height; ++row) {
        const std::uint8_t* values = m_pixels.data() + std::size_t(row) * std::size_t(m_width);
        for (std::int32_t column = 0; column < m_width; ++column) {
            if (const int color = LevelColor(values[column]))
                working->SetPixel(column, row, color);
        }
    }

    // Textures want power-of-two sides; the picture is stretched, not padded,
    // so it still fills the raster's frame.
    working->ResizeToPowerOfTwo(false);
    const int tileWidth = working->GetWidth() / kTilesPerSide;
    const int tileHeight = working->GetHeight() / kTilesPerSide;
    const double longitudeStep = (m_east - m_west) / kTilesPerSide;
    const double latitudeStep = (m_north - m_south) / kTilesPerSide;
    for (int column = 0; column < kTilesPerSide; ++column) {
        for (int row = 0; row < kTilesPerSide; ++row) {
            auto tile = std::make_unique<COGLImage>(tileWidth, tileHeight);
            tile->PasteImage(*working, 0, 0, column * tileWidth, row * tileHeight);
            auto rect = std::make_unique<CChartRect>(m_west + column * longitudeStep,
                                                     m_west + (column + 1) * longitudeStep,
                                                     m_north - row * latitudeStep, m_north - (row + 1) * latitudeStep);
            m_tileImages.Add(tile.get());
            tile.release();
            m_tileRects.Add(rect.get());
            rect.release();
        }
    }
    m_pTiledImage = new CTiledOglImage(*working);
    m_mapping.Copy(CChartCoordObject(CChartRect(m_west, m_east, m_north, m_south), RECT{0, 0, m_width, m_height}));
    m_valid = true;
}
