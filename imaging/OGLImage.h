#pragma once
// An image in the form OpenGL textures take: rows from the bottom up and
// each pixel's bytes in memory red, green, blue, alpha (the word is
// alpha << 24 | blue << 16 | green << 8 | red), alpha 0 transparent and 255
// opaque. Layers, icons, buttons and image windows convert a picture once
// and upload it as a texture from here.

#include "GDImage.h"

#include <cstddef>
#include <cstdint>

class COGLImage : public CGDImage {
public:
    COGLImage();
    // All words 0: transparent black.
    COGLImage(int width, int height);
    // The source's colours at an alpha of alphaPercent (0 to 100) of opaque;
    // the source's own top byte is dropped. With flip, source row i becomes
    // row height - 1 - i.
    COGLImage(const CGDImage& source, bool flip, int alphaPercent);

    void SetAlpha(int value);
    // Pixels of that colour (in this image's byte order) become transparent.
    void MakeColorTransparent(int color);
    // Alpha value inside the rectangle, 0 everywhere else.
    void SetAlphaInRect(const SImageRect& rect, int value);
    // Grows each side to the next power of two: with pad the old pixels stay
    // where they are on a larger canvas of 0, else the picture is resampled
    // by area averaging. The transparent colour is cleared.
    void ResizeToPowerOfTwo(bool pad);
    void FlipVertical();
    // Colour bytes inverted, alpha kept.
    void InvertColors();
    // Writes the pixels, last row first, as red, green, blue and 255 into a
    // buffer of width x height x 4 bytes; false, nothing written, when the
    // buffer is smaller.
    bool CopyToRGBA(std::uint8_t* buffer, std::size_t size) const;

    // The power of two a side grows to: 512 stays 512, 513 and 700 give
    // 1024, 0 stays 0.
    static int PowerOfTwo(int side);
};
