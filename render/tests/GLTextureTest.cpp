/*
 * Loads small drawn pictures into textures and reads the result back from OpenGL, so sizes,
 * colours and alpha are checked as the driver holds them. The texture tests first make the master
 * context current, then draw a picture, load it and copy the texels out through STexels, which
 * leaves that texture bound. Later checks of the texture environment or of glGetError read context
 * state left by those calls, so their order matters. The two caches are checked for handing back
 * the same texture for the same key, and the icon list, which needs no context, for removal by
 * kind.
 */
#include "DrawSingleIcon.h"
#include "GLTestFixture.h"
#include "OpenGLIconTexture.h"
#include "OpenGLTextTexture.h"

namespace {

constexpr int kKey = 0xFAFAFF;

using GLTexture = GLTest;

// Sides go up to the next power of two and stay when they are one already: 100 x 60 becomes 128 x
// 64, 129 x 3 becomes 256 x 4, 1 x 1 stays. Full opacity is expected as alpha 254, not 255.
TEST_F(GLTexture, PicturesBecomePowerOfTwoTexturesAtTheirOpacity)
{
    UseMaster();
    struct Case { int width, height; double opacity; int textureWidth, textureHeight, alpha; };
    const Case cases[] = {
        {100, 60, 50, 128, 64, 127},
        {64, 32, 100, 64, 32, 254},
        {1, 1, 70, 1, 1, 178},
        {129, 3, 0, 256, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.opacity);
        CGDImage picture(c.width, c.height);
        picture.FillAll(0x336699);
        CGLTexture texture;
        texture.LoadFromImage(picture, c.opacity, false);
        ASSERT_TRUE(texture.IsLoaded());
        // The texture object keeps reporting the picture's own size; only OpenGL knows the
        // enlarged one.
        EXPECT_EQ(texture.GetWidth(), c.width);
        EXPECT_EQ(texture.GetHeight(), c.height);
        const STexels texels(texture);
        EXPECT_EQ(texels.width, c.textureWidth);
        EXPECT_EQ(texels.height, c.textureHeight);
        EXPECT_EQ(texels.Rgb(0, 0), 0x336699u);
        // The far corner shows that the picture is stretched over the whole texture, not padded at
        // the right or top.
        EXPECT_EQ(texels.Alpha(texels.width - 1, texels.height - 1), c.alpha);
        GLint mode = 0;
        glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
        EXPECT_EQ(mode, GL_MODULATE);
    }
}

TEST_F(GLTexture, TransparentColourClearsAlphaThroughResampling)
{
    UseMaster();
    // The left 20 columns are the key colour, the top row red.
    CGDImage picture(100, 60);
    picture.FillAll(0x336699);
    picture.DrawRectangle({0, 0, 20, 60}, kKey, true);
    picture.DrawRectangle({40, 0, 100, 1}, 0xFF0000, true);
    picture.SetTransparentColor(kKey);
    CGLTexture texture;
    texture.LoadFromImage(picture, 50, false);
    const STexels texels(texture);
    ASSERT_EQ(texels.width, 128);
    ASSERT_EQ(texels.height, 64);

    // Alpha must not be blended at the key colour's edge: a texel is either clear or at the full
    // 127 that 50 percent gives.
    for (int y = 0; y < texels.height; ++y)
        for (int x = 0; x < texels.width; ++x)
            ASSERT_TRUE(texels.Alpha(x, y) == 0 || texels.Alpha(x, y) == 127) << x << ", " << y;
    // Texel column 5 of 128 falls in picture column 3 of 100, inside the key colour; column 100
    // falls in column 78, well outside it.
    EXPECT_EQ(texels.Alpha(5, 30), 0);
    EXPECT_EQ(texels.Alpha(100, 30), 127);
    EXPECT_EQ(texels.Rgb(100, 30), 0x336699u);
    // The picture's top row is the texture's last.
    EXPECT_EQ(texels.Rgb(100, 63), 0xFF0000u);
    EXPECT_EQ(texels.Rgb(100, 0), 0x336699u);
    // Kept before the delete, to ask OpenGL itself afterwards whether the texture is gone.
    const std::uint32_t name = texture.GetName();
    EXPECT_TRUE(glIsTexture(name));
    texture.DeleteTexture();
    EXPECT_FALSE(texture.IsLoaded());
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(GLTexture, TextMaskPaintsTheColourWithCoverageAsAlpha)
{
    UseMaster();
    // Rendered text: white coverage on black, black transparent. Sides are
    // doubled even when they are powers of two already.
    CGDImage text(64, 10);
    text.DrawRectangle({32, 0, 64, 10}, 0xFFFFFF, true);
    // Only the low byte is set, and alpha 0x80 is expected below, so coverage is not the mean of
    // the three channels, which would be 42.
    text.DrawRectangle({0, 0, 4, 10}, 0x000080, true);
    text.SetTransparentColor(0);
    CGLTexture texture;
    texture.LoadMask(text, 0x20A040);
    EXPECT_EQ(texture.GetWidth(), 64);
    const STexels texels(texture);
    EXPECT_EQ(texels.width, 128);
    EXPECT_EQ(texels.height, 16);
    // The colour is painted even where coverage is zero: texel 10 comes from black picture column
    // 5.
    EXPECT_EQ(texels.Rgb(10, 8), 0x20A040u);
    EXPECT_EQ(texels.Alpha(30, 8), 0);
    EXPECT_EQ(texels.Alpha(100, 8), 255);
    EXPECT_EQ(texels.Alpha(3, 8), 0x80);
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(mode, GL_DECAL);
}

// A picture wider than the driver takes is shrunk to its largest side, not
// refused: a refused texture draws as a white box over the map.
TEST_F(GLTexture, PicturesBeyondTheDriversLargestSideAreShrunkToIt)
{
    UseMaster();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    CGDImage picture(largest + 1, 3);
    picture.FillAll(0xC02010);
    CGLTexture texture;
    texture.LoadFromImage(picture, 100, false);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(texture.GetWidth(), largest + 1);
    const STexels texels(texture);
    EXPECT_EQ(texels.width, largest);
    EXPECT_EQ(texels.height, 4);
    EXPECT_TRUE(NearRgb(texels.Rgb(largest / 2, 1), 0xC02010, 2)) << std::hex << texels.Rgb(largest / 2, 1);

    CGLTexture mask;
    mask.LoadMask(picture, 0x20A040);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(STexels(mask).width, largest);
}

// A picture in OpenGL form is uploaded as it is: one with a side beyond the
// driver's largest (a damaged tile file's) leaves the texture not loaded,
// the one it held before gone, rather than an empty texture taken for loaded.
TEST_F(GLTexture, AnOpenGLPictureBeyondTheDriversLargestSideIsNotLoaded)
{
    UseMaster();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    const struct {
        int width, height;
        bool loaded;
    } pictures[] = {
        {largest, 1, true},
        {largest * 2, 1, false},
        {4, 4, true},
        {1, largest * 2, false},
    };
    // One texture serves all the cases, so each refused picture follows a loaded one and must drop
    // it, and a good one must load again after a refusal.
    CGLTexture texture;
    for (const auto& sides : pictures) {
        SCOPED_TRACE(testing::Message() << sides.width << " x " << sides.height);
        COGLImage picture(sides.width, sides.height);
        texture.LoadImage(picture);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_EQ(texture.IsLoaded(), sides.loaded);
        if (sides.loaded) {
            EXPECT_EQ(STexels(texture).width, sides.width);
        }
    }
}

TEST_F(GLTexture, CachesKeyByPictureAndColour)
{
    UseMaster();
    CGDImage first(8, 8), second(8, 8);
    COpenGLTextTextureList texts;
    CGLTexture* white = texts.GetTexture(&first, 0xFFFFFF);
    EXPECT_EQ(texts.GetTexture(&first, 0xFFFFFF), white);
    EXPECT_NE(texts.GetTexture(&first, 0x000000), white);
    EXPECT_NE(texts.GetTexture(&second, 0xFFFFFF), white);
    EXPECT_EQ(texts.GetSize(), 3);
    // The first pointer must still be good after two more entries have joined the list.
    EXPECT_TRUE(white->IsLoaded());
    texts.DeleteAll();

    COpenGLIconTextureList icons;
    CGLTexture* icon = icons.GetTexture(&first);
    EXPECT_EQ(icons.GetTexture(&first), icon);
    EXPECT_EQ(icons.GetSize(), 1);
    EXPECT_EQ(STexels(*icon).Alpha(0, 0), 254);
    icons.DeleteAll();
}

TEST(NavIconList, RemoveKindKeepsTheOthersInOrder)
{
    COpenGLNavIconList list;
    // The two neighbours of kind 2 would catch a removal that skips the entry after the one it
    // takes out.
    for (int kind : {1, 2, 2, 3})
        list.Add(new CDrawSingleIcon(nullptr, CChartPoint(kind, 0), kind, false, 0));
    EXPECT_EQ(list.RemoveKind(2), 2);
    ASSERT_EQ(list.GetSize(), 2);
    EXPECT_EQ(static_cast<CDrawSingleIcon*>(list.GetAt(0))->GetKind(), 1);
    EXPECT_EQ(static_cast<CDrawSingleIcon*>(list.GetAt(1))->GetKind(), 3);
    // No icon has kind 7, yet 2 comes back: the result is the number of icons left, not the number
    // removed.
    EXPECT_EQ(list.RemoveKind(7), 2);
    list.DeleteAll();
}

} // namespace
