#pragma once
// A raster product (radar, lightning, echo tops, three-level rasters): one
// byte per pixel, rows from the north, on a frame centred on a position.
//
// Block layout:
//   0 type, 1 compression (signed), 2-5 compressed length (PPM payloads),
//   6 not used, 7-10 centre latitude, 11-14 centre longitude, 15-18 time,
//   19-22 scale latitude, 23-24 width, 25-26 height, 27-28 pixel size in
//   metres (16-bit signed), then
//   PPM (compression 1): the payload from 29, decoding to width x height;
//   otherwise: 29-32 size of the zlib-decoded data, 33-36 size after run
//   expansion, the zlib stream from 37 to the end. The expanded data are
//   2-bit codes that step the pixel value up and down.

#include "XMDataBlock.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CXMRaster : public CXMDataBlock {
public:
    // Parses a raster block. A block that is not current is left undecoded;
    // one that breaks a rule leaves the raster invalid and damaged, with a
    // log line.
    CXMRaster(const std::uint8_t* block, std::size_t length);

    // Results of DecodeDeltas.
    enum { kDeltasExact = 0, kDeltasShort = 1, kDeltasLeftOver = 2 };

    // Decodes 2-bit codes, most significant pair of each byte first, into
    // count pixels: 00 repeat, 01 up by the step, 10 down by the step, 11
    // widen the step; a third 11 in a row takes the next two codes a and b
    // as the value a + 4b. Stops early when the source ends (the rest of the
    // pixels stay as they are).
    static int DecodeDeltas(std::uint8_t* pixels, std::size_t count, const std::uint8_t* source,
                            std::size_t length);

    // The geographic frame of the pixels, in degrees.
    void GetFrame(double& west, double& east, double& north, double& south) const;
    // The frame, when it puts the picture somewhere on the map: a pixel size
    // of 0 or below, or a scale latitude at a pole, does not.
    bool GetUsableFrame(double& west, double& east, double& north, double& south) const;

    double m_centerLatitude = 0;
    double m_centerLongitude = 0;
    double m_scaleLatitude = 0;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
    std::int32_t m_pixelSizeM = 0;
    std::int32_t m_zlibSize = 0;
    std::int32_t m_expandedSize = 0;
    // width x height values, rows from the top; empty when not decoded.
    std::vector<std::uint8_t> m_pixels;

private:
    void DecodePixels(const std::uint8_t* block, std::size_t length, std::int32_t compressedLength);
};
