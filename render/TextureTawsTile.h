#pragma once
// A TAWS tile: terrain elevations kept as numbers and painted with the
// warning colours for the aircraft's altitude, again whenever the altitude
// has moved by more than 23 m since the last painting. The tile keeps the
// elevations (2 bytes a pixel) and the texture, painted again in place; the
// picture painted for the texture goes once the texture holds it.

#include "TextureTile.h"

#include <bitset>
#include <cstdint>
#include <vector>

class CTextureTawsTile : public CTextureTile {
public:
    // Altitude changes up to this many metres keep the tile's colours.
    static constexpr int kRecolorStep = 23;
    // The texture's opacity, in percent.
    static constexpr int kOpacity = 70;

    CTextureTawsTile();
    ~CTextureTawsTile() override;

    // Keeps the elevations (the tile service may drop its own);
    // makes no GL picture.
    void SetImage(const CGDImage& elevations, const CChartPoint& northWest, const CChartPoint& northEast,
                  const CChartPoint& southWest, const CChartPoint& southEast) override;
    // The texture of the last recolouring; null before the first.
    CGLTexture* GetTexture(bool create) override;
    // Recolours for the altitude in metres unless the tile has a texture
    // painted within 23 m of it. A context must be current. True when it
    // painted.
    bool UpdateTaws(int altitudeMetres);
    // No altitude to colour for: the tile shows nothing until the next
    // UpdateTaws. A context must be current.
    void DropColours();

    // The tile's ground in blocks of a side this many times smaller than its own.
    static constexpr int kBlocks = 16;
    // True when some of the block's ground (or, without a block, of the
    // tile's) is not known to the data set: it is painted in the unknown colour.
    bool HasUnknownGround() const { return m_unknownBlocks.any(); }
    bool HasUnknownGround(int blockColumn, int blockRow) const
    {
        return m_unknownBlocks.test(static_cast<size_t>(blockRow * kBlocks + blockColumn));
    }
    int GetLastAltitude() const { return m_lastAltitude; }

private:
    std::vector<std::int16_t> m_elevations;
    int m_width = 0;
    std::bitset<kBlocks * kBlocks> m_unknownBlocks;
    int m_lastAltitude = -1;
};
