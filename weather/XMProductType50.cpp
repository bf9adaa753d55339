#include "XMProductType50.h"

#include "ChartCoordObject.h"
#include "OGLImage.h"
#include "TiledOglSatVizImage.h"
#include "XMBytes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kPpmCells = 3;
constexpr std::size_t kZlibOffset = 69;
constexpr std::int64_t kTrailerBytes = 67;
constexpr double kMetresPerDegree = 111320.64;
constexpr int kUnusedLevel = 128;
constexpr std::uint32_t kPixelTopByte = 0xC0;

} // namespace

CXMProductType50::CXMProductType50(const std::uint8_t* block, std::size_t length)
{
    if (!block || length <= kHeaderBytes) {
        MarkDamaged(50, "block of " + std::to_string(length) + " bytes is shorter than its header");
        return;
    }
    m_compressedLength = GetInt32(block + 2);
    if (std::int64_t(length) != std::int64_t(m_compressedLength) + kTrailerBytes) {
        MarkDamaged(50, "block of " + std::to_string(length) + " bytes does not hold its compressed size "
                            + std::to_string(m_compressedLength) + " and 67 bytes");
        return;
    }
    m_compression = std::int8_t(block[1]);
    m_dCenterLatitude = XMDegrees(block + 7);
    m_dCenterLongitude = XMDegrees(block + 11);
    m_time = GetInt32(block + 15);
    m_dScaleLatitude = XMDegrees(block + 19);
    m_nWidth = GetInt16(block + 23);
    m_nHeight = GetInt16(block + 25);
    m_nCellSizeM = GetInt16(block + 27);
    for (int i = 0; i < kLevels; ++i)
        m_levels[std::size_t(i)] = GetInt16(block + 29 + 2 * i);

    if (m_nWidth < 1 || m_nHeight < 1 || m_nWidth > kMaxSideCells || m_nHeight > kMaxSideCells
        || m_nCellSizeM < 1 || std::abs(m_dScaleLatitude) >= 89) {
        MarkDamaged(50, "grid of " + std::to_string(m_nWidth) + " x " + std::to_string(m_nHeight) + " cells of "
                            + std::to_string(m_nCellSizeM) + " m at scale latitude "
                            + std::to_string(m_dScaleLatitude) + " is not read");
        return;
    }
    if (!ReadCells(block, length)) {
        m_damaged = true;
        return;
    }

    const double latitudeStep = m_nCellSizeM / kMetresPerDegree;
    const double longitudeStep = latitudeStep / std::cos(m_dScaleLatitude * std::numbers::pi / 180);
    const double halfWidth = m_nWidth * longitudeStep / 2;
    const double halfHeight = m_nHeight * latitudeStep / 2;
    const CChartRect box(m_dCenterLongitude - halfWidth, m_dCenterLongitude + halfWidth,
                         m_dCenterLatitude + halfHeight, m_dCenterLatitude - halfHeight);
    m_pMapping = std::make_unique<CChartCoordObject>(box, RECT{0, 0, m_nWidth, m_nHeight});

    m_nTopLevel = kLevels - 1;
    while (m_nTopLevel > 1 && m_levels[std::size_t(m_nTopLevel)] == kUnusedLevel)
        --m_nTopLevel;
    if (m_nTopLevel == 1 && m_levels[1] == kUnusedLevel)
        m_nTopLevel = kLevels - 1;   // no level in use: all of them count
    MakeImage();
    m_valid = true;
}

CXMProductType50::~CXMProductType50() = default;

int CXMProductType50::GreyOfLevel(int level, int topLevel)
{
    if (level <= 0 || level > topLevel || topLevel < 1)
        return 0;
    return std::clamp(level * (128 / topLevel) + 128, 128, 255);
}

bool CXMProductType50::ReadCells(const std::uint8_t* block, std::size_t length)
{
    const std::size_t cells = std::size_t(m_nWidth) * std::size_t(m_nHeight);
    if (m_compression == kPpmCells) {
        if (m_compressedLength <= 0
            || !DecompressPpm(block + kHeaderBytes, std::size_t(m_compressedLength), cells, m_cells)) {
            LogBadBlock(50, "PPM cells do not decode to " + std::to_string(cells) + " cells");
            return false;
        }
        return true;
    }

    if (length <= kZlibOffset) {
        LogBadBlock(50, "block of " + std::to_string(length) + " bytes has no zlib stream");
        return false;
    }
    m_zlibLength = GetInt32(block + kHeaderBytes);
    m_runLength = GetInt32(block + kHeaderBytes + 4);
    // A run coding of the grid takes at most two bytes a cell (a literal run
    // of one each), so a larger zlib output is no coding of it.
    const std::int64_t largestRuns = 2 * std::int64_t(cells) + 1;
    std::vector<std::uint8_t> runs;
    if (m_zlibLength <= 0 || m_zlibLength > largestRuns
        || !DecompressZlib(block + kZlibOffset, length - kZlibOffset, std::size_t(m_zlibLength), runs)) {
        LogBadBlock(50, "zlib stream does not decode to " + std::to_string(m_zlibLength) + " bytes");
        return false;
    }
    if (m_runLength < std::int64_t(cells)) {
        LogBadBlock(50, "run-length output of " + std::to_string(m_runLength) + " bytes is short of "
                            + std::to_string(cells) + " cells");
        return false;
    }
    m_cells = ExpandRuns(runs.data(), runs.size(), cells);
    if (m_cells.size() != cells) {
        LogBadBlock(50, "runs give " + std::to_string(m_cells.size()) + " of " + std::to_string(cells) + " cells");
        m_cells.clear();
        return false;
    }
    return true;
}

void CXMProductType50::MakeImage()
{
    COGLImage image(m_nWidth, m_nHeight);
    for (int row = 0; row < m_nHeight; ++row) {
        const std::uint8_t* levels = m_cells.data() + std::size_t(row) * std::size_t(m_nWidth);
        for (int column = 0; column < m_nWidth; ++column) {
            const int grey = GreyOfLevel(levels[column], m_nTopLevel);
            if (grey > 0)
                image.SetPixel(column, m_nHeight - 1 - row,
                               static_cast<int>(kPixelTopByte << 24 | std::uint32_t(grey) * 0x010101u));
        }
    }
    image.ResizeToPowerOfTwo(false);
    m_pImage = std::make_unique<CTiledOglSatVizImage>(image);
}
