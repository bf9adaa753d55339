#pragma once
// Writers of product blocks for the tests: headers, zlib and PPM payloads,
// and the run-length and 2-bit delta coding of raster pixels.

#include "LittleEndian.h"   // Bytes and PutInt32, shared with the data-set writers

#include <array>
#include <cstdint>
#include <string>
#include <vector>

void PutInt16(Bytes& block, std::size_t offset, std::int16_t value);
void PutDegrees(Bytes& block, std::size_t offset, double degrees);

Bytes ZlibCompress(const Bytes& data);
// A PPM payload (header included) of order 6 in 1 MB.
Bytes PpmCompress(const Bytes& data);

// Pixel values 0 to 15, coded as steps of up to 3 or as absolute values.
Bytes EncodeDeltas(const Bytes& pixels);
// Zero runs of 2 to 129 bytes and literal runs of up to 128 bytes.
Bytes EncodeRuns(const Bytes& data);

struct SRasterLayout {
    std::uint8_t type = 1;
    std::int32_t time = 0;
    double centerLatitude = 0;
    double centerLongitude = 0;
    double scaleLatitude = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::int16_t pixelSizeM = 0;
};

// A raster block whose pixels go through delta, run and zlib coding.
Bytes MakeZlibRaster(const SRasterLayout& layout, const Bytes& pixels);
// A raster block with the given PPM payload from offset 29.
Bytes MakePpmRaster(const SRasterLayout& layout, const Bytes& ppmPayload);

// A block of the compressed families: header of headerBytes bytes (the
// payload offset of the type's family), the given compression byte, lengths
// and time, then the payload.
Bytes MakeCompressedBlock(std::uint8_t type, std::size_t headerBytes, int compression, const Bytes& payload,
                          std::int32_t uncompressedLength, std::int32_t time);

// A model-grid block (types 12, 13 and 16) of the grid kind, its payload a
// hundred bytes of ones.
Bytes MakeModelGridBlock(std::uint8_t type, std::int32_t time, int gridKind = 1);

// A radar-coverage block (types 4 and 56) with the given site mask.
Bytes MakeCoverageBlock(std::uint8_t type, std::int32_t time, const Bytes& mask);

// A block of the compressed families holding a text: PPM (compression 1)
// with the text's exact length, or zlib (any other) with an uncompressed
// length that holds both the text and its stream.
Bytes MakeTextBlock(std::uint8_t type, std::size_t headerBytes, const std::string& text, int compression,
                    std::int32_t time);

// A satellite-mosaic block (type 50) of the cells and level table: with
// coding 3 the cells PPM-coded, with any other run-length then zlib coded.
Bytes MakeMosaicBlock(const SRasterLayout& layout, const std::array<std::int16_t, 16>& levels, const Bytes& cells,
                      int coding);
