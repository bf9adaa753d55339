#pragma once
// What every kind of GL context must do. Each kind's test program includes
// this once and instantiates the suite with a function that makes a fresh,
// unshared context of its kind.

#include "GLContext.h"
#include "ResidentMemory.h"
#include "SanitizerBuild.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using GLContextFactory = std::unique_ptr<CGLContext> (*)();

class GLContextTest : public testing::TestWithParam<GLContextFactory> {
protected:
    static std::unique_ptr<CGLContext> Make() { return GetParam()(); }

    // Window-pixel coordinates with y growing upward, as OpenGL counts them.
    static void PixelProjection(int width, int height)
    {
        glViewport(0, 0, width, height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(0, width, 0, height);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // The texture's whole picture over the width x height rectangle at the
    // lower-left corner, texel for texel as it is stored.
    static void DrawTexture(GLuint name, int width, int height)
    {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, name);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0); glVertex2i(0, 0);
        glTexCoord2f(1, 0); glVertex2i(width, 0);
        glTexCoord2f(1, 1); glVertex2i(width, height);
        glTexCoord2f(0, 1); glVertex2i(0, height);
        glEnd();
        glDisable(GL_TEXTURE_2D);
    }

    // 0xRRGGBB of the pixel at x, y counted from the top-left corner.
    static std::uint32_t Rgb(const std::vector<std::uint8_t>& rgba, int width, int x, int y)
    {
        const std::uint8_t* p = &rgba.at((static_cast<std::size_t>(y) * width + x) * 4);
        return static_cast<std::uint32_t>(p[0]) << 16 | p[1] << 8 | p[2];
    }

    // One row of the picture: '#' for a lit pixel, '.' for black.
    static std::string Row(const std::vector<std::uint8_t>& rgba, int width, int y)
    {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += Rgb(rgba, width, x, y) ? '#' : '.';
        return row;
    }
};

TEST_P(GLContextTest, DrawsAndReadsBackTopDown)
{
    auto context = Make();
    ASSERT_TRUE(context);
    ASSERT_TRUE(context->SetRenderTarget(64, 64));
    EXPECT_TRUE(context->IsCurrent());
    EXPECT_EQ(context->GetTargetWidth(), 64);
    EXPECT_EQ(context->GetTargetHeight(), 64);

    PixelProjection(64, 64);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3f(1, 0, 0);                 // near the top-left corner
    glBegin(GL_QUADS);
    glVertex2i(8, 40);
    glVertex2i(24, 40);
    glVertex2i(24, 56);
    glVertex2i(8, 56);
    glEnd();
    glColor3f(0, 1, 0);                 // the lower-right half of the bottom-right quarter
    glBegin(GL_TRIANGLES);
    glVertex2i(32, 0);
    glVertex2i(64, 0);
    glVertex2i(64, 32);
    glEnd();

    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(context->ReadPixels(rgba));
    ASSERT_EQ(rgba.size(), 64u * 64u * 4u);
    struct Case { int x, y; std::uint32_t rgb; };
    const Case cases[] = {
        {8, 8, 0xFF0000}, {23, 23, 0xFF0000}, {16, 16, 0xFF0000},
        {7, 8, 0x0000FF}, {24, 16, 0x0000FF}, {16, 24, 0x0000FF}, {16, 48, 0x0000FF},
        {60, 60, 0x00FF00}, {62, 40, 0x00FF00},
        {33, 60, 0x0000FF}, {48, 40, 0x0000FF}, {0, 0, 0x0000FF}, {63, 63 - 40, 0x0000FF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rgb(rgba, 64, c.x, c.y), c.rgb) << "at " << c.x << ", " << c.y;
    EXPECT_EQ(rgba[3], 255);            // the target keeps alpha

    // The same pixels in the target's own order: bottom row first, each
    // pixel blue, green, red, alpha.
    std::vector<std::uint8_t> expected;
    for (int y = 63; y >= 0; --y)
        for (int x = 0; x < 64; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * 64 + x) * 4];
            expected.insert(expected.end(), {p[2], p[1], p[0], p[3]});
        }
    std::vector<std::uint8_t> bgra(expected.size());
    ASSERT_TRUE(context->ReadPixelsBottomUpBgra(bgra.data()));
    EXPECT_EQ(bgra, expected);

    // An error drawing left behind is not the read's: it still succeeds.
    glEnable(0);
    ASSERT_TRUE(context->ReadPixels(rgba));
    EXPECT_EQ(Rgb(rgba, 64, 8, 8), 0xFF0000u);
}

TEST_P(GLContextTest, LineStippleLeavesGaps)
{
    auto context = Make();
    ASSERT_TRUE(context);
    ASSERT_TRUE(context->SetRenderTarget(64, 8));
    PixelProjection(64, 8);
    glColor3f(1, 1, 1);

    struct Case { bool stipple; const char* row; };
    const Case cases[] = {
        {true, "########........########........########........########........"},
        {false, "################################################################"},
    };
    for (const Case& c : cases) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (c.stipple) {
            glEnable(GL_LINE_STIPPLE);
            glLineStipple(1, 0x00FF);
        } else {
            glDisable(GL_LINE_STIPPLE);
        }
        glBegin(GL_LINES);
        glVertex2f(0, 4.5f);
        glVertex2f(64, 4.5f);
        glEnd();

        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(context->ReadPixels(rgba));
        EXPECT_EQ(Row(rgba, 64, 3), c.row) << (c.stipple ? "stippled" : "solid");
        EXPECT_EQ(Row(rgba, 64, 2), std::string(64, '.'));
    }
}

TEST_P(GLContextTest, SharedContextSeesTexturesOfTheOther)
{
    // Texels bottom row first: red, green above blue, white.
    const std::uint8_t texels[] = {
        255, 0, 0, 255,   0, 255, 0, 255,
        0, 0, 255, 255,   255, 255, 255, 255,
    };
    auto maker = Make();
    ASSERT_TRUE(maker);
    ASSERT_TRUE(maker->MakeCurrent());
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    ASSERT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, texels), 0);
    maker->DoneCurrent();

    // A shallow target's depth buffer is no deeper than a full one's, yet
    // still there; both kinds share the maker's textures and draw the same.
    GLint fullBits = 0;
    for (const auto depth : {CGLContext::ETargetDepth::kFull, CGLContext::ETargetDepth::kShallow}) {
        const bool full = depth == CGLContext::ETargetDepth::kFull;
        SCOPED_TRACE(full ? "full depth" : "shallow depth");
        auto user = maker->CreateShared(depth);
        ASSERT_TRUE(user);
        EXPECT_FALSE(user->IsCurrent());
        ASSERT_TRUE(user->SetRenderTarget(64, 64));
        GLint depthBits = -1;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        if (full)
            fullBits = depthBits;
        EXPECT_GE(depthBits, full ? 24 : 16);
        EXPECT_LE(depthBits, fullBits);
        EXPECT_TRUE(glIsTexture(name));
        PixelProjection(64, 64);
        DrawTexture(name, 64, 64);
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(user->ReadPixels(rgba));
        EXPECT_EQ(Rgb(rgba, 64, 16, 48), 0xFF0000u);
        EXPECT_EQ(Rgb(rgba, 64, 48, 48), 0x00FF00u);
        EXPECT_EQ(Rgb(rgba, 64, 16, 16), 0x0000FFu);
        EXPECT_EQ(Rgb(rgba, 64, 48, 16), 0xFFFFFFu);
        user->DoneCurrent();
    }

    auto stranger = Make();
    ASSERT_TRUE(stranger);
    ASSERT_TRUE(stranger->MakeCurrent());
    EXPECT_FALSE(glIsTexture(name));
}

TEST_P(GLContextTest, MovesBetweenThreadsButIsCurrentOnOneAtATime)
{
    auto context = Make();
    ASSERT_TRUE(context);
    ASSERT_TRUE(context->SetRenderTarget(4, 4));
    context->DoneCurrent();
    EXPECT_FALSE(context->IsCurrent());

    bool madeCurrent = false;
    bool read = false;
    std::vector<std::uint8_t> seenThere;
    std::promise<void> drawn;
    std::promise<void> release;
    std::thread worker([&] {
        madeCurrent = context->MakeCurrent();
        if (madeCurrent) {
            glClearColor(0, 1, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            read = context->ReadPixels(seenThere);
        }
        drawn.set_value();
        release.get_future().wait();
        context->DoneCurrent();
    });
    drawn.get_future().wait();
    EXPECT_FALSE(context->MakeCurrent());
    EXPECT_FALSE(context->IsCurrent());
    release.set_value();
    worker.join();

    ASSERT_TRUE(madeCurrent);
    ASSERT_TRUE(read);
    EXPECT_EQ(Rgb(seenThere, 4, 1, 1), 0x00FF00u);
    ASSERT_TRUE(context->MakeCurrent());
    std::vector<std::uint8_t> seenHere;
    ASSERT_TRUE(context->ReadPixels(seenHere));
    EXPECT_EQ(seenHere, seenThere);
}

TEST_P(GLContextTest, RefusesBadTargetsAndReadsOnlyWhenCurrent)
{
    auto context = Make();
    ASSERT_TRUE(context);
    std::vector<std::uint8_t> rgba(3);
    ASSERT_TRUE(context->MakeCurrent());
    EXPECT_FALSE(context->ReadPixels(rgba));        // no target yet
    EXPECT_TRUE(rgba.empty());

    ASSERT_TRUE(context->SetRenderTarget(8, 4));
    const int sizes[][2] = {{0, 4}, {8, 0}, {-8, 4}, {1 << 20, 1 << 20}};
    for (const auto& size : sizes) {
        EXPECT_FALSE(context->SetRenderTarget(size[0], size[1])) << size[0] << " x " << size[1];
        EXPECT_EQ(context->GetTargetWidth(), 8);
        EXPECT_EQ(context->GetTargetHeight(), 4);
    }
    EXPECT_TRUE(context->ReadPixels(rgba));
    EXPECT_EQ(rgba.size(), 8u * 4u * 4u);

    context->DoneCurrent();
    EXPECT_FALSE(context->ReadPixels(rgba));
    EXPECT_TRUE(rgba.empty());
}

// The map frees a helper context it shares textures with in the middle of a
// frame; the frame's own context must go on drawing into its own target.
TEST_P(GLContextTest, AnotherContextFreedLeavesTheCurrentOneDrawing)
{
    auto drawing = Make();
    ASSERT_TRUE(drawing);
    for (const bool withTarget : {false, true}) {   // the helper freed without and with a target
        const char* helperKind = withTarget ? "with a target" : "without a target";
        auto helper = drawing->CreateShared();
        ASSERT_TRUE(helper);
        if (withTarget) {
            ASSERT_TRUE(helper->SetRenderTarget(4, 4));
        }
        ASSERT_TRUE(drawing->SetRenderTarget(8, 8));
        PixelProjection(8, 8);
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        helper.reset();

        EXPECT_TRUE(drawing->IsCurrent()) << helperKind;
        glColor3f(1, 0, 0);                 // the left half
        glRecti(0, 0, 4, 8);
        std::vector<std::uint8_t> rgba;
        ASSERT_TRUE(drawing->ReadPixels(rgba)) << helperKind;
        EXPECT_EQ(Rgb(rgba, 8, 2, 4), 0xFF0000u) << helperKind;
        EXPECT_EQ(Rgb(rgba, 8, 6, 4), 0x00FF00u) << helperKind;
    }
}

// A target whose pixels are no longer needed gives way to one of a pixel
// while the context stays: its textures outlive it, the context is current
// nowhere, the pixels are given back to the system at once, and a new target
// of another size draws and reads back whole.
TEST_P(GLContextTest, AShrunkTargetIsGivenBackAndTheContextDrawsOn)
{
#ifndef QZ_SANITIZED
    constexpr bool kMeasured = true;
#else
    constexpr bool kMeasured = false;   // the sanitizer's allocator keeps its own heap
#endif
    constexpr int kSide = 2048;
    constexpr double kColoursMB = 4.0 * kSide * kSide / (1 << 20);
    auto context = Make();
    ASSERT_TRUE(context);
    ASSERT_TRUE(context->SetRenderTarget(kSide, kSide));
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    const std::uint8_t red[] = {255, 0, 0, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, red);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(context->ReadPixels(rgba));
    rgba = {};
    const double drawn = HeldResidentMB();

    ASSERT_TRUE(context->ShrinkRenderTarget());
    EXPECT_FALSE(context->IsCurrent());
    EXPECT_EQ(context->GetTargetWidth(), 1);
    EXPECT_EQ(context->GetTargetHeight(), 1);
    if (kMeasured) {
        EXPECT_GT(drawn - HeldResidentMB(), kColoursMB * 3 / 4);
    }

    ASSERT_TRUE(context->SetRenderTarget(8, 4));
    EXPECT_TRUE(glIsTexture(name));
    PixelProjection(8, 4);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawTexture(name, 4, 4);               // the left half
    ASSERT_TRUE(context->ReadPixels(rgba));
    ASSERT_EQ(rgba.size(), 8u * 4u * 4u);
    EXPECT_EQ(Rgb(rgba, 8, 1, 2), 0xFF0000u);
    EXPECT_EQ(Rgb(rgba, 8, 6, 2), 0x0000FFu);
    context->DoneCurrent();
}

namespace {

// A context of the kind under test whose driver makes no target of a pixel.
class CNoTinyTargets final : public CGLContext {
public:
    explicit CNoTinyTargets(std::unique_ptr<CGLContext> context) : m_context(std::move(context)) {}
    std::unique_ptr<CGLContext> CreateShared(ETargetDepth depth) const override
    {
        return m_context->CreateShared(depth);
    }
    bool MakeCurrent() override { return m_context->MakeCurrent(); }
    void DoneCurrent() override { m_context->DoneCurrent(); }
    bool IsCurrent() const override { return m_context->IsCurrent(); }
    bool SetRenderTarget(int width, int height) override
    {
        if (width * height <= 1 || !m_context->SetRenderTarget(width, height))
            return false;
        SetTargetSize(width, height);
        return true;
    }

private:
    std::unique_ptr<CGLContext> m_context;
};

} // namespace

// A target that cannot shrink stays, and the context is let go of all the
// same: the build thread that drew with it ends, and the next one draws.
TEST_P(GLContextTest, ATargetThatCannotShrinkStaysAndTheContextIsLetGo)
{
    auto made = Make();
    ASSERT_TRUE(made);
    CNoTinyTargets context(std::move(made));
    std::thread([&context] {
        ASSERT_TRUE(context.SetRenderTarget(8, 4));
        EXPECT_FALSE(context.ShrinkRenderTarget());
        EXPECT_FALSE(context.IsCurrent());
    }).join();
    EXPECT_EQ(context.GetTargetWidth(), 8);
    EXPECT_EQ(context.GetTargetHeight(), 4);
    ASSERT_TRUE(context.MakeCurrent());
    PixelProjection(8, 4);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(context.ReadPixels(rgba));
    EXPECT_EQ(Rgb(rgba, 8, 5, 2), 0xFF0000u);
    context.DoneCurrent();
}
