// A window's picture painted at each paint, as the in-flight pages paint the
// map and the chart: a 1280 x 920 picture (4.5 MB of pixels) onto a window's
// backing image, whole and merged at half, with and without a transparent
// colour. Beside it the same paint through a converted copy of the whole
// picture, made pixel by pixel as the program made it before.
//
// The counter "heap_bytes" is the heap the paint asks for, per paint; malloc
// is counted here, in the program, so that Qt's allocations are counted too.

#include "DC.h"
#include "GDImage.h"
#include "GDImageQt.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstddef>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

namespace {

std::atomic<std::size_t> g_heapBytes{0};

} // namespace

extern "C" void* malloc(std::size_t size)
{
    g_heapBytes.fetch_add(size, std::memory_order_relaxed);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size)
{
    g_heapBytes.fetch_add(count * size, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size)
{
    g_heapBytes.fetch_add(size, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 920;
constexpr int kClearColor = 0x00FF00;

// Bands of sky, ground and water with marks of the clear colour, the top byte
// as libgd leaves it (0) in most pixels and set in some.
void DrawPicture(CGDImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y) {
        int* row = image.PixelRow(y);
        for (int x = 0; x < image.GetWidth(); ++x)
            row[x] = (x * 7 + y * 3) % 97 == 0 ? kClearColor : ((x + y) % 5 == 0 ? 0x7F000000 : 0) | ((y * 255 / kHeight) << 16 | (x * 255 / kWidth) << 8 | 0x40);
    }
}

// The conversion a paint made before: every pixel read through GetPixel into
// a new whole-picture image.
QImage WholePictureCopy(const CGDImage& image, int transparent)
{
    QImage result(image.GetWidth(), image.GetHeight(), QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int pixel = image.GetPixel(x, y);
            row[x] = transparent != -1 && pixel == transparent ? 0 : 0xFF000000u | static_cast<QRgb>(pixel & 0xFFFFFF);
        }
    }
    return result;
}

// A paint through the whole-picture copy, as DrawBlended painted before. Out
// of line so that an instruction count can single it out.
[[gnu::noinline]] void PaintThroughWholeCopy(QPainter& painter, const CGDImage& image, int percent)
{
    painter.save();
    painter.setOpacity(percent / 100.0);
    painter.drawImage(0, 0, WholePictureCopy(image, image.GetTransparentColor()));
    painter.restore();
}

// state.range(0): the percentage; state.range(1): 1 for the transparent colour.
void RunPaints(benchmark::State& state, bool wholeCopy)
{
    CGDImage image(kWidth, kHeight);
    DrawPicture(image);
    if (state.range(1) != 0)
        image.SetTransparentColor(kClearColor);
    const int percent = static_cast<int>(state.range(0));
    QImage window(kWidth, kHeight, QImage::Format_RGB32);
    window.fill(0xFF404040);
    QPainter painter(&window);
    CDC dc(painter);
    std::size_t heapBytes = 0;
    for (auto _ : state) {
        const std::size_t before = g_heapBytes.load(std::memory_order_relaxed);
        if (wholeCopy)
            PaintThroughWholeCopy(painter, image, percent);
        else
            image.DrawBlended(dc, 0, 0, percent);
        heapBytes += g_heapBytes.load(std::memory_order_relaxed) - before;
    }
    state.counters["heap_bytes"] = benchmark::Counter(double(heapBytes), benchmark::Counter::kAvgIterations);
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}

void BM_Paint_WholePictureCopy(benchmark::State& state)
{
    RunPaints(state, true);
}

void BM_Paint_DrawBlended(benchmark::State& state)
{
    RunPaints(state, false);
}

} // namespace

BENCHMARK(BM_Paint_WholePictureCopy)->ArgsProduct({{100, 50}, {0, 1}})->ArgNames({"percent", "clear"})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint_DrawBlended)->ArgsProduct({{100, 50}, {0, 1}})->ArgNames({"percent", "clear"})->Unit(benchmark::kMicrosecond);
