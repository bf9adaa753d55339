// What a map window's renderer holds at once while a build of another zoom
// level or background reads its tiles: the window shows its last picture
// meanwhile, so the textures of the build shown go before the new build
// decodes its own rather than both being held at the end of the build; each
// tile read becomes a texture at once, so the build holds one decoded
// picture at a time; the frame after shows the same picture either way.

#include "BuildImageBase.h"
#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "GLTestFixture.h"
#include "MapTilesList.h"
#include "MapWindowFixture.h"
#include "PixelBlock.h"
#include "QzPaths.h"
#include "RendererGlobals.h"
#include "ResidentMemory.h"
#include "SanitizerBuild.h"
#include "TerrainFixture.h"
#include "TerrainTilesList.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <malloc.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// The bytes the renderer's tiles hold: decoded pictures not yet uploaded,
// and the textures of the others.
struct SHeldTiles {
    std::size_t pictureBytes = 0;
    std::size_t textureBytes = 0;
    // The largest tile's, picture or texture.
    std::size_t largestBytes = 0;
};

SHeldTiles HeldTiles(CFinalDraw& renderer)
{
    SHeldTiles held;
    for (CTextureTileList* list : {static_cast<CTextureTileList*>(&renderer.GetBackgroundTiles()),
                                   &renderer.GetChartTiles(), &renderer.GetOverlayTiles(), &renderer.GetTawsTiles()})
        for (int i = 0; i < list->GetSize(); ++i) {
            CTextureTile* tile = list->TileAt(i);
            std::size_t bytes = 0;
            if (const COGLImage* picture = tile->GetGLImage())
                held.pictureBytes += bytes = std::size_t(picture->GetWidth()) * picture->GetHeight() * 4;
            // Without a picture this asks for the tile's own texture, made before.
            else if (const CGLTexture* texture = tile->GetTexture(true))
                held.textureBytes += bytes = std::size_t(texture->GetWidth()) * texture->GetHeight() * 4;
            held.largestBytes = std::max(held.largestBytes, bytes);
        }
    return held;
}

// The bytes of the pictures a build takes beside its tiles.
std::size_t BuildPictureBytes(const CBuildImageBase& builder)
{
    std::size_t bytes = 0;
    for (const SImageSize& size : builder.GetPictureSizes())
        bytes += std::size_t(size.cx) * size.cy * 4;
    return bytes;
}

// The bytes of the heap's blocks in use, the software driver's textures
// among them.
std::size_t HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

class ZoomTiles : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        g_pTerrainTiles = &m_files.terrain;
    }
    void TearDown() override
    {
        g_pTerrainTiles = nullptr;
        GLTest::TearDown();
    }

    // A window's build of the kind at the zoom level around Seattle; frames
    // drawn from it upload its tiles.
    std::unique_ptr<CBuildImageBase> Builder(int kind, int zoom)
    {
        m_settings.SetBackground(kind);
        auto builder = std::make_unique<CBuildImageBase>(zoom, &m_settings, &m_files.store, qz::TerrainDataDir(), nullptr,
                                                         false);
        return builder;
    }
    std::unique_ptr<CGDImage> Frame(CBuildImageBase& builder)
    {
        return FrameCopy(m_renderer, builder, m_settings, {kWidth, kHeight}, kSeattleCentre);
    }

    SSampleMapFiles m_files;
    CDisplayMapPrefs m_settings{nullptr};
    CFinalDraw m_renderer;
};

} // namespace

TEST_F(ZoomTiles, TheShownBuildsTexturesGoBeforeTheNextLevelIsRead)
{
    const struct {
        const char* what;
        int kind;
        int zoom;
        int nextKind;
        int nextZoom;
    } cases[] = {
        {"light, zoomed in", 2, 5, 2, 6},
        {"light, zoomed out", 2, 6, 2, 5},
        {"terrain, zoomed in", 1, 3, 1, 4},
        {"light turned to brown", 2, 5, 3, 5},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        std::unique_ptr<CGDImage> frames[2];
        for (const bool letGoFirst : {false, true}) {
            const std::unique_ptr<CBuildImageBase> shown = Builder(step.kind, step.zoom);
            BuildWindowOver(m_renderer, *shown, kWidth, kHeight, kSeattleCentre);
            Frame(*shown);
            const SHeldTiles before = HeldTiles(m_renderer);
            ASSERT_GT(before.textureBytes, 0u);
            ASSERT_EQ(before.pictureBytes, 0u);

            const std::unique_ptr<CBuildImageBase> next = Builder(step.nextKind, step.nextZoom);
            if (letGoFirst)
                next->LetUnkeptTilesGoFirst();
            [[maybe_unused]] const std::size_t heapBefore = HeapInUse();
            const std::size_t picturesBefore = PixelBlockBytesHeld();
            ResetPixelBlockPeak();
            BuildWindowOver(m_renderer, *next, kWidth, kHeight, kSeattleCentre);
            // The build is done and no frame has shown it yet: the most the
            // renderer holds at once. Every tile read is a texture already,
            // its decoded picture gone before the next was read.
            const SHeldTiles built = HeldTiles(m_renderer);
            EXPECT_EQ(built.pictureBytes, 0u);
            EXPECT_LE(PixelBlockPeakBytes() - picturesBefore, built.largestBytes + BuildPictureBytes(*next));
            frames[letGoFirst] = Frame(*next);
            // The frame makes no texture; it sweeps the shown build's tiles
            // that the build did not let go.
            const SHeldTiles shownNext = HeldTiles(m_renderer);
            EXPECT_EQ(shownNext.pictureBytes, 0u);
            ASSERT_GT(shownNext.textureBytes, 0u);
            if (letGoFirst) {
                EXPECT_EQ(built.textureBytes, shownNext.textureBytes);
#ifndef QZ_SANITIZED
                // The driver really freed them: the heap grew by less than
                // the textures made (the last texture drawn may stay bound).
                EXPECT_LT(HeapInUse(), heapBefore + built.textureBytes - before.textureBytes / 4);
#endif
            } else {
                EXPECT_EQ(built.textureBytes, before.textureBytes + shownNext.textureBytes);
            }
            m_renderer.ReleaseLocked();
        }
        ASSERT_EQ(frames[0]->GetWidth(), kWidth);
        EXPECT_EQ(DifferentPixels(*frames[0], *frames[1]), 0);
    }
}

TEST_F(ZoomTiles, TilesStillInViewAreKeptWithTheirTextures)
{
    // Past the terrain's detail level every zoom level draws the same relief
    // tiles: a zoom keeps those the new view still shows.
    const std::unique_ptr<CBuildImageBase> shown = Builder(1, 7);
    BuildWindowOver(m_renderer, *shown, kWidth, kHeight, kSeattleCentre);
    Frame(*shown);
    const SHeldTiles before = HeldTiles(m_renderer);
    ASSERT_GT(before.textureBytes, 0u);

    const std::unique_ptr<CBuildImageBase> next = Builder(1, 8);
    next->LetUnkeptTilesGoFirst();
    BuildWindowOver(m_renderer, *next, kWidth, kHeight, kSeattleCentre);
    // The closer view lies within the wider one: nothing is read again.
    const SHeldTiles built = HeldTiles(m_renderer);
    EXPECT_GT(built.textureBytes, 0u);
    EXPECT_LE(built.textureBytes, before.textureBytes);
    EXPECT_EQ(built.pictureBytes, 0u);
}

// A zoom out of a closer level readies the heap of its build only once the
// shown level's tiles are gone: readied first, the build faulted fresh pages
// in on top of textures it was about to free, the highest the window's
// memory went.
TEST_F(ZoomTiles, AZoomsBuildFaultsNoPagesInBesideTheTilesItLetsGo)
{
#ifdef QZ_SANITIZED
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    constexpr int kMapWidth = 1280;
    constexpr int kMapHeight = 1024;
    const std::unique_ptr<CBuildImageBase> shown = Builder(2, 6);
    BuildWindowOver(m_renderer, *shown, kMapWidth, kMapHeight, kSeattleCentre);
    FrameCopy(m_renderer, *shown, m_settings, {kMapWidth, kMapHeight}, kSeattleCentre);
    const std::size_t shownBytes = HeldTiles(m_renderer).textureBytes;
    // More than the readying takes.
    ASSERT_GT(shownBytes, std::size_t(8) << 20);

    const std::unique_ptr<CBuildImageBase> next = Builder(2, 3);
    next->LetUnkeptTilesGoFirst();
    // A cockpit page's build: no picture of its own beside the tiles.
    next->LetMainPictureBeSizeOnly();
    next->LetTipPictureBeSizeOnly();
    const double before = HeldResidentMB();
    ResetResidentPeak();
    BuildWindowOver(m_renderer, *next, kMapWidth, kMapHeight, kSeattleCentre);
    const double grownMb = ResidentPeakMB() - before;
    const std::size_t nextBytes = HeldTiles(m_renderer).textureBytes;
    ASSERT_LT(nextBytes, shownBytes / 2);
    // The labels, lists and tiles of the wider view take less than the
    // textures let go.
    EXPECT_LT(grownMb, 1.0);
    m_renderer.ReleaseLocked();
}

// The build thread draws the first frame of a pan's build ahead, which lets
// go of the tiles that build did not keep: the window goes on showing the
// build shown, whole, until it takes the new one.
TEST_F(ZoomTiles, TheBuildShownStaysWholeAfterTheNextIsDrawnAhead)
{
    const std::unique_ptr<CBuildImageBase> shown = Builder(2, 5);
    BuildWindowOver(m_renderer, *shown, kWidth, kHeight, kSeattleCentre);
    // A zigzag airspace of points enough that the drawing ahead keeps the
    // map layers; each build clears the airspaces and adds its own.
    std::vector<CChartPoint> points;
    for (int i = 0; i < 1000; ++i)
        points.push_back(shown->PixelToPoint({i * kWidth / 1000, i % 2 ? 20 : kHeight - 20}));
    const auto addAirspace = [&] {
        auto* airspace = new CChartPointListGL;
        airspace->SetPoints(points.data(), static_cast<int>(points.size()));
        airspace->SetColor(0xFF8000);
        m_renderer.GetAirspaceList().Add(airspace);
    };
    addAirspace();
    const std::unique_ptr<CGDImage> before = Frame(*shown);
    ASSERT_EQ(before->GetWidth(), kWidth);

    const CChartPoint panned = PixelsFrom(*shown, kSeattleCentre, 700, 300);
    const std::unique_ptr<CBuildImageBase> next = Builder(2, 5);
    BuildWindowOver(m_renderer, *next, kWidth, kHeight, panned);
    addAirspace();
    const std::size_t tilesBuilt = HeldTiles(m_renderer).textureBytes;
    std::thread([&] { m_renderer.PrepareMapLayers(*next, m_settings, {kWidth, kHeight}, panned, 0, {}); }).join();
    ASSERT_LT(HeldTiles(m_renderer).textureBytes, tilesBuilt);
    EXPECT_EQ(DifferentPixels(*Frame(*shown), *before), 0);
    m_renderer.ReleaseLocked();
}

// A pan's build reads its tiles on its own thread while the window goes on
// drawing the build shown: each tile's texture is made in the window's
// context between frames, or by the first frame when a frame holds it. No
// frame is left without the context or shows other than the one before the
// build (a pilot's map flashing black), and the new build's frame is the
// one a build alone would give.
using TilesReadOnTheBuildThread = ZoomTiles;

TEST_F(TilesReadOnTheBuildThread, LeaveTheWindowsFramesAsTheyWere)
{
    const struct {
        const char* what;
        int kind;
        int zoom;
    } cases[] = {
        {"relief under clear paper", 1, 7},
        {"light", 2, 5},
        {"brown", 3, 4},
    };
    for (const auto& view : cases) {
        SCOPED_TRACE(view.what);
        const std::unique_ptr<CBuildImageBase> shown = Builder(view.kind, view.zoom);
        BuildWindowOver(m_renderer, *shown, kWidth, kHeight, kSeattleCentre);
        const std::unique_ptr<CGDImage> before = Frame(*shown);
        ASSERT_EQ(before->GetWidth(), kWidth);
        const CChartPoint panned = PixelsFrom(*shown, kSeattleCentre, 700, 300);
        const std::unique_ptr<CBuildImageBase> next = Builder(view.kind, view.zoom);
        const POINT pixel = next->GetProjection()->PointToPixel(panned);
        next->SetViewParams({0, 0, kWidth, kHeight}, pixel.x, pixel.y, 0);
        next->SetCenterPoint(panned);
        next->SetRenderer(&m_renderer);
        std::atomic<bool> built{false};
        std::thread build([&] {
            next->Build();
            built = true;
        });
        // Meanwhile the window draws every frame it is asked for: the build
        // holds its context only between them.
        int framesDrawn = 0;
        int framesMissed = 0;
        int framesChanged = 0;
        while (!built) {
            const std::unique_ptr<CGDImage> frame = Frame(*shown);
            if (frame->GetWidth() != kWidth)
                ++framesMissed;
            else if (DifferentPixels(*frame, *before) != 0)
                ++framesChanged;
            ++framesDrawn;
        }
        build.join();
        EXPECT_GT(framesDrawn, 0);
        EXPECT_EQ(framesMissed, 0);
        EXPECT_EQ(framesChanged, 0);
        // The window goes on drawing the build shown until it takes the new
        // one: the tiles the new build left unmarked are still that build's.
        EXPECT_EQ(DifferentPixels(*Frame(*shown), *before), 0);
        const std::unique_ptr<CGDImage> afterPan = FrameCopy(m_renderer, *next, m_settings, {kWidth, kHeight}, panned);
        m_renderer.ReleaseLocked();

        CFinalDraw alone;
        const std::unique_ptr<CBuildImageBase> same = Builder(view.kind, view.zoom);
        BuildWindowOver(alone, *same, kWidth, kHeight, panned);
        const std::unique_ptr<CGDImage> expected = FrameCopy(alone, *same, m_settings, {kWidth, kHeight}, panned);
        alone.ReleaseLocked();
        ASSERT_EQ(expected->GetWidth(), kWidth);
        EXPECT_EQ(DifferentPixels(*afterPan, *expected), 0);
    }
}
