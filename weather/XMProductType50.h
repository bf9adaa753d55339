#pragma once
// U.S. and Canada satellite mosaic (cloud tops): a grid of cloud-top levels
// over a box centred on a point, turned once into a grey OpenGL image (the
// higher the cloud, the brighter) cut into tiles; the map hides the levels
// below a chosen altitude through the tiled image's filter.
//
// Block (little-endian, signed):
//   0 type (50), 1 coding: 3 = PPM-coded cells, else zlib then run-length
//   2 compressed size (4), 6 not used, 7 centre latitude, 11 centre longitude
//   (millionths of a degree, 4 each), 15 time (4), 19 scale latitude (4),
//   23 width, 25 height (cells), 27 cell size in metres (2 each), 29 level
//   table of 16 values (2 each), 61 PPM cells; or 61 zlib output size (4),
//   65 run-length output size (4), 69 the zlib stream to the end.
// The file is exactly the compressed size plus 67 bytes long.

#include "XMDataBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CChartCoordObject;
class CTiledOglSatVizImage;

class CXMProductType50 : public CXMDataBlock {
public:
    static constexpr std::size_t kHeaderBytes = 61;
    static constexpr int kLevels = 16;
    // Grids beyond this many cells a side are not a mosaic the service sends.
    static constexpr int kMaxSideCells = 4096;

    CXMProductType50(const std::uint8_t* block, std::size_t length);
    ~CXMProductType50() override;
    CXMProductType50(const CXMProductType50&) = delete;
    CXMProductType50& operator=(const CXMProductType50&) = delete;

    // The grey a cloud-top level gets under the top level in use: level x
    // (128 / top) + 128, held to 255; 0 (nothing drawn) for level 0 and the
    // levels above the top.
    static int GreyOfLevel(int level, int topLevel);

    // Null unless the block is valid.
    const CTiledOglSatVizImage* GetImage() const { return m_pImage.get(); }
    CTiledOglSatVizImage* GetImage() { return m_pImage.get(); }
    const CChartCoordObject* GetMapping() const { return m_pMapping.get(); }
    // Row by row from the north, one level a cell; empty unless valid.
    const std::vector<std::uint8_t>& GetCells() const { return m_cells; }

    double m_dCenterLatitude = 0;
    double m_dCenterLongitude = 0;
    double m_dScaleLatitude = 0;
    std::int32_t m_compressedLength = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nCellSizeM = 0;
    std::int32_t m_zlibLength = 0;
    std::int32_t m_runLength = 0;
    std::array<std::int16_t, kLevels> m_levels{};
    // The highest level in use (1 to 15).
    int m_nTopLevel = 15;

private:
    bool ReadCells(const std::uint8_t* block, std::size_t length);
    void MakeImage();

    std::vector<std::uint8_t> m_cells;
    std::unique_ptr<CChartCoordObject> m_pMapping;
    std::unique_ptr<CTiledOglSatVizImage> m_pImage;
};
