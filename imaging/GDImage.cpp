#include "GDImage.h"

#include "ColorIndex.h"
#include "ColorReduce.h"
#include "ImageColorTable.h"
#include "PixelBlock.h"

#include <gd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

CGDImage::CGDImage() = default;

CGDImage::CGDImage(int width, int height)
{
    Create(width, height);
}

CGDImage::~CGDImage()
{
    FreeImage();
}

int* CGDImage::Row(int y) const
{
    return m_pImage->tpixels[y];
}

bool CGDImage::CreateOwnBlock(int width, int height, bool sizeOnly)
{
    const std::uint64_t count = std::uint64_t(width) * std::uint64_t(height);
    if (count * 4 > UINT32_MAX)
        return false;
    const EPixelUse use = sizeOnly ? EPixelUse::SizeOnly : EPixelUse::Drawn;
    int* block = AllocatePixelBlock(count * sizeof(int), use);
    auto* rows = static_cast<int**>(std::calloc(height, sizeof(int*)));
    auto* record = static_cast<gdImagePtr>(std::calloc(1, sizeof(gdImage)));
    if (!block || !rows || !record) {
        FreePixelBlock(block, count * sizeof(int), use);
        std::free(rows);
        std::free(record);
        return false;
    }
    for (int y = 0; y < height; ++y)
        rows[y] = block + std::size_t(y) * width;
    ResetOwnRecord(record, rows, width, height);
    m_pImage = record;
    m_bOwnsBlock = true;
    m_bSizeOnly = sizeOnly;
    return true;
}

void CGDImage::ResetOwnRecord(gdImageStruct* record, int** rows, int width, int height)
{
    // libgd allocates its polygon scratch array and line style itself.
    gdFree(record->polyInts);
    gdFree(record->style);
    *record = gdImage{};
    record->sx = width;
    record->sy = height;
    record->trueColor = 1;
    record->tpixels = rows;
    record->transparent = -1;
    record->interlace = 0;
    record->alphaBlendingFlag = 0;
    record->saveAlphaFlag = 1;
    record->thick = 1;
    record->cx1 = 0;
    record->cy1 = 0;
    record->cx2 = width - 1;
    record->cy2 = height - 1;
    record->res_x = GD_RESOLUTION;
    record->res_y = GD_RESOLUTION;
}

std::unique_ptr<CGDImage> CGDImage::Reuse(std::unique_ptr<CGDImage> retired, int width, int height, int color)
{
    auto image = std::make_unique<CGDImage>();
    if (retired && retired->m_bOwnsBlock && !retired->m_bSizeOnly && retired->GetWidth() == width
        && retired->GetHeight() == height && retired->IsBlockIntact()) {
        image->TakePixelsFrom(*retired);
        ResetOwnRecord(image->m_pImage, image->m_pImage->tpixels, width, height);
    } else {
        retired.reset();
        image->Create(width, height);
        if (color == 0)
            return image;
    }
    image->FillAll(color);
    return image;
}

void CGDImage::Create(int width, int height)
{
    FreeImage();
    if (width < 1 || height < 1)
        return;
    if (CreateOwnBlock(width, height, false))
        return;
    // Without a block of our own the rows come from libgd one by one; the
    // whole-image operations then work row by row.
    m_bOwnsBlock = false;
    m_pImage = gdImageCreateTrueColor(width, height);
    if (m_pImage) {
        gdImageAlphaBlending(m_pImage, 0);
        FillAll(0);
    }
}

std::unique_ptr<CGDImage> CGDImage::SizeOnly(int width, int height)
{
    auto image = std::make_unique<CGDImage>();
    if (width >= 1 && height >= 1 && !image->CreateOwnBlock(width, height, true))
        image->Create(width, height);
    return image;
}

int* CGDImage::CreateBlock(int width, int height)
{
    Create(width, height);
    return m_bOwnsBlock ? Row(0) : nullptr;
}

void CGDImage::DestroyImage()
{
    if (!m_pImage)
        return;
    if (m_bOwnsBlock) {
        // libgd allocates its polygon scratch array and line style itself.
        gdFree(m_pImage->polyInts);
        gdFree(m_pImage->style);
        FreePixelBlock(m_pImage->tpixels[0], BlockBytes(), PixelUse());
        std::free(m_pImage->tpixels);
        std::free(m_pImage);
    } else {
        gdImageDestroy(m_pImage);
    }
    m_pImage = nullptr;
    m_bOwnsBlock = false;
    m_bSizeOnly = false;
}

void CGDImage::BuildColorIndex()
{
    m_pColorIndex = std::make_unique<CColorIndex>(*this);
}

void CGDImage::FreeColorIndex()
{
    m_pColorIndex.reset();
}

void CGDImage::FreeImage()
{
    DestroyImage();
    m_pGLBuffer.reset();
}

void CGDImage::TakePixelsFrom(CGDImage& other)
{
    FreeImage();
    m_pImage = other.m_pImage;
    m_bOwnsBlock = other.m_bOwnsBlock;
    m_bSizeOnly = other.m_bSizeOnly;
    other.m_pImage = nullptr;
    other.m_bOwnsBlock = false;
    other.m_bSizeOnly = false;
}

void CGDImage::SwapIn(CGDImage& other)
{
    TakePixelsFrom(other);
    if (m_nTransparentColor != -1)
        SetTransparentColor(m_nTransparentColor);
}

bool CGDImage::BeginPending(int width, int height)
{
    m_nSavedTransparentColor = m_nTransparentColor;
    m_pPending = std::make_unique<CGDImage>(width, height);
    if (!m_pPending->HasImage())
        m_pPending.reset();
    return m_pPending != nullptr;
}

void CGDImage::CommitPending()
{
    if (!m_pPending)
        return;
    TakePixelsFrom(*m_pPending);
    m_pPending.reset();
    if (m_nTransparentColor != -1)
        SetTransparentColor(m_nSavedTransparentColor);
}

int CGDImage::GetWidth() const
{
    return m_pImage ? m_pImage->sx : 0;
}

int CGDImage::GetHeight() const
{
    return m_pImage ? m_pImage->sy : 0;
}

int CGDImage::GetPixel(int x, int y) const
{
    return Row(y)[x];
}

void CGDImage::SetPixel(int x, int y, int value)
{
    Row(y)[x] = value;
}

void CGDImage::SetPixelSafe(int x, int y, int value)
{
    if (x >= 0 && y >= 0 && x < GetWidth() && y < GetHeight())
        Row(y)[x] = value;
}

void CGDImage::SetTransparentColor(int color)
{
    m_nTransparentColor = color;
    if (m_pImage)
        gdImageColorTransparent(m_pImage, color);
}

void CGDImage::MakeColorOpaque(int color)
{
    for (int y = 0; y < GetHeight(); ++y) {
        int* row = Row(y);
        for (int x = 0; x < GetWidth(); ++x)
            if (row[x] == color)
                row[x] = static_cast<int>(static_cast<unsigned>(row[x]) | 0xFF000000u);
    }
}

EPixelUse CGDImage::PixelUse() const
{
    return m_bSizeOnly ? EPixelUse::SizeOnly : EPixelUse::Drawn;
}

std::size_t CGDImage::BlockBytes() const
{
    return std::size_t(GetWidth()) * std::size_t(GetHeight()) * sizeof(int);
}

void CGDImage::DiscardPixels()
{
    if (m_pImage && m_bOwnsBlock && IsBlockIntact())
        DiscardPixelBlock(Row(0), BlockBytes(), PixelUse());
    m_pGLBuffer.reset();
}

bool CGDImage::IsBlockIntact() const
{
    if (!m_pImage || !m_bOwnsBlock)
        return true;
    const int* block = Row(0);
    for (int y = 0; y < GetHeight(); ++y)
        if (Row(y) != block + std::size_t(y) * GetWidth())
            return false;
    return true;
}

void CGDImage::CopyFrom(const CGDImage& other)
{
    FreeImage();
    Create(other.GetWidth(), other.GetHeight());
    m_bBottomUp = other.m_bBottomUp;
    for (int y = 0; y < GetHeight(); ++y)
        std::memcpy(Row(y), other.Row(y), sizeof(int) * GetWidth());
    if (other.m_nTransparentColor != -1)
        SetTransparentColor(other.m_nTransparentColor);
}

void CGDImage::CopySameSize(const CGDImage& other)
{
    if (!m_pImage || GetWidth() != other.GetWidth() || GetHeight() != other.GetHeight())
        return;
    if (m_bOwnsBlock && other.m_bOwnsBlock)
        std::memcpy(Row(0), other.Row(0), sizeof(int) * std::size_t(GetWidth()) * GetHeight());
    else
        for (int y = 0; y < GetHeight(); ++y)
            std::memcpy(Row(y), other.Row(y), sizeof(int) * GetWidth());
    if (other.m_nTransparentColor != -1)
        SetTransparentColor(other.m_nTransparentColor);
}

bool CGDImage::Equals(const CGDImage& other) const
{
    if (GetWidth() != other.GetWidth() || GetHeight() != other.GetHeight())
        return false;
    for (int y = 0; y < GetHeight(); ++y)
        if (std::memcmp(Row(y), other.Row(y), sizeof(int) * GetWidth()) != 0)
            return false;
    return true;
}

int CGDImage::CountColors() const
{
    return CImageColorTable(*this, false).GetCount();
}

void CGDImage::ReduceColors(int n)
{
    if (n < CountColors())
        CColorReduce().Reduce(*this, n);
}

std::shared_ptr<const ImageBytes> CGDImage::GetGLBuffer(int alpha, bool keep)
{
    if (m_pGLBuffer)
        return m_pGLBuffer;
    ImageBytes rows = GetRGBA(alpha);
    // Reverse the row order: OpenGL starts at the bottom.
    const std::size_t stride = std::size_t(GetWidth()) * 4;
    auto buffer = std::make_shared<ImageBytes>(rows.size());
    for (int y = 0; y < GetHeight(); ++y)
        std::memcpy(buffer->data() + stride * (GetHeight() - 1 - y), rows.data() + stride * y, stride);
    if (keep)
        m_pGLBuffer = buffer;
    return buffer;
}

ImageBytes CGDImage::GetRGBA(int alpha) const
{
    ImageBytes out(std::size_t(GetWidth()) * GetHeight() * 4);
    std::uint8_t* p = out.data();
    for (int y = 0; y < GetHeight(); ++y) {
        const int* row = Row(y);
        for (int x = 0; x < GetWidth(); ++x, p += 4) {
            const auto v = static_cast<unsigned>(row[x]);
            p[0] = static_cast<std::uint8_t>(v >> 16);
            p[1] = static_cast<std::uint8_t>(v >> 8);
            p[2] = static_cast<std::uint8_t>(v);
            p[3] = row[x] == m_nTransparentColor ? 0 : static_cast<std::uint8_t>(alpha);
        }
    }
    return out;
}

std::unique_ptr<CGDImage> CGDImage::FromRGBA(const std::uint8_t* rgba, int width, int height)
{
    auto image = std::make_unique<CGDImage>(width, height);
    for (int y = 0; y < image->GetHeight(); ++y) {
        int* row = image->Row(y);
        for (int x = 0; x < width; ++x, rgba += 4)
            row[x] = rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }
    return image;
}

std::unique_ptr<CGDImage> CGDImage::FromBottomUpBgra(const std::uint8_t* bgra, int width, int height)
{
    // On a little-endian machine those bytes are the colour word with alpha
    // on top: a row is copied whole, then its alpha cleared.
    static_assert(std::endian::native == std::endian::little);
    auto image = std::make_unique<CGDImage>(width, height);
    const int rowWidth = image->GetWidth();
    const std::size_t rowBytes = std::size_t(rowWidth) * 4;
    for (int y = image->GetHeight() - 1; y >= 0; --y, bgra += rowBytes) {
        int* row = image->Row(y);
        std::memcpy(row, bgra, rowBytes);
        for (int x = 0; x < rowWidth; ++x)
            row[x] &= 0xFFFFFF;
    }
    return image;
}

bool CGDImage::ReadBottomUpBgra(const std::function<bool(std::uint8_t*)>& read)
{
    static_assert(std::endian::native == std::endian::little);
    if (!m_pImage || !m_bOwnsBlock || !IsBlockIntact())
        return false;
    m_pGLBuffer.reset();
    if (!read(reinterpret_cast<std::uint8_t*>(Row(0))))
        return false;
    // The rows change places pairwise, alpha cleared on the way, four
    // pixels at a time: this pass over a window's pixels comes with every
    // frame a map window reads back.
    using FourPixels = std::uint32_t __attribute__((vector_size(16)));
    constexpr FourPixels kColourBits = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    const int width = GetWidth();
    for (int top = 0, bottom = GetHeight() - 1; top <= bottom; ++top, --bottom) {
        int* upper = Row(top);
        int* lower = Row(bottom);
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            FourPixels above, below;
            std::memcpy(&above, upper + x, sizeof above);
            std::memcpy(&below, lower + x, sizeof below);
            above &= kColourBits;
            below &= kColourBits;
            std::memcpy(upper + x, &below, sizeof below);
            std::memcpy(lower + x, &above, sizeof above);
        }
        for (; x < width; ++x) {
            const int above = upper[x] & 0xFFFFFF;
            upper[x] = lower[x] & 0xFFFFFF;
            lower[x] = above;
        }
    }
    return true;
}

ImageBytes CGDImage::GetGLAlphaMask(int color) const
{
    const auto c = static_cast<unsigned>(color);
    ImageBytes out(std::size_t(GetWidth()) * GetHeight() * 4);
    std::uint8_t* p = out.data();
    for (int y = GetHeight() - 1; y >= 0; --y) {
        const int* row = Row(y);
        for (int x = 0; x < GetWidth(); ++x, p += 4) {
            p[0] = static_cast<std::uint8_t>(c >> 16);
            p[1] = static_cast<std::uint8_t>(c >> 8);
            p[2] = static_cast<std::uint8_t>(c);
            p[3] = row[x] == m_nTransparentColor ? 0 : static_cast<std::uint8_t>(row[x]);
        }
    }
    return out;
}

void CGDImage::ConvertFromGLLayout()
{
    if (!m_bBottomUp || !m_pImage)
        return;
    const int width = GetWidth();
    const int height = GetHeight();
    if (!BeginPending(width, height))
        return;
    for (int y = 0; y < height; ++y) {
        const int* from = Row(height - 1 - y);
        int* to = m_pPending->Row(y);
        for (int x = 0; x < width; ++x) {
            const auto v = static_cast<unsigned>(from[x]);
            to[x] = static_cast<int>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
        }
    }
    CommitPending();
}
