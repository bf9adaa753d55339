#pragma once
// A terrain picture: a picture that also holds the elevations (signed 16-bit
// metres) of the area it shows, one sample per pixel, and paints itself from
// them either with the elevation tints or with the terrain warning colours
// for the aircraft's altitude: red where terrain reaches within 33 m below
// the aircraft or above it, yellow within 333 m below (never below 11 m, so
// the shore and the sea stay clear), elsewhere a key colour the caller makes
// transparent.

#include "GDImage.h"
#include "TerrainTilesList.h"

#include <cstdint>
#include <vector>

class CChartCoordObject;
class CElevation;

class CTAWSImage : public CGDImage {
public:
    static constexpr int kRed = 0xFF0000;
    static constexpr int kYellow = 0xFFFF00;
    // Ground whose elevation is not known: never left clear.
    static constexpr int kUnknown = 0xFF00FF;
    // The key of the pictures painted from the samples.
    static constexpr int kClearKey = 0xFAFAFF;
    // The key of the pictures painted from an elevation image.
    static constexpr int kImageClearKey = 0xFFFF0A;
    // Terrain closer below the aircraft than this is red, ...
    static constexpr int kRedMargin = 33;
    // ... closer than this yellow, ...
    static constexpr int kYellowMargin = 333;
    // ... unless it lies this low or lower.
    static constexpr int kLowestYellow = 10;

    // The samples exist only withSamples, all 0.
    CTAWSImage(int width, int height, bool withSamples);

    bool HasSamples() const { return !m_samples.empty(); }
    std::int16_t GetSample(int column, int row) const { return m_samples[Index(column, row)]; }
    void SetSample(int column, int row, std::int16_t value) { m_samples[Index(column, row)] = value; }

    // Fills the samples of the area the coordinates map onto the picture from
    // the terrain of the level, one level pixel per sample along a row (no
    // horizontal scaling) and rows by latitude. Places the terrain does not
    // reach read 0. False when the level's terrain file is not there: the
    // samples then say nothing about the ground.
    bool FillElevations(CTerrainTilesList& terrain, const CChartCoordObject& coords, int level);

    // Paints the picture from the samples with the elevation tints.
    void ColorByElevation();
    // Paints the picture from the samples with the warning colours.
    void ColorTaws(const CElevation& altitude);
    // Paints the picture with the warning colours from an image whose pixel
    // values are elevations (its size decides the walk); needs no samples.
    void ColorTawsFromImage(const CGDImage& elevations, std::int16_t altitudeMetres);
    // The same from elevations kept as numbers, rows of width one after
    // another.
    void ColorTawsFromSamples(const std::vector<std::int16_t>& elevations, int width, std::int16_t altitudeMetres);

    // The warning colour of terrain at elevation for an aircraft at altitude
    // (metres); clear where there is no warning.
    static int WarningColor(int elevation, int altitude, int clear)
    {
        if (elevation == CTerrainTilesList::kNoElevation)
            return kUnknown;
        if (elevation > altitude - kRedMargin)
            return kRed;
        if (elevation > altitude - kYellowMargin && elevation > kLowestYellow)
            return kYellow;
        return clear;
    }

private:
    // Paints the warning colours of elevationAt(x, y) over width x height
    // pixels, the rest of the picture clear.
    template <class ElevationAt>
    void PaintWarnings(int width, int height, ElevationAt elevationAt, std::int16_t altitudeMetres);

    size_t Index(int column, int row) const
    {
        return static_cast<size_t>(row) * static_cast<size_t>(GetWidth()) + static_cast<size_t>(column);
    }

    std::vector<std::int16_t> m_samples;
};
