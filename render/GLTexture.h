#pragma once
// One OpenGL texture made from a picture. Textures always have power-of-two
// sides, which every OpenGL 1.1 driver takes, while the width and height kept
// here are those of the source picture: the drawing primitives size their
// quads by them and stretch the whole texture over the quad.
//
// Every operation expects one of the program's contexts to be current on the
// calling thread. The contexts share their texture names, so a texture made
// while one window draws can be drawn in every other.

#include "CoreObject.h"
#include "GDImage.h"

#include <cstdint>
#include <memory>

class COGLImage;

// A texture's texels as it is uploaded: RGBA bytes, rows bottom-up; null
// for none.
struct STextureTexels {
    int width = 0;
    int height = 0;
    std::shared_ptr<const ImageBytes> rgba;
};

class CGLTexture : public CCoreObject {
public:
    static constexpr std::uint32_t kNoTexture = 0xFFFFFFFF;

    CGLTexture() = default;
    ~CGLTexture() override;
    CGLTexture(const CGLTexture&) = delete;
    CGLTexture& operator=(const CGLTexture&) = delete;

    void DeleteTexture();
    // Binds as the current 2-D texture; a texture never loaded binds nothing
    // and draws empty.
    void Bind() const;

    // The picture at opacity percent (0 to 100, truncated to an alpha byte,
    // so 100 gives 254), its transparent colour fully transparent, resampled
    // to power-of-two sides when it has other sides. With keepBuffer the
    // picture keeps its OpenGL buffer for later loads. Texture mode modulate.
    void LoadFromImage(CGDImage& picture, double opacityPercent, bool keepBuffer);
    // As LoadFromImage, but a texture loaded before from a picture of the
    // same sides takes the new texels in place, under a new serial: a
    // driver frees a deleted texture only once the frames that drew it let
    // go, so a new one each time holds two beside each other.
    void ReloadFromImage(CGDImage& picture, double opacityPercent);
    // A picture already in OpenGL form with power-of-two sides, uploaded
    // as it is. Texture mode modulate. A side beyond the driver's largest
    // leaves the texture not loaded.
    void LoadImage(const COGLImage& picture);
    // For rendered text (white coverage on black): every texel the colour
    // (0x00RRGGBB) with the picture's coverage as alpha. Texture mode decal.
    void LoadMask(const CGDImage& picture, int color);

    // The texels LoadFromImage and LoadMask upload (none when the picture
    // is too large for any texture).
    static STextureTexels PictureTexels(CGDImage& picture, double opacityPercent, bool keepBuffer);
    static STextureTexels MaskTexels(const CGDImage& picture, int color);

    bool IsLoaded() const { return m_name != kNoTexture; }
    // A number no other upload of the process had, 0 while nothing is
    // loaded: a texture loaded again tells from the one drawn before, even
    // where the driver hands out the old name again.
    std::uint64_t GetSerial() const { return m_serial; }
    std::uint32_t GetName() const { return m_name; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

private:
    // A fresh name, bound, with byte-aligned rows; any old texture goes first.
    void StartTexture(int width, int height, int envMode);
    void Upload(int width, int height, const std::uint8_t* rgba);

    std::uint32_t m_name = kNoTexture;
    std::uint64_t m_serial = 0;
    int m_width = 0;
    int m_height = 0;
};
