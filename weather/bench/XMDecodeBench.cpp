// Decoding speed of the two largest satellite-weather inputs: the national
// radar mosaic (raster decode alone, and the whole product with its coloured
// tiles) and a model grid of GRIB values on a Lambert conformal grid. The
// inputs are made up with fixed seeds to look like the real thing: mostly
// clear sky with storm systems of rising levels, and a smooth wind field.

#include "GribWriter.h"
#include "XMBlockWriter.h"
#include "XMGrib.h"
#include "XMProductType1.h"
#include "XMRaster.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>

namespace {

constexpr std::time_t kNow = 1714996830;

std::time_t FixedNow()
{
    return kNow;
}

// The contiguous states at 2 km a pixel, as the national mosaic covers them.
constexpr std::int16_t kMosaicWidth = 2600;
constexpr std::int16_t kMosaicHeight = 1500;

Bytes MakeMosaicPixels()
{
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0, 1);
    struct SStorm { double x, y, radius, peak; };
    std::vector<SStorm> storms;
    for (int i = 0; i < 60; ++i)
        storms.push_back({unit(random) * kMosaicWidth, unit(random) * kMosaicHeight, 20 + unit(random) * 120,
                          2 + unit(random) * 6});
    Bytes pixels(std::size_t(kMosaicWidth) * kMosaicHeight, 0);
    for (const SStorm& storm : storms) {
        const int left = std::max(0, int(storm.x - storm.radius));
        const int right = std::min(int(kMosaicWidth), int(storm.x + storm.radius));
        const int top = std::max(0, int(storm.y - storm.radius));
        const int bottom = std::min(int(kMosaicHeight), int(storm.y + storm.radius));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                const double d = std::hypot(x - storm.x, y - storm.y) / storm.radius;
                // Ragged edges, strongest at the core.
                const double level = storm.peak * (1 - d) + unit(random) * 0.8;
                std::uint8_t& pixel = pixels[std::size_t(y) * kMosaicWidth + x];
                pixel = std::uint8_t(std::clamp(int(level), int(pixel), 7));
            }
        }
    }
    return pixels;
}

const Bytes& MosaicBlock()
{
    static const Bytes block = [] {
        SRasterLayout layout;
        layout.type = 1;
        layout.time = std::int32_t(kNow - 120);
        layout.centerLatitude = 37.5;
        layout.centerLongitude = -96;
        layout.scaleLatitude = 37.5;
        layout.width = kMosaicWidth;
        layout.height = kMosaicHeight;
        layout.pixelSizeM = 2000;
        return MakeZlibRaster(layout, MakeMosaicPixels());
    }();
    return block;
}

void BM_RadarMosaicRaster(benchmark::State& state)
{
    CXMDataBlock::SetClock(FixedNow);
    const Bytes& block = MosaicBlock();
    for (auto _ : state) {
        const CXMRaster raster(block.data(), block.size());
        benchmark::DoNotOptimize(raster.m_pixels.data());
        if (!raster.m_valid)
            state.SkipWithError("mosaic did not decode");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(block.size()));
    state.counters["pixels"] = double(kMosaicWidth) * kMosaicHeight;
    CXMDataBlock::SetClock(nullptr);
}
BENCHMARK(BM_RadarMosaicRaster)->Unit(benchmark::kMillisecond);

void BM_RadarMosaicProduct(benchmark::State& state)
{
    CXMDataBlock::SetClock(FixedNow);
    const Bytes& block = MosaicBlock();
    for (auto _ : state) {
        const CXMProductType1 radar(block.data(), block.size());
        benchmark::DoNotOptimize(radar.GetTiledImage());
        if (!radar.m_valid)
            state.SkipWithError("mosaic did not build");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(block.size()));
    CXMDataBlock::SetClock(nullptr);
}
BENCHMARK(BM_RadarMosaicProduct)->Unit(benchmark::kMillisecond);

// A wind component over the grid: a jet stream across a calm field, packed
// at the given width, with points outside the model's domain left out by
// the bitmap when asked.
GribMessage MakeModelGrid(int nx, int ny, int bitsPerValue, bool bitmap)
{
    std::mt19937 random(7);
    GribFixture fixture;
    fixture.nx = nx;
    fixture.ny = ny;
    fixture.la1 = 12190;
    fixture.lo1 = 226541;
    fixture.loV = 265000;
    fixture.dx = nx > 300 ? 12191 : 40635;
    fixture.dy = fixture.dx;
    fixture.bitsPerValue = bitsPerValue;
    fixture.binaryScale = bitsPerValue > 8 ? -4 : 0;
    fixture.reference = {0xC2, 0x64, 0x00, 0x00};  // -100
    fixture.packed.clear();
    const std::uint32_t top = (1u << bitsPerValue) - 1;
    for (int row = 0; row < ny; ++row) {
        for (int column = 0; column < nx; ++column) {
            const bool inside = !bitmap || (column + row) % 17 != 0;
            if (bitmap)
                fixture.bitmap.push_back(inside ? 1 : 0);
            if (!inside)
                continue;
            const double jet = std::exp(-std::pow((row - ny * 0.6) / (ny * 0.1), 2));
            const double value = (0.5 + 0.4 * jet * std::sin(column * 0.05)) * top + (random() % 3);
            fixture.packed.push_back(std::min(top, std::uint32_t(std::max(0.0, value))));
        }
    }
    return WriteGrib(fixture);
}

void BM_GribModelGrid(benchmark::State& state)
{
    const int nx = int(state.range(0));
    const int ny = int(state.range(1));
    const GribMessage message = MakeModelGrid(nx, ny, int(state.range(2)), state.range(3) != 0);
    for (auto _ : state) {
        const CXMGrib grib(message.bytes.data(), message.bytes.size());
        benchmark::DoNotOptimize(grib.GetValue(0));
        if (!grib.IsValid())
            state.SkipWithError("grid did not decode");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(message.bytes.size()));
    state.counters["points"] = double(nx) * ny;
}
// The 40 km continental grid of the winds aloft, and the 12 km one, at the
// products' 8 bits and at 12 bits with a bitmap.
BENCHMARK(BM_GribModelGrid)
    ->Args({151, 113, 8, 0})
    ->Args({151, 113, 12, 1})
    ->Args({614, 428, 8, 0})
    ->Args({614, 428, 12, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
