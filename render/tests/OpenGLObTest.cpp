/*
 * Tests the OpenGL drawing object by drawing small frames, reading them back as pictures and
 * comparing chosen pixels with the expected colours. SFrame begins a frame when it is constructed,
 * and its End reads the picture back and releases the context, so GL state is queried before End
 * and pixels are probed after it. Some textures are loaded in one context and drawn in another, so
 * the contexts must share textures, and the first is released before the next frame begins. The
 * last tests check the tile lists instead: finding a tile marks it as in use, sweeps clear marks
 * by key, and unmarked tiles can then be removed.
 */
#include "GLStrings.h"
#include "GLTestFixture.h"
#include "IconsGL.h"
#include "OpenGLColor.h"
#include "QzSystemLog.h"

#include <cmath>
#include <string>

namespace {

using OpenGLOb = GLTest;

// A frame of that size on a square-scaled object, context current.
struct SFrame {
    // The context belongs to this object, so a texture made during one frame can be drawn in
    // another only because contexts share their textures.
    CSquareGLOb ob;
    SFrame(int width, int height)
    {
        ob.CreateContext(width, height, true);
        began = ob.BeginFrame();
    }
    // The frame as a picture; the context is released.
    std::unique_ptr<CGDImage> End() { return std::unique_ptr<CGDImage>(ob.EndFrame(true)); }
    // Whether BeginFrame found a target. A constructor cannot use ASSERT, so each test that draws
    // checks this first.
    bool began = false;
};

COpenGLColor Colour(std::uint32_t rgb, float alpha = 1, std::uint16_t stipple = COpenGLColor::kSolid)
{
    COpenGLColor color;
    color.SetRGB(rgb);
    color.SetAlpha(alpha);
    color.SetStipple(stipple);
    return color;
}

// One row of the picture: '#' where the pixel is bright, '.' where dark.
std::string Row(const CGDImage& picture, int y, int from, int to)
{
    // Only the red channel is judged, and it must exceed 0x80: a pixel of 0x810000 gives '#',
    // while 0x800000 or pure green gives '.'. Lines to be read this way must therefore be drawn
    // with red in them.
    std::string row;
    for (int x = from; x < to; ++x)
        row += (Pixel(picture, x, y) & 0xFF0000) > 0x800000 ? '#' : '.';
    return row;
}

// A 16 x 16 picture, top half red and bottom half blue.
CGDImage* RedOverBlue()
{
    // The caller owns the picture. The rectangle's bottom edge is exclusive, so rows 0 to 7 are
    // red and rows 8 to 15 stay blue; the two halves show which way up a drawn texture lies.
    auto* picture = new CGDImage(16, 16);
    picture->FillAll(0x0000FF);
    picture->DrawRectangle({0, 0, 16, 8}, 0xFF0000, true);
    return picture;
}

// The square viewport sits on the window's middle as near as whole pixels
// allow, and a picture drawn over window pixels lands on those pixels, also
// where the sides differ by an odd number and the square reaches a row
// further past one edge than past the other.
TEST_F(OpenGLOb, SquareFrameCentresItsViewportOnTheWindow)
{
    // Loading a texture needs a current context. The master's is used here and let go again before
    // the frames below make their own current.
    UseMaster();
    std::unique_ptr<CGDImage> redOverBlue(RedOverBlue());
    CGLTexture texture;
    texture.LoadFromImage(*redOverBlue, 100, false);
    m_master->DoneCurrent();

    struct Case { int width, height; int viewportX, viewportTop, viewportBottom, side; double scale; };
    // The square's side is the window's longer side and the scale is 2 / side. The left and top
    // offsets equal window / 2 - side / 2 in whole numbers. For 200 x 101 the top is 50 - 100 =
    // -50, and the bottom takes the rest: 101 + 50 - 200 = -49. For 201 x 100 the top is again
    // -50, but the bottom is 100 + 50 - 201 = -51.
    const Case cases[] = {
        {200, 100, 0, -50, -50, 200, 0.01},
        {100, 200, -50, 0, 0, 200, 0.01},
        {64, 64, 0, 0, 0, 64, 2.0 / 64},
        {200, 101, 0, -50, -49, 200, 0.01},
        {201, 100, 0, -50, -51, 201, 2.0 / 201},
        {100, 201, -50, 0, 0, 201, 2.0 / 201},
        {101, 200, -50, 0, 0, 200, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        SFrame frame(c.width, c.height);
        ASSERT_TRUE(frame.began);
        EXPECT_DOUBLE_EQ(frame.ob.GetXScale(), c.scale);
        EXPECT_DOUBLE_EQ(frame.ob.GetYScale(), c.scale);
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[0], c.viewportX);
        // GL measures the viewport's y from the bottom of the target, so it is compared with the
        // bottom offset. The two offsets differ when the sides differ by an odd number.
        EXPECT_EQ(viewport[1], c.viewportBottom);
        EXPECT_EQ(viewport[2], c.side);
        EXPECT_EQ(viewport[3], c.side);
        EXPECT_EQ(frame.ob.GetViewportX(), c.viewportX);
        EXPECT_EQ(frame.ob.GetViewportY(), c.viewportTop);
        EXPECT_EQ(frame.ob.GetViewportBottom(), c.viewportBottom);
        // The rectangle is 16 x 16, the texture's own size, so each texel covers one pixel. The
        // probes below take the first and last covered pixels (10 and 25) and their neighbours
        // just outside (9 and 26), so a shift of a single pixel fails.
        frame.ob.DrawTexturedRect(texture, {10, 10, 26, 26});
        const auto picture = frame.End();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->GetWidth(), c.width);
        EXPECT_EQ(picture->GetHeight(), c.height);
        EXPECT_EQ(Pixel(*picture, 0, 0), 0u);
        struct Probe { int x, y; std::uint32_t rgb; };
        const Probe probes[] = {{10, 10, 0xFF0000}, {25, 25, 0x0000FF}, {9, 10, 0}, {10, 9, 0}, {26, 25, 0}, {25, 26, 0}};
        for (const Probe& p : probes)
            EXPECT_TRUE(NearRgb(Pixel(*picture, p.x, p.y), p.rgb, 3))
                << p.x << ", " << p.y << ": " << std::hex << Pixel(*picture, p.x, p.y);
    }
    // With a scale of 0.01, x = 0 lies 100 pixels left of the middle and gives -1, while y = 0
    // lies only 50 pixels above it and gives 0.5. The window's top and bottom are therefore not at
    // the ends of the GL range.
    SFrame wide(200, 100);
    EXPECT_DOUBLE_EQ(wide.ob.ToGLX(0), -1);
    EXPECT_DOUBLE_EQ(wide.ob.ToGLY(0), 0.5);
    EXPECT_DOUBLE_EQ(wide.ob.ToGLY(100), -0.5);
}

TEST_F(OpenGLOb, PlainObjectScalesEachAxisByItsOwnSide)
{
    COpenGLOb ob;
    ob.SetViewportSize({200, 100});
    EXPECT_DOUBLE_EQ(ob.GetXScale(), 0.01);
    EXPECT_DOUBLE_EQ(ob.GetYScale(), 0.02);
    // One side of zero makes both scales zero, not just its own, so there is no division by zero
    // and no half-valid size.
    ob.SetViewportSize({0, 100});
    EXPECT_EQ(ob.GetXScale(), 0);
    EXPECT_EQ(ob.GetYScale(), 0);
}

TEST_F(OpenGLOb, LineStripLandsOnTheWindowPixels)
{
    SFrame frame(200, 100);
    ASSERT_TRUE(frame.began);
    const POINT strip[] = {{20, 50}, {180, 50}};
    // A width of 6 about y = 50 reaches from 47 to 53. The probes stay a pixel or more inside the
    // edges, or clearly outside them, because smoothing blends the edge pixels.
    frame.ob.DrawLineStrip(strip, 2, Colour(0xFF0000), 6);
    const POINT upright[] = {{150, 10}, {150, 90}};
    frame.ob.DrawLineStrip(upright, 2, Colour(0x00FF00), 4);
    // Blending and line smoothing must be off again after a draw, or they would carry over into
    // whatever is drawn next.
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_LINE_SMOOTH));
    const auto picture = frame.End();
    ASSERT_TRUE(picture);

    struct Probe { int x, y; std::uint32_t rgb; };
    const Probe probes[] = {
        {100, 48, 0xFF0000}, {100, 49, 0xFF0000}, {100, 50, 0xFF0000}, {100, 51, 0xFF0000},
        {25, 50, 0xFF0000}, {175, 49, 0xFF0000},
        {100, 44, 0}, {100, 55, 0}, {10, 50, 0}, {190, 50, 0},
        {149, 20, 0x00FF00}, {150, 80, 0x00FF00}, {145, 20, 0}, {155, 80, 0}, {150, 5, 0}, {150, 95, 0},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(NearRgb(Pixel(*picture, p.x, p.y), p.rgb, 3))
            << p.x << ", " << p.y << ": " << std::hex << Pixel(*picture, p.x, p.y);
}

TEST_F(OpenGLOb, StippleLeavesGapsAndSolidDoesNot)
{
    struct Case { std::uint16_t stipple; const char* row; };
    // GL reads a stipple pattern from its lowest bit, so 0x00FF starts with eight pixels drawn and
    // then leaves eight out.
    const Case cases[] = {
        {0x00FF, "########........########........########"},
        {COpenGLColor::kSolid, "########################################"},
    };
    for (const Case& c : cases) {
        SFrame frame(64, 64);
        ASSERT_TRUE(frame.began);
        const POINT line[] = {{0, 32}, {64, 32}};
        frame.ob.DrawLineStrip(line, 2, Colour(0xFF0000, 1, c.stipple), 4);
        EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
        const auto picture = frame.End();
        ASSERT_TRUE(picture);
        // Smoothing softens the dash ends: compare the middle of each dash and gap.
        std::string middles;
        // Samples x = 4, 12, 20, 28 and 36, the middles of alternate dashes and gaps eight pixels
        // long. Row 31 lies inside the line, which is 4 wide about y = 32.
        for (int x = 4; x < 44; x += 8)
            middles += Row(*picture, 31, x, x + 1);
        EXPECT_EQ(middles, c.stipple == 0x00FF ? "#.#.#" : "#####") << std::hex << c.stipple;
        // Four pixels around the middle of the first dash (2 to 5) and of the first gap (10 to 13)
        // must be uniform, which also fixes where the pattern starts.
        EXPECT_EQ(Row(*picture, 31, 2, 6) + Row(*picture, 31, 10, 14), c.stipple == 0x00FF ? "####...." : "########");
    }
}

TEST_F(OpenGLOb, HalfAlphaBlendsOverTheFrame)
{
    SFrame frame(64, 64);
    ASSERT_TRUE(frame.began);
    const POINT line[] = {{0, 32}, {64, 32}};
    frame.ob.DrawLineStrip(line, 2, Colour(0xFFFFFF, 0.5f), 8);
    CGDImage red(16, 16);
    red.FillAll(0xFF0000);
    // The last argument is an opacity in percent: 50 brings the red down to about 0x7F over black.
    // The picture covers rows 2 to 17 and the line about 28 to 36, so the two blends do not mix.
    frame.ob.DrawImageRotated({32, 10}, red, 0, 50);
    const auto picture = frame.End();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(NearRgb(Pixel(*picture, 32, 31), 0x7F7F7F, 2)) << std::hex << Pixel(*picture, 32, 31);
    EXPECT_TRUE(NearRgb(Pixel(*picture, 32, 10), 0x7F0000, 2)) << std::hex << Pixel(*picture, 32, 10);
}

TEST_F(OpenGLOb, ArcStepsByDegreesFromStartToBeforeEnd)
{
    SFrame frame(200, 200);
    ASSERT_TRUE(frame.began);
    // The radii are 60 across and 40 down. The last vertex is at 89 degrees: 100 + 60 cos 89 is
    // about 101 and 100 + 40 sin 89 is about 140, hence the probe near (101, 139).
    frame.ob.DrawArc({100, 100}, 60, 40, 0, 90, Colour(0xFF0000), 3);
    const auto picture = frame.End();
    ASSERT_TRUE(picture);
    // Angle 0 lies right of the centre, 89 below it (y grows downward); the
    // strip's smoothed edge may fall on either side of a vertex.
    const auto litNear = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (NearRgb(Pixel(*picture, x + dx, y + dy), 0xFF0000, 3))
                    return true;
        return false;
    };
    const double diagonal = std::sqrt(0.5);
    EXPECT_TRUE(litNear(159, 100));
    // At 45 degrees the offsets are 42 and 28, giving (142, 128). A circle, or swapped radii,
    // would miss this point.
    EXPECT_TRUE(litNear(100 + int(diagonal * 60), 100 + int(diagonal * 40)));
    EXPECT_TRUE(litNear(101, 139));
    // These points lie at 180 and 270 degrees, outside the quarter drawn, and must stay black.
    EXPECT_EQ(Pixel(*picture, 40, 100), 0u);
    EXPECT_EQ(Pixel(*picture, 100, 60), 0u);
}

TEST(RoundToInt, HalvesGoAwayFromZero)
{
    struct Case { double value; int rounded; };
    // The negative halves matter: adding 0.5 and rounding down would turn -2.5 into -2 instead of
    // -3.
    const Case cases[] = {{2.5, 3}, {-2.5, -3}, {2.49, 2}, {-2.49, -2}, {0, 0}, {0.5, 1}, {-0.5, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
}

TEST(RotatePoint, TurnsCounterClockwiseOnTheScreen)
{
    const POINT centre{50, 50};
    struct Case { POINT point; double angle; POINT turned; };
    // The screen's y grows downward, so for 90 degrees an offset (dx, dy) becomes (dy, -dx): (0,
    // -10) above the centre becomes (-10, 0) to its left. Negative angles and angles past a full
    // turn are accepted, with 450 acting as 90. Whole turns must give back the exact point even
    // about 950 pixels from the centre, so the result has to be rounded, not truncated.
    const Case cases[] = {
        {{50, 40}, 0, {50, 40}},
        {{63, 37}, 0, {63, 37}},
        {{50, 40}, 90, {40, 50}},       // above goes left
        {{40, 50}, 90, {50, 60}},       // left goes below
        {{50, 40}, 270, {60, 50}},
        {{50, 40}, -90, {60, 50}},
        {{60, 50}, 180, {40, 50}},
        {{50, 50}, 90, {50, 50}},       // the centre stays
        {{63, 37}, 360, {63, 37}},      // whole turns leave every point
        {{-7, 1000}, -720, {-7, 1000}},
        {{50, 40}, 450, {40, 50}},
    };
    for (const Case& c : cases) {
        const POINT turned = COpenGLOb::RotatePoint(centre, c.point, c.angle);
        EXPECT_EQ(turned.x, c.turned.x) << c.point.x << ", " << c.point.y << " by " << c.angle;
        EXPECT_EQ(turned.y, c.turned.y) << c.point.x << ", " << c.point.y << " by " << c.angle;
    }
}

TEST_F(OpenGLOb, TexturesDrawUprightTurnedAndAtTheirCorner)
{
    UseMaster();
    std::unique_ptr<CGDImage> picture(RedOverBlue());
    CGLTexture texture;
    texture.LoadFromImage(*picture, 100, false);
    m_master->DoneCurrent();

    SFrame frame(128, 128);
    ASSERT_TRUE(frame.began);
    frame.ob.DrawTextureCentered(texture, {20, 20});
    // Textures turn clockwise for a positive angle, the opposite of RotatePoint: the red top half
    // ends up on the right.
    frame.ob.DrawTextureRotated({60, 20}, texture, 90);          // red on the right
    // The given point is the picture's top left corner before the turn. After 180 degrees it
    // covers x 74 to 89 and y 24 to 39, with the red half now the lower one, next to the corner.
    frame.ob.DrawTextureRotatedAtCorner({90, 40}, texture, 180);  // turned up and to the left of the corner
    frame.ob.DrawTexturedRect(texture, {0, 64, 64, 128});         // stretched
    const auto shot = frame.End();
    ASSERT_TRUE(shot);

    struct Probe { int x, y; std::uint32_t rgb; };
    const Probe probes[] = {
        {20, 15, 0xFF0000}, {20, 25, 0x0000FF}, {10, 20, 0},
        {65, 20, 0xFF0000}, {55, 20, 0x0000FF}, {60, 10, 0},
        {85, 27, 0x0000FF}, {85, 37, 0xFF0000}, {95, 45, 0},
        {32, 70, 0xFF0000}, {32, 120, 0x0000FF},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(NearRgb(Pixel(*shot, p.x, p.y), p.rgb, 3))
            << p.x << ", " << p.y << ": " << std::hex << Pixel(*shot, p.x, p.y);
}

TEST_F(OpenGLOb, TextureFiltersFollowTheDriverVersion)
{
    // A log whose first frame has not collected yet still knows the version
    // at a texture's set-up: a build's context makes its textures first.
    struct Case { const char* version; bool log; bool collected; GLint mag, wrap; };
    // OpenGL 1.2 introduced GL_CLAMP_TO_EDGE, so an older version, or no log to ask, must fall
    // back to GL_CLAMP and nearest filtering. Each version is tried both with the log's
    // information already collected and with it still to be read.
    const Case cases[] = {
        {"", false, false, GL_NEAREST, GL_CLAMP},
        {"1.1.0", true, true, GL_NEAREST, GL_CLAMP},
        {"1.2 Mesa", true, true, GL_LINEAR, GL_CLAMP_TO_EDGE},
        {nullptr, true, true, GL_LINEAR, GL_CLAMP_TO_EDGE},   // this driver's own strings
        {"1.1.0", true, false, GL_NEAREST, GL_CLAMP},
        {"1.2 Mesa", true, false, GL_LINEAR, GL_CLAMP_TO_EDGE},
        {nullptr, true, false, GL_LINEAR, GL_CLAMP_TO_EDGE},
    };
    const std::string machine = testing::TempDir() + "qz-no-machine";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.version ? c.version : "driver") << (c.collected ? "" : ", no frame yet"));
        CQzSystemLog log(machine);
        // Stands in for the driver's strings so that one machine can act as several versions. A
        // null version passes on the real strings, which can be read only while a context is
        // current.
        log.SetGLStringReader([&]() -> std::optional<SGLStrings> {
            if (!c.version)
                return ReadCurrentGLStrings();
            return SGLStrings{"", "", c.version, ""};
        });
        // The frame comes before CollectInfo and the texture because both may read the strings
        // through the current context.
        SFrame frame(32, 32);
        ASSERT_TRUE(frame.began);
        if (c.collected) {
            ASSERT_EQ(log.CollectInfo(), 1);
        }
        // The global now points at a log local to this pass and must be cleared before the pass
        // ends. An ASSERT added between here and the reset would return early and leave it
        // dangling.
        if (c.log)
            g_pSystemLog = &log;
        CGDImage picture(4, 4);
        CGLTexture texture;
        texture.LoadFromImage(picture, 100, false);
        frame.ob.DrawTexturedRect(texture, {0, 0, 8, 8});
        // glGetTexParameteriv reports on the bound texture, so it is bound again after the draw.
        texture.Bind();
        GLint mag = 0, min = 0, wrapS = 0, wrapT = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrapS);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapT);
        EXPECT_EQ(mag, c.mag);
        // The minifying filter stays nearest for each version; only magnifying and wrapping depend
        // on it.
        EXPECT_EQ(min, GL_NEAREST);
        EXPECT_EQ(wrapS, c.wrap);
        EXPECT_EQ(wrapT, c.wrap);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
        frame.End();
        g_pSystemLog = nullptr;
    }
}

TEST_F(OpenGLOb, TextureMadeInTheMasterDrawsInASharingContext)
{
    SFrame maker(16, 16);
    ASSERT_TRUE(maker.began);
    CGDImage green(8, 8);
    green.FillAll(0x00FF00);
    CGLTexture texture;
    texture.LoadFromImage(green, 100, false);
    // Releases the context the texture was made in, and the returned picture is dropped. The
    // texture must outlive that frame to be drawn by the next one.
    maker.End();

    SFrame user(32, 32);
    ASSERT_TRUE(user.began);
    EXPECT_TRUE(glIsTexture(texture.GetName()));
    user.ob.DrawTexturedRect(texture, {0, 0, 32, 32});
    const auto shot = user.End();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(NearRgb(Pixel(*shot, 16, 16), 0x00FE00, 1)) << std::hex << Pixel(*shot, 16, 16);
    // End has already finished this frame, so a second EndFrame has nothing to read and returns
    // null.
    EXPECT_FALSE(user.ob.EndFrame(true));           // no frame began
}

// The program's flat drawing never tests depth: a window's target keeps the
// shallowest depth buffer, not a full one of 4 bytes a pixel.
TEST_F(OpenGLOb, AFrameTargetKeepsAShallowDepthBuffer)
{
    SFrame frame(40, 20);
    ASSERT_TRUE(frame.began);
    // Starts at a value GL would not report, so a query that fails and writes nothing cannot pass.
    GLint depthBits = -1;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_EQ(depthBits, 16);
    frame.End();
}

// Nor is its depth buffer cleared with the colours: the software driver
// would fill it pixel by pixel with every frame for nothing.
TEST_F(OpenGLOb, AFrameClearsItsColoursAndLeavesItsDepthAlone)
{
    SFrame frame(40, 20);
    ASSERT_TRUE(frame.began);
    // White and a depth of 0.25 are put in the target first, so that a cleared colour and an
    // untouched depth can both be told apart from their starting values.
    glClearColor(1, 1, 1, 1);
    glClearDepth(0.25);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Back to GL's default: if ClearTarget did clear the depth it would write 1, and the 0.25 read
    // below would be gone.
    glClearDepth(1);
    COpenGLOb::ClearTarget();
    GLfloat depth = -1;
    glReadPixels(7, 5, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    // A 16-bit buffer cannot hold 0.25 exactly (0.25 x 65535 = 16383.75), so a small tolerance is
    // needed.
    EXPECT_NEAR(depth, 0.25, 1e-3);
    const auto picture = frame.End();
    ASSERT_TRUE(picture);
    EXPECT_EQ(Pixel(*picture, 7, 5), 0u);   // opaque black
}

TEST_F(OpenGLOb, EndFrameReadsBackOnlyWhenAskedAndReleasesTheContext)
{
    SFrame frame(40, 20);
    ASSERT_TRUE(frame.began);
    EXPECT_TRUE(glGetString(GL_VERSION));
    EXPECT_EQ(frame.ob.EndFrame(false), nullptr);
    // A null version string serves as the sign that no context is current.
    EXPECT_FALSE(glGetString(GL_VERSION));          // nothing current any more
}

// A picture of the frame's size is refilled in place, as a window's snapshot
// is each frame; one of another size is left alone for a new picture.
TEST_F(OpenGLOb, EndFrameRefillsAPictureOfTheFramesSize)
{
    // An ASSERT inside the lambda leaves only the lambda, not the test, and needs it to return
    // void.
    const auto draw = [](SFrame& frame) {
        ASSERT_TRUE(frame.began);
        const POINT corner[] = {{4, 2}, {20, 2}, {20, 10}};
        frame.ob.DrawLineStrip(corner, 3, Colour(0x00FF00), 2);
    };
    SFrame fresh(40, 20);
    draw(fresh);
    const auto expected = fresh.End();
    ASSERT_TRUE(expected);

    CGDImage held(40, 20);
    // The filler colour exposes any pixel the refill misses, since Equals compares the picture
    // with a freshly made one.
    held.FillAll(0x123456);
    SFrame refilled(40, 20);
    draw(refilled);
    // The returned pointer is the caller's own picture, here on the stack, so it must not go into
    // a unique_ptr. Only a newly made picture, as below, is the caller's to delete.
    EXPECT_EQ(refilled.ob.EndFrame(true, &held), &held);
    EXPECT_TRUE(held.Equals(*expected));

    // It has the same 800 pixels as the frame but with the sides swapped, so a comparison of pixel
    // counts alone would wrongly reuse it.
    CGDImage other(20, 40);
    other.FillAll(0x123456);
    SFrame resized(40, 20);
    draw(resized);
    const std::unique_ptr<CGDImage> made(resized.ob.EndFrame(true, &other));
    ASSERT_TRUE(made);
    EXPECT_NE(made.get(), &other);
    EXPECT_TRUE(made->Equals(*expected));
    EXPECT_EQ(other.GetPixel(0, 0), 0x123456);
}

TEST_F(OpenGLOb, WithoutMasterContextNothingIsDrawn)
{
    // SFrame creates its context in the constructor, so the global must be null before that line.
    // It is restored below for the second half of the test.
    g_pMasterGLContext = nullptr;
    SFrame frame(40, 20);
    EXPECT_FALSE(frame.ob.HasContext());
    EXPECT_FALSE(frame.began);
    EXPECT_EQ(frame.ob.EndFrame(true), nullptr);

    CSquareGLOb empty;
    g_pMasterGLContext = m_master.get();
    // A size of zero still yields a context; it is BeginFrame that refuses.
    empty.CreateContext(0, 0, true);
    EXPECT_TRUE(empty.HasContext());
    EXPECT_FALSE(empty.BeginFrame());               // no size, no target
}

// A tile keyed (level, source, kind, column, row) with a sort value.
CTextureTile* Tile(int level, int kind, int column, int row, const void* source = nullptr, double sortValue = -1)
{
    // Made with new and handed straight to one of the Add calls; the tests do not delete it
    // themselves.
    auto* tile = new CTextureTile;
    tile->SetKeys(level, source, kind, column, row, sortValue);
    return tile;
}

// One digit for each tile in list order, so "0101" means that the second and fourth are in use. It
// holds for marks of 0 to 9.
std::string Marks(CTextureTileList& list)
{
    std::string marks;
    for (int i = 0; i < list.GetSize(); ++i)
        marks += char('0' + list.TileAt(i)->GetInUse());
    return marks;
}

TEST_F(OpenGLOb, TileCachesAreMarkedBySweepKeys)
{
    COpenGLOb ob;
    ob.AddBackgroundTile(Tile(3, 1, 0, 0));
    ob.AddBackgroundTile(Tile(3, 2, 0, 0));
    ob.AddBackgroundTile(Tile(4, 1, 0, 0));
    ob.AddBackgroundTile(Tile(3, 1, 1, 0));
    // A tile of a smaller kind goes after the listed ones too: the newest
    // background lies on top.
    CTextureVectorTileList& background = ob.GetBackgroundTiles();
    ASSERT_EQ(background.GetSize(), 4);
    EXPECT_EQ(background.TileAt(1)->GetKind(), 2);
    EXPECT_EQ(background.TileAt(3)->GetColumn(), 1);

    background.ClearInUse();
    // Finding a tile also marks it. Find takes the row before the column, while Tile takes the
    // column first: 0, 1 here is the tile made with column 1, row 0.
    EXPECT_TRUE(ob.FindBackgroundTile(3, 1, 0, 1));
    EXPECT_FALSE(ob.FindBackgroundTile(3, 1, 0, 2));
    EXPECT_EQ(Marks(background), "0001");
    // Marks the tiles of level 3 whose kind is not 1: the second gains a mark, while the first, of
    // kind 1, and the third, of level 4, do not.
    ob.MarkBackgroundTilesOfLevel(3, 1);
    EXPECT_EQ(Marks(background), "0101");
    // Keeps marks only where both level and kind match, so the tile of kind 2 loses the one it
    // just gained.
    ob.UnmarkBackgroundTilesExcept(3, 1);
    EXPECT_EQ(Marks(background), "0001");
    background.RemoveUnused();
    ASSERT_EQ(background.GetSize(), 1);
    EXPECT_EQ(background.TileAt(0)->GetColumn(), 1);

    // Charts are told apart by address, not by value, so two equal integers serve as two different
    // sources.
    const int chartA = 0, chartB = 0;
    ob.AddChartTile(Tile(5, 0, 2, 2, &chartA, 1.5));
    ob.AddChartTile(Tile(5, 0, 2, 2, &chartB, 4.0));
    ob.AddChartTile(Tile(6, 1, 2, 2, &chartB, 4.0));
    CTextureTileList& charts = ob.GetChartTiles();
    // Larger charts first, so that smaller ones are drawn over them; equal
    // values keep their order.
    EXPECT_EQ(charts.TileAt(0)->GetLevel(), 5);
    EXPECT_EQ(charts.TileAt(1)->GetLevel(), 6);
    EXPECT_EQ(charts.TileAt(2)->GetSource(), &chartA);
    charts.ClearInUse();
    EXPECT_TRUE(ob.FindChartTile(5, &chartA, 2, 2));
    EXPECT_FALSE(ob.FindChartTile(5, &chartA, 2, 3));
    EXPECT_EQ(Marks(charts), "001");
    for (int i = 0; i < 3; ++i)
        charts.TileAt(i)->SetInUse(1);
    // The list now holds levels 5, 6 and 5. Only the middle tile, of level 6 and kind 1, fails to
    // match and is unmarked; the source plays no part.
    ob.UnmarkChartTilesExcept(5, 0);
    EXPECT_EQ(Marks(charts), "101");

    ob.AddOverlayTile(Tile(3, -1, 0, 0));
    ob.AddOverlayTile(Tile(4, -1, 0, 0));
    // Nothing has marked these tiles, yet the one of level 4 shows 1 afterwards: a tile just added
    // already counts as in use.
    ob.UnmarkOverlayTilesExcept(4);
    EXPECT_EQ(Marks(ob.GetOverlayTiles()), "01");
    EXPECT_TRUE(ob.FindOverlayTile(3, 0, 0));
    ob.UnmarkOverlayTiles();
    EXPECT_EQ(Marks(ob.GetOverlayTiles()), "00");

    ob.AddTawsTile(Tile(3, 5, 1, 1));
    ob.AddTawsTile(Tile(4, 5, 1, 1));
    ob.UnmarkTawsTilesExcept(3);
    EXPECT_EQ(Marks(ob.GetTawsTiles()), "10");
    // Finding a tile that a sweep has unmarked marks it again, so it would survive the next
    // removal.
    EXPECT_TRUE(ob.FindTawsTile(4, 1, 1));
    EXPECT_EQ(Marks(ob.GetTawsTiles()), "11");
}

TEST_F(OpenGLOb, ReleaseDropsTilesAndOptionallyTheIcons)
{
    g_pFindIcon = [](const std::string& name) -> CGDImage* {
        // Static, so the pointer handed out stays valid after the lambda returns.
        static CGDImage icon(6, 6);
        return name == "checkpoint.png" ? &icon : nullptr;
    };
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keep icons" : "drop icons");
        CSquareGLOb ob;
        ob.CreateContext(16, 16, true);
        ob.AddChartTile(Tile(1, 0, 0, 0));
        ob.AddTawsTile(Tile(1, 5, 0, 0));
        ASSERT_TRUE(ob.BeginFrame());
        CIconsGL* icon = ob.GetIconList().FindOrAdd(CIconsGLList::kRoutePoint);
        ASSERT_TRUE(icon->GetTexture());
        // The name is kept because dropping the icons leaves no icon to ask for it afterwards.
        const std::uint32_t name = icon->GetTexture()->GetName();
        ob.EndFrame(false);

        ob.ReleaseContext(keep);
        EXPECT_EQ(ob.GetChartTiles().GetSize(), 0);
        EXPECT_EQ(ob.GetTawsTiles().GetSize(), 0);
        EXPECT_EQ(ob.GetIconList().GetSize(), keep ? 1 : 0);
        // glIsTexture needs a current context, and the object's own is no longer current after
        // EndFrame. The master shares its textures and can answer for it.
        ASSERT_TRUE(m_master->MakeCurrent());
        EXPECT_EQ(bool(glIsTexture(name)), keep);
        m_master->DoneCurrent();
        EXPECT_TRUE(ob.HasContext());
    }
    g_pFindIcon = nullptr;
}

} // namespace
