// A window that shows the same map again copies the bottom of its frame
// (tiles, grid, airways, outlines) back instead of drawing it: the copied
// frames must be the drawn ones, pixel for pixel, and whatever changes under
// them must show at once.

#include "AirspaceGL.h"
#include "ChartPointListGL.h"
#include "DisplayMapPrefs.h"
#include "GLTestFixture.h"
#include "LayerCopy.h"
#include "MapWindowFixture.h"
#include "OGLImage.h"
#include "TextureTile.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using BaseLayerCache = GLTest;

constexpr int kBaseLayerCacheWidth = 200;
constexpr int kBaseLayerCacheHeight = 100;

// A 200 x 100 window over a finished build around kSeattleCentre, with a tile (or
// none), an airspace, a chart outline and, above them, a locate ring.
struct SStillWindow {
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder{3, &settings, nullptr, "", nullptr, false};
    std::vector<CChartPoint> airspacePoints;
    CTextureTile* tile = nullptr;

    explicit SStillWindow(bool withTile = true)
    {
        BuildWindowOver(renderer, builder, kBaseLayerCacheWidth, kBaseLayerCacheHeight, kSeattleCentre);
        if (withTile) {
            tile = new CTextureTile;
            tile->SetGLImage(Square(0xFF00A000), At(0, 0), At(100, 0), At(0, 100), At(100, 100));
            renderer.AddChartTile(tile);
        }
        AddAirspace({{20, 20}, {180, 80}, {180, 20}});
        AddChartOutline({{10, 90}, {190, 10}}, 0x00FFFF);
        settings.SetLocateMarker(1, 0, 30, At(60, 50));
    }

    CChartPoint At(int x, int y) const { return builder.PixelToPoint({x, y}); }

    static COGLImage* Square(int abgr)
    {
        auto* picture = new COGLImage(4, 4);
        picture->SetAlpha(255);
        picture->FillAll(abgr);
        return picture;
    }

    // Through the pixels in steps of a hundredth of each leg: points enough,
    // as a wide view's airspace has, for the layer to be worth keeping.
    void AddAirspace(const std::vector<POINT>& pixels)
    {
        constexpr int kSteps = 100;
        airspacePoints.clear();
        for (std::size_t i = 0; i + 1 < pixels.size(); ++i)
            for (int step = 0; step < kSteps; ++step)
                airspacePoints.push_back(At(pixels[i].x + (pixels[i + 1].x - pixels[i].x) * step / kSteps,
                                            pixels[i].y + (pixels[i + 1].y - pixels[i].y) * step / kSteps));
        airspacePoints.push_back(At(pixels.back().x, pixels.back().y));
        auto* item = new CChartPointListGL;
        item->SetPoints(airspacePoints.data(), static_cast<int>(airspacePoints.size()));
        item->SetColor(0xFF8000);
        renderer.GetAirspaceList().Add(item);
    }

    void AddChartOutline(const std::vector<POINT>& pixels, std::uint32_t rgb)
    {
        auto* outline = new CAirspaceGL;
        for (const POINT& pixel : pixels)
            outline->AddPoint(At(pixel.x, pixel.y));
        outline->SetColor(rgb);
        renderer.GetChartOutlineList().Add(outline);
    }

    std::unique_ptr<CGDImage> Frame(const CChartPoint& centre = kSeattleCentre)
    {
        return FrameCopy(renderer, builder, settings, {kBaseLayerCacheWidth, kBaseLayerCacheHeight}, centre);
    }
};

TEST_F(BaseLayerCache, FramesOfAStillMapAreTheDrawnFrame)
{
    SStillWindow window;
    const auto drawn = window.Frame();
    ASSERT_EQ(drawn->GetWidth(), kBaseLayerCacheWidth);
    // The tile, the airspace and the ring all show.
    EXPECT_TRUE(NearRgb(Pixel(*drawn, 5, 50), 0x00A000, 8));
    EXPECT_FALSE(NearRgb(Pixel(*drawn, 180, 50), 0, 8));
    // The second frame keeps the layer, the later ones copy it back.
    for (int frame = 2; frame <= 4; ++frame)
        EXPECT_EQ(DifferentPixels(*window.Frame(), *drawn), 0) << "frame " << frame;
}

TEST_F(BaseLayerCache, WhatChangesUnderAStillMapShowsAtOnce)
{
    struct SChange {
        const char* what;
        std::function<void(SStillWindow&)> make;
        // The centre of the frame after the change.
        CChartPoint centre = kSeattleCentre;
        // Without one, only the view tells the frames apart.
        bool withTile = true;
    };
    const CChartPoint scrolled(47.45, -122.25);
    const SChange changes[] = {
        {"airspaces made again, as many as before",
         [](SStillWindow& w) {
             w.renderer.ClearAirspaces();
             w.AddAirspace({{20, 80}, {100, 20}, {40, 20}});
         }},
        {"chart outlines made again, as many as before",
         [](SStillWindow& w) {
             w.renderer.ClearChartOutlines();
             w.AddChartOutline({{10, 10}, {190, 90}}, 0xFF00FF);
         }},
        {"an item added", [](SStillWindow& w) { w.AddChartOutline({{100, 0}, {100, 100}}, 0xFFFFFF); }},
        {"a tile's texture loaded again",
         [](SStillWindow& w) {
             const std::unique_ptr<COGLImage> blue(SStillWindow::Square(static_cast<int>(0xFFFF0000)));
             w.tile->GetTexture(true)->LoadImage(*blue);
         }},
        {"a tile added", [](SStillWindow& w) {
             auto* tile = new CTextureTile;
             tile->SetGLImage(SStillWindow::Square(static_cast<int>(0xFF0000FF)), w.At(120, 0), w.At(200, 0),
                              w.At(120, 100), w.At(200, 100));
             w.renderer.AddChartTile(tile);
         }},
        {"the window scrolled", [](SStillWindow&) {}, scrolled, false},
    };
    for (const SChange& change : changes) {
        SStillWindow still(change.withTile);
        const auto before = still.Frame();
        still.Frame();
        still.Frame();
        change.make(still);
        const auto shown = still.Frame(change.centre);

        SStillWindow fresh(change.withTile);
        change.make(fresh);
        const auto drawn = fresh.Frame(change.centre);
        EXPECT_GT(DifferentPixels(*drawn, *before), 0) << change.what;
        EXPECT_EQ(DifferentPixels(*shown, *drawn), 0) << change.what;
        // And the changed map, still again, keeps showing the change.
        still.Frame(change.centre);
        EXPECT_EQ(DifferentPixels(*still.Frame(change.centre), *drawn), 0) << change.what;
    }
}

// A layer's copy holds the window's own pixels, no more (a window a little
// wider than a power of two would hold nearly four times them), and draws
// them back pixel for pixel.
TEST_F(BaseLayerCache, ALayerCopyHoldsTheWindowsOwnPixels)
{
    struct SWindow {
        int width;
        int height;
    };
    for (const SWindow window : {SWindow{300, 130}, SWindow{257, 64}, SWindow{128, 128}}) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        ASSERT_TRUE(m_master->SetRenderTarget(window.width, window.height));
        // Green with a red block over its lower-left quarter.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, window.width / 2, window.height / 2);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        CLayerCopy copy;
        ASSERT_TRUE(copy.Take(window.width, window.height));
        EXPECT_EQ(copy.HeldBytes(), 4LL * window.width * window.height);

        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        copy.DrawBack(window.width, window.height);
        std::vector<std::uint8_t> rgba(std::size_t(window.width) * window.height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, window.width, window.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int wrong = 0;
        for (int y = 0; y < window.height; ++y)
            for (int x = 0; x < window.width; ++x) {
                const bool red = x < window.width / 2 && y < window.height / 2;
                const std::uint8_t* pixel = &rgba[(std::size_t(y) * window.width + x) * 4];
                wrong += pixel[0] != (red ? 255 : 0) || pixel[1] != (red ? 0 : 255) || pixel[2] != 0;
            }
        EXPECT_EQ(wrong, 0);
        copy.Release();
    }
}

// Each pixel of a target of the layer copy tests of its own colour.
std::uint32_t PatternRgba(int x, int y)
{
    return 0xFF000000u | std::uint32_t(100 + x + y) << 16 | std::uint32_t(7 * y) << 8 | std::uint32_t(5 * x);
}

// A framebuffer object with a texture of that size as its colour, bound
// while it lives.
class CObjectTarget {
public:
    CObjectTarget(int width, int height)
    {
        glGenTextures(1, &m_texture);
        glBindTexture(GL_TEXTURE_2D, m_texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &m_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    }
    ~CObjectTarget()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteTextures(1, &m_texture);
    }
    CObjectTarget(const CObjectTarget&) = delete;
    CObjectTarget& operator=(const CObjectTarget&) = delete;

private:
    GLuint m_texture = 0;
    GLuint m_framebuffer = 0;
};

// A copy's part drawn back from any corner is the target's pixels there,
// row for row, whichever target it was taken from and drawn into: the
// window system's (a pbuffer) keeps its rows the other way round from a
// framebuffer object's.
TEST_F(BaseLayerCache, ALayerCopysPartIsDrawnBackRowForRowBetweenTargetsOfEitherKind)
{
    constexpr int kTakenWidth = 40;
    constexpr int kTakenHeight = 30;
    constexpr int kPartWidth = 24;
    constexpr int kPartHeight = 16;
    struct SCase {
        bool takenFromObject;
        bool drawnIntoObject;
        int left;
        int bottom;
    };
    const SCase cases[] = {{false, false, 0, 0}, {false, false, 9, 5},  {false, false, 16, 14},
                           {true, true, 9, 5},   {false, true, 9, 5},   {true, false, 16, 14}};
    ASSERT_TRUE(m_master->SetRenderTarget(kTakenWidth, kTakenHeight));
    std::vector<std::uint32_t> pattern;
    for (int y = 0; y < kTakenHeight; ++y)
        for (int x = 0; x < kTakenWidth; ++x)
            pattern.push_back(PatternRgba(x, y));
    for (const SCase& each : cases) {
        SCOPED_TRACE(testing::Message() << (each.takenFromObject ? "object" : "pbuffer") << " to "
                                        << (each.drawnIntoObject ? "object" : "pbuffer") << " from " << each.left
                                        << ", " << each.bottom);
        CLayerCopy copy;
        {
            const auto from = each.takenFromObject ? std::make_unique<CObjectTarget>(kTakenWidth, kTakenHeight) : nullptr;
            glWindowPos2i(0, 0);
            glDrawPixels(kTakenWidth, kTakenHeight, GL_BGRA, GL_UNSIGNED_BYTE, pattern.data());
            ASSERT_TRUE(copy.Take(kTakenWidth, kTakenHeight));
        }
        const auto into = each.drawnIntoObject ? std::make_unique<CObjectTarget>(kTakenWidth, kTakenHeight) : nullptr;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        copy.DrawBack(kPartWidth, kPartHeight, each.left, each.bottom);
        std::vector<std::uint32_t> drawn(std::size_t(kPartWidth) * kPartHeight);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kPartWidth, kPartHeight, GL_BGRA, GL_UNSIGNED_BYTE, drawn.data());
        int wrong = 0;
        for (int y = 0; y < kPartHeight; ++y)
            for (int x = 0; x < kPartWidth; ++x)
                wrong += drawn[std::size_t(y) * kPartWidth + x] != PatternRgba(each.left + x, each.bottom + y);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        copy.Release();
    }
}

} // namespace
