#pragma once
// The raster image of the program: every map layer, tile, chart, plate, icon,
// instrument face, button picture and weather image is one. It wraps a libgd
// true-colour image whose pixels normally lie in one contiguous block of
// 32-bit values 0x00RRGGBB (row y at block + y * width), so that whole-image
// work is one block operation. The top byte is libgd's alpha, 0 for opaque;
// in images kept in OpenGL byte order the bytes in memory are red, green,
// blue, alpha instead.
//
// The image remembers one transparent colour (-1 for none) that its own copy,
// blend, draw and export operations skip. Resizing operations build the new
// pixels in a pending image and then take them over.

#include "CoreObject.h"
#include "ImageGeometry.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

enum class EPixelUse;
struct gdImageStruct;
struct SPaletteHeader;
class CBlockReader;
class CColorIndex;
class CDC;
class CPixelCursor;

using ImageBytes = std::vector<std::uint8_t>;

class CGDImage : public CCoreObject {
    friend class CGDTextItem;

public:
    CGDImage();
    CGDImage(int width, int height);
    ~CGDImage() override;
    CGDImage(const CGDImage&) = delete;
    CGDImage& operator=(const CGDImage&) = delete;

    // ---- Life cycle ----
    // Builds a zeroed width x height image with its own pixel block, or, when
    // that cannot be allocated, through libgd (then rows are not contiguous).
    // An image already held is freed first. A size below 1 gives no image.
    void Create(int width, int height);
    // A width x height image for a use that needs only its size (a map
    // build's picture nothing draws into and no one reads): its pixels read
    // as 0 and hold no memory until one is written (PixelBlock.h).
    static std::unique_ptr<CGDImage> SizeOnly(int width, int height);
    bool IsSizeOnly() const { return m_bSizeOnly; }
    // Frees the pixels and the cached OpenGL buffer.
    void FreeImage();
    // A width x height image filled with the colour, over the retired
    // image's pixel block when that is its own block of the same size (the
    // retired image is left empty), else over a new block. Either way it is
    // the image a new one filled with the colour would be.
    static std::unique_ptr<CGDImage> Reuse(std::unique_ptr<CGDImage> retired, int width, int height, int color);
    bool HasImage() const { return m_pImage != nullptr; }
    // Starts a pending image of the new size for a resizing operation; false
    // (and no pending image) when its pixels cannot be allocated.
    bool BeginPending(int width, int height);
    // Replaces the pixels by the pending image's.
    void CommitPending();

    // ---- Pixel access (no bounds check unless stated) ----
    int GetWidth() const;
    int GetHeight() const;
    int GetPixel(int x, int y) const;
    void SetPixel(int x, int y, int value);
    // The GetWidth() pixels of row y, for work over whole rows.
    const int* PixelRow(int y) const { return Row(y); }
    int* PixelRow(int y) { return Row(y); }
    // Writes only inside the image.
    void SetPixelSafe(int x, int y, int value);
    int GetTransparentColor() const { return m_nTransparentColor; }
    // -1 for none.
    void SetTransparentColor(int color);
    // Every pixel equal to the colour gets the top byte 0xFF.
    void MakeColorOpaque(int color);
    bool OwnsBlock() const { return m_bOwnsBlock; }
    // True when every row still lies where the own block puts it (or there
    // is no own block).
    bool IsBlockIntact() const;
    // The pixels are no longer wanted: a block large enough to be mapped on
    // its own (PixelBlock.h) gives its memory back, keeping its addresses
    // and size. They are to be filled anew before use (Reuse does).
    void DiscardPixels();

    // ---- Files ----
    // Reads a PNG file; any other file gives a 10 x 10 image of 0. Throws
    // CFileException when the file cannot be opened.
    virtual void LoadFile(const std::string& path);
    // Throws CFileException when the file cannot be written.
    void SavePng(const std::string& path);
    // Throws CFileException (OS error 1) when the file cannot be opened;
    // false, and no image, when it is not a readable JPEG.
    bool LoadJpeg(const std::string& path);
    // Writes nothing when the file cannot be created.
    void SaveJpeg(const std::string& path, int quality);
    bool LoadJpegFromStream(std::FILE* stream);
    void SaveJpegToStream(std::FILE* stream, int quality);

    // ---- Compact encodings ----
    // Encoders return the block, empty when the image cannot be written in
    // that form. Decoders replace the image by the decoded one and answer
    // true; on a bad or truncated block they answer false and leave the image
    // as it was. The tile-file form number of each pair is in GDImageCodecs.cpp.
    ImageBytes EncodePng() const;
    bool DecodePng(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeJpeg(int quality) const;
    bool DecodeJpeg(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeSortedPaletteZ() const;
    bool DecodeSortedPaletteZ(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodePalette8() const;
    bool DecodePalette8(const std::uint8_t* data, std::size_t length, std::size_t bufferSize);
    ImageBytes EncodeRawPixels() const;
    bool DecodeRawPixels(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeRawUncompressed() const;
    bool DecodeRawUncompressed(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodePalette7Rle() const;
    bool DecodePalette7Rle(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodePaletteRle() const;
    bool DecodePaletteRle(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodePalette8Rle() const;
    bool DecodePalette8Rle(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeNibbles() const;
    bool DecodeNibbles(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeNibblesWide() const;
    bool DecodeNibblesWide(const std::uint8_t* data, std::size_t length, std::size_t bufferSize);
    ImageBytes EncodeNibbleRuns() const;
    ImageBytes EncodeNibbleDigits() const;
    ImageBytes EncodePalette7RleBz() const;
    bool DecodePalette7RleBz(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodePalette8Z() const;

    // Image-list blocks begin with their code (9 to 13). The list encoders
    // return the whole block; the list decoders take the data after the code
    // and its length field, as DecodeCompact hands it on.
    ImageBytes EncodeCompact() const;
    // EncodeCompact, or for an image of more colours than it takes, the
    // encoding of a copy reduced to 255 colours: a stored picture is kept
    // close rather than lost.
    ImageBytes EncodeCompactReduced() const;
    bool DecodeCompact(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeListRle7() const;
    bool DecodeListRle7(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeListPairRuns() const;
    bool DecodeListPairRuns(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeListNibbles() const;
    bool DecodeListNibbles(const std::uint8_t* data, std::size_t length);
    ImageBytes EncodeListRle8() const;
    bool DecodeListRle8(const std::uint8_t* data, std::size_t length);

    // Nibble streams, high nibble first; highNext says which half comes next.
    // Both return the byte position after the call. PutNibble appends a byte
    // when it starts one; GetNibble gives -1 past the end of the data.
    static std::size_t PutNibble(ImageBytes& stream, int nibble, std::size_t position, bool& highNext);
    static std::size_t GetNibble(const std::uint8_t* data, std::size_t length, int& nibble,
                                 std::size_t position, bool& highNext);

    // ---- Copies and comparisons ----
    void CopyFrom(const CGDImage& other);
    // Nothing when the sizes differ.
    void CopySameSize(const CGDImage& other);
    bool Equals(const CGDImage& other) const;

    // ---- Colour counting (low 24 bits) ----
    int CountColors() const;
    bool IsSingleColor() const { return CountColors() == 1; }
    bool HasManyColors() const { return CountColors() > 250; }
    bool HasMoreThan127Colors() const { return CountColors() > 127; }
    bool HasMoreColorsThan(int n) const { return CountColors() > n; }
    // Reduces the image to n colours (1 to 256) when it has more.
    void ReduceColors(int n);

    // ---- OpenGL export ----
    // w x h x 4 bytes, rows from the bottom up, each pixel red, green, blue
    // and then alpha (0 for the transparent colour). With keep the buffer is
    // cached and returned unchanged by later calls until FreeImage.
    std::shared_ptr<const ImageBytes> GetGLBuffer(int alpha, bool keep);
    // Rows bottom-up; each pixel the colour's red, green and blue and, as
    // alpha, the pixel's low byte (0 for the transparent colour).
    ImageBytes GetGLAlphaMask(int color) const;
    // As GetGLBuffer, rows top-down, never cached.
    ImageBytes GetRGBA(int alpha) const;
    // The reverse of GetRGBA: a width x height image of the colours of the
    // top-down red, green, blue, alpha bytes, alpha dropped.
    static std::unique_ptr<CGDImage> FromRGBA(const std::uint8_t* rgba, int width, int height);
    // The same from bottom-up rows of blue, green, red, alpha bytes.
    static std::unique_ptr<CGDImage> FromBottomUpBgra(const std::uint8_t* bgra, int width, int height);
    // The same in place: read writes the picture's pixels as bottom-up
    // blue, green, red, alpha bytes into the buffer it is given, which is
    // the picture's own block, so a frame read back needs no copy beside
    // it. False, read not called, for a picture without a block of its own;
    // else what read returns.
    bool ReadBottomUpBgra(const std::function<bool(std::uint8_t*)>& read);
    // For an image in OpenGL layout: rows back to top-down, red and blue
    // exchanged, the top byte cleared. Nothing for an ordinary image.
    void ConvertFromGLLayout();

    // ---- 8-bit run-length bitmaps ----
    // A device-independent bitmap without file header: information header,
    // 256-entry palette and run codes. False (nothing written) for an image
    // of more than 256 colours; throws CFileException on a file error.
    bool WriteRle8Dib(const std::string& path);
    // Reads such a bitmap into the snapshot below; false, and an empty
    // snapshot, for a missing, truncated or inconsistent file.
    bool ReadRle8Dib(const std::string& path);
    // Palette entries equal to the colour get the top byte 0xFF.
    void SetDibPaletteAlpha(int color);
    static constexpr std::size_t kDibHeaderLength = 1064;
    const ImageBytes& GetDibHeader() const { return m_dibHeader; }
    const ImageBytes& GetDibBits() const { return m_dibBits; }

    // ---- Colour index ----
    // Numbers the colours present (low 24 bits) in order of blue, then
    // green, then red; replaces an index built before.
    void BuildColorIndex();
    void FreeColorIndex();
    // Null until built.
    const CColorIndex* GetColorIndex() const { return m_pColorIndex.get(); }

    // ---- Device contexts (the drawing half in imaging/ui) ----
    // A memory context holding a copy of the pixels; drawing on it changes
    // the image once ReleaseDC reads the pixels back. Null without an image;
    // while one is open, that one.
    CDC* GetDC();
    void ReleaseDC();
    // Puts the image at x, y of the context; pixels of the transparent
    // colour leave the context's own pixels showing.
    void Draw(CDC& dc, int x, int y) const;
    // Draw, merged at the percentage over what the context shows.
    void DrawBlended(CDC& dc, int x, int y, int percent) const;
    // The image in 8-bit form, its palette taken from the left half of each
    // row, at twice its size at the context's top-left; false without an image.
    bool DrawRle8Preview(CDC& dc) const;
    // The bitmap ReadRle8Dib took, at its own size at the context's
    // top-left, first stored row on top; false without a readable bitmap.
    bool DrawRle8Dib(CDC& dc) const;
    // Bits per pixel of the screen the main window shows on.
    static int GetScreenColorDepth();

    // ---- Drawing state ----
    void SetThickness(int thickness);
    void SetLineStyle(const int* colors, int count);
    // The other image is used, not copied: it must outlive the drawing.
    void SetBrush(CGDImage& image);
    // 1 Arial (and its bold face), 2 Wingdings, 3 Courier New.
    void SetFontKind(int kind) { m_nFontKind = kind; }

    // ---- Primitives through libgd (thickness, style, brush and clipping apply) ----
    void DrawLine(int x1, int y1, int x2, int y2, int color);
    void DrawLine(SImagePoint from, SImagePoint to, int color);
    void DrawPolygon(const SImagePoint* points, int count, int color);
    void DrawFilledPolygon(const SImagePoint* points, int count, int color);
    void DrawArc(int x, int y, int width, int height, double startDeg, double endDeg, int color);
    void DrawFilledEllipse(int x, int y, int width, int height, int color);
    void FillToBorder(SImagePoint point, int border, int color);

    // ---- The class's own primitives (clipped, no style or brush) ----
    void DrawThickLine(int x1, int y1, int x2, int y2, int color);
    void DrawThickLine(SImagePoint from, SImagePoint to, int color);
    void DrawThickPolygon(const SImagePoint* points, int count, int color);
    void DrawThickArc(int x, int y, int width, int height, double startDeg, double endDeg, int color);
    void DrawRectangle(const SImageRect& rect, int color, bool filled);
    // A one-pixel border with the corners cut diagonally by cut pixels.
    void DrawFrame(const SImageRect& rect, int cut, int color, bool fill, int fillColor);
    void FillCircle(int x, int y, int radius, int color);
    // The 4-connected region of 0 pixels around (x, y) takes the colour.
    void FloodFillZero(int x, int y, int color);
    void SetRowExceptColor(int row, int color, int keptColor);

    // ---- Text (single-byte code-page text) ----
    // Width and height of the text; 0, 0 when the font cannot be rendered.
    // Each face, size and text is measured once (TextExtentCache.h), plain
    // text from kept glyphs (GlyphCache.h).
    SImageSize GetTextExtent(const std::string& text, int pointSize, bool bold);
    // The font file the renderer draws the face from, as the renderer finds
    // it; empty when it finds none.
    static std::string FontFileOf(const std::string& face);
    // Draws the text with its top-left corner at the point; background -1
    // leaves the pixels around the glyphs alone.
    void DrawText(const std::string& text, SImagePoint point, int color, int pointSize, bool bold,
                  int background);
    // The rendering kept by the global text cache; null without a cache.
    CGDImage* GetTextImage(const std::string& text, int pointSize, bool bold, SImageSize size);
    SImageSize GetCachedTextExtent(const std::string& text, int pointSize, bool bold);
    void DrawCachedText(const std::string& text, SImagePoint point, int color, int pointSize, bool bold,
                        SImageSize size);
    // Pastes a cached rendering (white coverage on 0) in the colour.
    void DrawTextImage(const CGDImage& textImage, int x, int y, int color);

    // ---- Whole-image pixel operations ----
    void FillAll(int color);
    void ReplaceColor(int from, int to);
    void ClearAlpha();
    void BlendWithColor(int percent, int color);
    bool RectContainsColor(const SImageRect& rect, int color) const;
    bool IsRectAllColor(const SImageRect& rect, int color) const;
    double SimilarityRatio(const CGDImage& other) const;
    // The mean colour of the pixels darker than the level, red in the low byte.
    int AverageColorBelow(int level) const;
    void Invert();
    void MakeGrey();
    void DitherSilver();
    void Threshold(int level);
    void ReplaceBrightnessRange(int low, int high, int grey);
    void Brighten(int percent);
    void BlackenBelow(int level);
    void DarkenTowardBelow(int percent, int level);
    void DarkenBelow(int percent, int level);
    void SubtractColorBelow(int color, int level);
    void Posterise(int step);
    void Contrast(int percent);
    void NormaliseBlue();
    // Pixels uncovered by the shift become 0.
    void ShiftRow(int row, int offset);
    void ReplaceDarkFrom(const CGDImage& other, int level);

    // ---- Resampling, rotation, copying and blending ----
    void Crop(const SImageRect& rect);
    void Rotate90();
    void Rotate180();
    void RotateByAngle(int hundredthsDeg, bool keepSize, int background);
    void ResizeHeight(int newHeight);
    void DoubleSize();
    void ResizeNearest(SImageSize size);
    void ResizeCanvas(SImageSize size);
    void ResizeSmooth(SImageSize size);
    void CopyPixels(const CGDImage& other);
    void Overlay(const CGDImage& other);
    void CopyRect(const CGDImage& other, const SImageRect& rect);
    void PasteImage(const CGDImage& source, int dx, int dy, int sx, int sy);
    void MergeImage(const CGDImage& source, int percent, int dx, int dy);
    void BlendImage(const CGDImage& other, int percent);

protected:
    // Row y of this image (no bounds check).
    int* Row(int y) const;

    // Set by the OpenGL form: rows bottom row first, bytes red, green, blue, alpha.
    bool m_bBottomUp = false;

private:
    // Calls change(pixel) with a reference to every pixel, rows from the top.
    template <class Change>
    void ForEachPixel(Change change)
    {
        const int width = GetWidth();
        const int height = GetHeight();
        for (int y = 0; y < height; ++y) {
            int* row = Row(y);
            for (int x = 0; x < width; ++x)
                change(row[x]);
        }
    }
    bool CreateOwnBlock(int width, int height, bool sizeOnly);
    std::size_t BlockBytes() const;
    EPixelUse PixelUse() const;
    // The record's drawing state as a new own-block image starts with it,
    // over its rows.
    static void ResetOwnRecord(gdImageStruct* record, int** rows, int width, int height);
    // Creates this (empty) image for a decoder: the first pixel of the
    // contiguous block, or null when no block could be had.
    int* CreateBlock(int width, int height);
    void DestroyImage();
    // Frees this image's pixels and takes over the other's; the other is left empty.
    void TakePixelsFrom(CGDImage& other);
    // TakePixelsFrom, then the transparent colour applied to the new pixels.
    void SwapIn(CGDImage& other);
    // Reads a palette header from the block, creates a fresh image of its
    // size and lets body write the pixels; unless body finds the block bad
    // (false), the result replaces this image. A block whose codes could not
    // fill the image even at pixelsPerByte pixels a byte is bad: a few bytes
    // must not make a large image.
    using PaletteBody = std::function<bool(CBlockReader&, const SPaletteHeader&, CPixelCursor&)>;
    bool DecodePaletteBlock(const std::uint8_t* data, std::size_t length, int pixelsPerByte, const PaletteBody& body);
    // Creates a fresh image of a decodable size and lets fill write its
    // pixels, all of them, rows from the top; unless fill finds the data bad
    // (false), the result replaces this image.
    using BlockFill = std::function<bool(int* block, std::size_t pixels)>;
    bool DecodeIntoBlock(std::int32_t width, std::int32_t height, const BlockFill& fill);
    int GetThickness() const;
    void FontSetUp();
    // Draws the text with libgd's FreeType renderer, its baseline starting at
    // x, y, antialiased over the pixels below; false when the font fails.
    bool RenderString(const std::string& text, const std::string& font, int pointSize, int color, int x, int y);
    const std::string& FontFor(bool bold) const { return bold ? m_strBoldFontPath : m_strFontPath; }
    void FillRect(const SImageRect& rect, int color);

    gdImageStruct* m_pImage = nullptr;
    // the regular and bold faces by their Windows names (FontFaces.h)
    std::string m_strBoldFontPath;
    std::string m_strFontPath;
    int m_nFontKind = 1;
    int m_nTransparentColor = -1;
    bool m_bOwnsBlock = false;
    // The own block was taken for the image's size alone.
    bool m_bSizeOnly = false;
    ImageBytes m_dibHeader;
    ImageBytes m_dibBits;
    std::unique_ptr<CGDImage> m_pPending;
    int m_nSavedTransparentColor = -1;
    std::shared_ptr<const ImageBytes> m_pGLBuffer;
    std::unique_ptr<CColorIndex> m_pColorIndex;
    // Between GetDC and ReleaseDC. Shared only so that this model half can
    // drop a context type it never sees whole.
    std::shared_ptr<CDC> m_pMemoryDC;
};
