// Decoding speed of the tile and image-list forms, beside plain zlib and
// bzip2 on the same pixel bytes; resampling a 2048 x 2048 picture; colour
// reduction of a chart-sized picture; a window's frame packed and unpacked.
//
// Throughput is counted in decoded pixel bytes (width x height x 4) per
// second for every form, so the figures compare directly; the counter
// "ratio" is the block's size over those bytes.

#include "BlockCompression.h"
#include "GDImage.h"
#include "OGLImage.h"
#include "PackedImage.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

namespace {

// Freed memory stays with the process between iterations, so that every
// iteration does not pay for faulting fresh pages in.
const bool kMemoryKept = [] {
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

// A picture drawn as the map layers draw: shaded relief, land-cover areas,
// roads and boundaries, place labels. Reduced to colors colours when that is
// not 0.
void DrawChart(CGDImage& image, int colors, unsigned seed)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double relief = 0.5 + 0.25 * std::sin(x * 0.013 + y * 0.007) + 0.25 * std::cos(y * 0.021 - x * 0.004);
            const int g = 150 + int(relief * 90);
            image.SetPixel(x, y, (g - 30) << 16 | g << 8 | (g - 60));
        }
    }
    std::mt19937 random(seed);
    auto any = [&](int limit) { return int(random() % unsigned(limit)); };
    for (int i = 0; i < width * height / 20000; ++i) {
        const int cx = any(width), cy = any(height), r = 20 + any(120);
        SImagePoint area[6];
        for (int k = 0; k < 6; ++k)
            area[k] = {cx + int(r * std::cos(k * 1.047)) + any(20), cy + int(r * std::sin(k * 1.047)) + any(20)};
        image.DrawFilledPolygon(area, 6, 0x202020 * (1 + any(6)) + any(0x40));
    }
    image.SetThickness(3);
    for (int i = 0; i < width * height / 15000; ++i)
        image.DrawLine(any(width), any(height), any(width), any(height), i % 3 ? 0xC04040 : 0x4040C0);
    image.SetThickness(1);
    for (int i = 0; i < width * height / 12000; ++i)
        image.DrawText("K" + std::to_string(100 + any(900)), {any(width), any(height)}, 0x101010, 9, i % 4 == 0, -1);
    if (colors > 0)
        image.ReduceColors(colors);
}

constexpr int kTileSide = 512;

// One map tile of 100 colours, so that every palette form can hold it.
const CGDImage& Tile()
{
    static CGDImage* tile = [] {
        auto* image = new CGDImage(kTileSide, kTileSide);
        DrawChart(*image, 100, 7);
        return image;
    }();
    return *tile;
}

const std::size_t kPixelBytes = std::size_t(kTileSide) * kTileSide * 4;

const ImageBytes& RawPixels()
{
    static const ImageBytes raw = [] {
        ImageBytes bytes(kPixelBytes);
        for (int y = 0; y < kTileSide; ++y)
            for (int x = 0; x < kTileSide; ++x) {
                const auto v = static_cast<std::uint32_t>(Tile().GetPixel(x, y));
                for (int b = 0; b < 4; ++b)
                    bytes[(std::size_t(y) * kTileSide + x) * 4 + b] = std::uint8_t(v >> (8 * b));
            }
        return bytes;
    }();
    return raw;
}

using Decoder = std::function<bool(CGDImage&, const ImageBytes&)>;

void RunDecode(benchmark::State& state, const ImageBytes& block, const Decoder& decode)
{
    CGDImage image;
    if (block.empty() || !decode(image, block)) {
        state.SkipWithError("the tile does not encode or decode in this form");
        return;
    }
    for (auto _ : state) {
        decode(image, block);
        benchmark::DoNotOptimize(image.GetPixel(0, 0));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixelBytes));
    state.counters["ratio"] = double(block.size()) / double(kPixelBytes);
}

template <class Encode>
void DecodeForm(benchmark::State& state, Encode encode, Decoder decode)
{
    RunDecode(state, encode(Tile()), decode);
}

#define QZ_FORM(name, encode, decode)                                                                          \
    void BM_Decode_##name(benchmark::State& state)                                                             \
    {                                                                                                          \
        DecodeForm(                                                                                            \
            state, [](const CGDImage& tile) { return tile.encode; },                                           \
            [](CGDImage& image, const ImageBytes& block) { return image.decode; });                            \
    }                                                                                                          \
    BENCHMARK(BM_Decode_##name)->Unit(benchmark::kMicrosecond)

QZ_FORM(01_Png, EncodePng(), DecodePng(block.data(), block.size()));
QZ_FORM(02_Jpeg60, EncodeJpeg(60), DecodeJpeg(block.data(), block.size()));
QZ_FORM(04_SortedPaletteZlib, EncodeSortedPaletteZ(), DecodeSortedPaletteZ(block.data(), block.size()));
QZ_FORM(05_PaletteBzip2, EncodePalette8(), DecodePalette8(block.data(), block.size(), 1000000));
QZ_FORM(06_RawBzip2, EncodeRawPixels(), DecodeRawPixels(block.data(), block.size()));
QZ_FORM(08_Raw, EncodeRawUncompressed(), DecodeRawUncompressed(block.data(), block.size()));
QZ_FORM(09_Runs7, EncodePalette7Rle(), DecodePalette7Rle(block.data(), block.size()));
QZ_FORM(10_Runs16, EncodePaletteRle(), DecodePaletteRle(block.data(), block.size()));
QZ_FORM(11_Runs8, EncodePalette8Rle(), DecodePalette8Rle(block.data(), block.size()));
QZ_FORM(12_Nibbles, EncodeNibbles(), DecodeNibbles(block.data(), block.size()));
QZ_FORM(13_WideNibblesBzip2, EncodeNibblesWide(), DecodeNibblesWide(block.data(), block.size(), 1000000));
QZ_FORM(16_Runs7Bzip2, EncodePalette7RleBz(), DecodePalette7RleBz(block.data(), block.size()));
QZ_FORM(List10_Runs7, EncodeListRle7(), DecodeCompact(block.data(), block.size()));
QZ_FORM(List11_PairRuns, EncodeListPairRuns(), DecodeCompact(block.data(), block.size()));
QZ_FORM(List12_Nibbles, EncodeListNibbles(), DecodeCompact(block.data(), block.size()));
QZ_FORM(List13_Runs8, EncodeListRle8(), DecodeCompact(block.data(), block.size()));

// The same pixel bytes through the libraries alone, into a reused buffer.
void BM_Decode_PlainZlib(benchmark::State& state)
{
    const ImageBytes packed = ZlibCompress(RawPixels().data(), kPixelBytes);
    ImageBytes out;
    for (auto _ : state) {
        ZlibDecompress(packed.data(), packed.size(), kPixelBytes, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixelBytes));
    state.counters["ratio"] = double(packed.size()) / double(kPixelBytes);
}
BENCHMARK(BM_Decode_PlainZlib)->Unit(benchmark::kMicrosecond);

void BM_Decode_PlainBzip2(benchmark::State& state)
{
    const ImageBytes packed = BzipCompress(RawPixels().data(), kPixelBytes);
    ImageBytes out(kPixelBytes);
    for (auto _ : state) {
        std::size_t written = 0;
        BzipDecompress(packed.data(), packed.size(), out.data(), out.size(), written);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(kPixelBytes));
    state.counters["ratio"] = double(packed.size()) / double(kPixelBytes);
}
BENCHMARK(BM_Decode_PlainBzip2)->Unit(benchmark::kMicrosecond);

// ---- Resampling a 2048 x 2048 picture ----

// A drawn chart of the size, for a picture made once and kept.
const CGDImage* NewChart(int width, int height, unsigned seed)
{
    auto* image = new CGDImage(width, height);
    DrawChart(*image, 0, seed);
    return image;
}

const CGDImage& LargePicture()
{
    static const CGDImage* picture = NewChart(2048, 2048, 11);
    return *picture;
}

void Resample(benchmark::State& state, const std::function<void(CGDImage&)>& change)
{
    CGDImage image;
    for (auto _ : state) {
        state.PauseTiming();
        image.CopyFrom(LargePicture());
        state.ResumeTiming();
        change(image);
        benchmark::DoNotOptimize(image.GetPixel(0, 0));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2048 * 2048);
}

void BM_Resample2048_SmoothTo1024(benchmark::State& state)
{
    Resample(state, [](CGDImage& image) { image.ResizeSmooth({1024, 1024}); });
}
BENCHMARK(BM_Resample2048_SmoothTo1024)->Unit(benchmark::kMillisecond);

void BM_Resample2048_SmoothTo1500(benchmark::State& state)
{
    Resample(state, [](CGDImage& image) { image.ResizeSmooth({1500, 1500}); });
}
BENCHMARK(BM_Resample2048_SmoothTo1500)->Unit(benchmark::kMillisecond);

void BM_Resample2048_NearestTo1500(benchmark::State& state)
{
    Resample(state, [](CGDImage& image) { image.ResizeNearest({1500, 1500}); });
}
BENCHMARK(BM_Resample2048_NearestTo1500)->Unit(benchmark::kMillisecond);

void BM_Resample2048_Rotate30Degrees(benchmark::State& state)
{
    Resample(state, [](CGDImage& image) { image.RotateByAngle(3000, true, 0xFFFFFF); });
}
BENCHMARK(BM_Resample2048_Rotate30Degrees)->Unit(benchmark::kMillisecond);

void BM_Resample2000_ToTexture2048(benchmark::State& state)
{
    CGDImage source;
    source.CopyFrom(LargePicture());
    source.Crop({0, 0, 2000, 2000});
    for (auto _ : state) {
        COGLImage texture(source, true, 100);
        texture.ResizeToPowerOfTwo(false);
        benchmark::DoNotOptimize(texture.GetPixel(0, 0));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2000 * 2000);
}
BENCHMARK(BM_Resample2000_ToTexture2048)->Unit(benchmark::kMillisecond);

// ---- Colour reduction of a chart-sized picture ----

// range(0) colours; range(1) 0 for a drawn chart, 1 for the same with the
// grain of a scan (each channel +-6), which makes nearly every pixel's
// colour its own.
void BM_ReduceColors_Chart(benchmark::State& state)
{
    static CGDImage* charts[2] = {};
    const int grain = int(state.range(1));
    if (!charts[grain]) {
        charts[grain] = new CGDImage(2400, 1800);
        DrawChart(*charts[grain], 0, 13);
        std::mt19937 random(5);
        for (int y = 0; grain && y < 1800; ++y)
            for (int x = 0; x < 2400; ++x) {
                const int pixel = charts[grain]->GetPixel(x, y);
                int out = 0;
                for (int shift : {0, 8, 16})
                    out |= std::clamp(((pixel >> shift) & 0xFF) + int(random() % 13) - 6, 0, 255) << shift;
                charts[grain]->SetPixel(x, y, out);
            }
    }
    const CGDImage& chart = *charts[grain];
    CGDImage image;
    for (auto _ : state) {
        state.PauseTiming();
        image.CopyFrom(chart);
        state.ResumeTiming();
        image.ReduceColors(int(state.range(0)));
        benchmark::DoNotOptimize(image.GetPixel(0, 0));
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * 2400 * 1800);
    state.counters["colours_before"] = chart.CountColors();
}
BENCHMARK(BM_ReduceColors_Chart)->Args({255, 0})->Args({16, 0})->Args({255, 1})->Unit(benchmark::kMillisecond);

// ---- A hidden map window's last frame (1280 x 1024) packed and unpacked ----

const CGDImage& WindowFrame()
{
    static const CGDImage* frame = NewChart(1280, 1024, 17);
    return *frame;
}

void BM_PackFrame(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = CPackedImage::Pack(WindowFrame()).GetByteCount();
    state.counters["ratio"] = double(bytes) / (1280.0 * 1024 * 4);
}
BENCHMARK(BM_PackFrame)->Unit(benchmark::kMillisecond);

void BM_UnpackFrame(benchmark::State& state)
{
    const CPackedImage packed = CPackedImage::Pack(WindowFrame());
    for (auto _ : state)
        benchmark::DoNotOptimize(packed.Unpack());
}
BENCHMARK(BM_UnpackFrame)->Unit(benchmark::kMillisecond);

} // namespace
