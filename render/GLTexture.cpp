#include "GLTexture.h"

#include "GDImage.h"
#include "OGLImage.h"

#include <GL/gl.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <atomic>
#include <vector>

namespace {

// The highest set bit of a side, searched down from 2^27; 0 for sides
// without one there (0, or beyond any texture a driver takes).
int HighestBit(int side)
{
    int bit = 0x8000000;
    while (bit > 0 && !(side & bit))
        bit >>= 1;
    return bit;
}

// The smallest power of two not below the side.
int PowerOfTwoAtLeast(int side)
{
    const int bit = HighestBit(side);
    return bit == side ? bit : bit * 2;
}

// The driver refuses a larger side and leaves the texture empty, which
// draws as a white box; older cards stop at 2048 or 4096.
int WithinDriverLimit(int side)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest > 0 ? std::min(side, static_cast<int>(largest)) : side;
}

bool FitsDriver(int side)
{
    return WithinDriverLimit(side) == side;
}

// Textures are made on every window's thread.
std::uint64_t NextSerial()
{
    static std::atomic<std::uint64_t> lastSerial{0};
    return ++lastSerial;
}

} // namespace

CGLTexture::~CGLTexture()
{
    DeleteTexture();
}

void CGLTexture::DeleteTexture()
{
    if (m_name == kNoTexture)
        return;
    const GLuint name = m_name;
    glDeleteTextures(1, &name);
    m_name = kNoTexture;
    m_serial = 0;
}

void CGLTexture::Bind() const
{
    glBindTexture(GL_TEXTURE_2D, m_name);
}

void CGLTexture::StartTexture(int width, int height, int envMode)
{
    DeleteTexture();
    m_serial = NextSerial();
    m_width = width;
    m_height = height;
    GLuint name = 0;
    glGenTextures(1, &name);
    m_name = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, envMode);
}

void CGLTexture::Upload(int width, int height, const std::uint8_t* rgba)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

STextureTexels CGLTexture::PictureTexels(CGDImage& picture, double opacityPercent, bool keepBuffer)
{
    // 2.55 as a double is a hair below the real number, so 100 % truncates to 254.
    const int alpha = static_cast<int>(opacityPercent * 2.55);
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    const int textureWidth = WithinDriverLimit(PowerOfTwoAtLeast(width));
    const int textureHeight = WithinDriverLimit(PowerOfTwoAtLeast(height));
    if (textureWidth == width && textureHeight == height)
        return {width, height, picture.GetGLBuffer(alpha, keepBuffer)};
    if (textureWidth < 1 || textureHeight < 1)
        return {};     // too large for any texture: stays empty
    CGDImage copy;
    copy.CopyFrom(picture);
    copy.ResizeSmooth({textureWidth, textureHeight});
    // Resampling forgets the transparent colour.
    copy.SetTransparentColor(picture.GetTransparentColor());
    return {textureWidth, textureHeight, copy.GetGLBuffer(alpha, false)};
}

void CGLTexture::LoadFromImage(CGDImage& picture, double opacityPercent, bool keepBuffer)
{
    StartTexture(picture.GetWidth(), picture.GetHeight(), GL_MODULATE);
    const STextureTexels texels = PictureTexels(picture, opacityPercent, keepBuffer);
    if (texels.rgba)
        Upload(texels.width, texels.height, texels.rgba->data());
}

void CGLTexture::ReloadFromImage(CGDImage& picture, double opacityPercent)
{
    if (!IsLoaded() || picture.GetWidth() != m_width || picture.GetHeight() != m_height) {
        LoadFromImage(picture, opacityPercent, false);
        return;
    }
    // The same sides give the same texel sides: none for a picture too
    // large, whose texture stays empty.
    const STextureTexels texels = PictureTexels(picture, opacityPercent, false);
    if (!texels.rgba)
        return;
    m_serial = NextSerial();
    glBindTexture(GL_TEXTURE_2D, m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texels.width, texels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    texels.rgba->data());
}

void CGLTexture::LoadImage(const COGLImage& picture)
{
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    // A damaged tile file can decode to a picture wider than the driver
    // takes: uploaded, the texture would stay empty and draw as a white box.
    if (!FitsDriver(width) || !FitsDriver(height)) {
        DeleteTexture();
        return;
    }
    StartTexture(width, height, GL_MODULATE);
    // Each pixel word already holds red, green, blue and alpha from its low
    // byte up, rows bottom-up: on a little-endian machine a row's words are
    // its texels as they lie.
    static_assert(std::endian::native == std::endian::little);
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    const std::size_t rowBytes = std::size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + rowBytes * y, picture.PixelRow(y), rowBytes);
    Upload(width, height, rgba.data());
}

STextureTexels CGLTexture::MaskTexels(const CGDImage& picture, int color)
{
    // Twice the highest bit, so that a side that is a power of two already
    // doubles too.
    const int textureWidth = WithinDriverLimit(HighestBit(picture.GetWidth()) * 2);
    const int textureHeight = WithinDriverLimit(HighestBit(picture.GetHeight()) * 2);
    if (textureWidth < 1 || textureHeight < 1)
        return {};
    CGDImage copy;
    copy.CopyFrom(picture);
    copy.ResizeSmooth({textureWidth, textureHeight});
    copy.SetTransparentColor(picture.GetTransparentColor());
    return {textureWidth, textureHeight, std::make_shared<const ImageBytes>(copy.GetGLAlphaMask(color))};
}

void CGLTexture::LoadMask(const CGDImage& picture, int color)
{
    StartTexture(picture.GetWidth(), picture.GetHeight(), GL_DECAL);
    const STextureTexels texels = MaskTexels(picture, color);
    if (texels.rgba)
        Upload(texels.width, texels.height, texels.rgba->data());
}
