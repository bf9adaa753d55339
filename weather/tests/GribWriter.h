#pragma once
// Writes small GRIB edition 1 messages on a Lambert conformal grid for the
// decoder's tests: every field the decoder reads is settable, and the
// section offsets are returned so a test can damage one field.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct GribFixture {
    // Grid description; coordinates in thousandths of a degree, written with
    // GRIB's sign bit when negative.
    int nx = 3;
    int ny = 2;
    long la1 = 12190;
    long lo1 = 265000;
    long loV = 265500;
    long dx = 40635;
    long dy = 40635;
    int resolutionFlags = 0x08;
    int projectionCentre = 0;
    int scanningMode = 0x40;
    long latin1 = 25000;
    long latin2 = 25000;
    int representationType = 3;

    // Product definition.
    int centre = 7;
    int parameter = 33;
    int levelType = 100;
    int level = 300;
    int decimalScale = 0;
    bool withGrid = true;

    // One entry per point, 1 where a value is packed; empty: no bitmap section.
    std::vector<int> bitmap;

    // Binary data.
    int dataFlags = 0;
    int binaryScale = 0;
    std::array<std::uint8_t, 4> reference = {0, 0, 0, 0};  // IBM single precision
    int bitsPerValue = 8;
    std::vector<std::uint32_t> packed = {1, 2, 3, 4, 5, 6};
};

struct GribMessage {
    std::vector<std::uint8_t> bytes;
    // Start of each section; bms is 0 without a bitmap.
    std::size_t pds = 0;
    std::size_t gds = 0;
    std::size_t bms = 0;
    std::size_t bds = 0;
    // One past the data section (the end marker follows).
    std::size_t bdsEnd = 0;
};

GribMessage WriteGrib(const GribFixture& fixture);

// Overwrites count bytes at offset with value, big-endian.
void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t offset, int count, unsigned long value);

// The bits of values, width bits each, most significant first, padded with
// zero bits to whole bytes.
std::vector<std::uint8_t> PackBits(const std::vector<std::uint32_t>& values, int width);
