#include "PackedImage.h"

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <vector>

namespace {

// Each pixel's low bytes less those of the pixel on its left, byte by byte.
void DiffRow(const int* pixels, int width, int bytesPerPixel, std::uint8_t* out)
{
    unsigned left = 0;
    for (int x = 0; x < width; ++x) {
        const auto pixel = static_cast<unsigned>(pixels[x]);
        for (int b = 0; b < bytesPerPixel; ++b)
            *out++ = static_cast<std::uint8_t>((pixel >> (8 * b)) - (left >> (8 * b)));
        left = pixel;
    }
}

void UndiffRow(const std::uint8_t* in, int width, int bytesPerPixel, int* pixels)
{
    unsigned left = 0;
    for (int x = 0; x < width; ++x) {
        unsigned pixel = 0;
        for (int b = 0; b < bytesPerPixel; ++b)
            pixel |= static_cast<unsigned>(static_cast<std::uint8_t>(*in++ + (left >> (8 * b)))) << (8 * b);
        pixels[x] = static_cast<int>(pixel);
        left = pixel;
    }
}

bool UsesTopByte(const CGDImage& image)
{
    for (int y = 0; y < image.GetHeight(); ++y) {
        const int* row = image.PixelRow(y);
        for (int x = 0; x < image.GetWidth(); ++x)
            if (static_cast<unsigned>(row[x]) >> 24)
                return true;
    }
    return false;
}

} // namespace

CPackedImage CPackedImage::Pack(const CGDImage& image)
{
    CPackedImage packed;
    if (!image.HasImage())
        return packed;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int bytesPerPixel = UsesTopByte(image) ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel;
    if (rowBytes * height > UINT_MAX / 2)
        return packed;
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
        return packed;
    ImageBytes out(deflateBound(&stream, static_cast<uLong>(rowBytes * height)));
    std::vector<std::uint8_t> row(rowBytes);
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int rc = Z_OK;
    for (int y = 0; y < height && rc == Z_OK; ++y) {
        DiffRow(image.PixelRow(y), width, bytesPerPixel, row.data());
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(rowBytes);
        rc = deflate(&stream, y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
    }
    const std::size_t length = stream.total_out;
    deflateEnd(&stream);
    if (rc != Z_STREAM_END)
        return packed;
    // The bound is about the whole picture: only what deflate wrote is kept.
    packed.m_bytes.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(length));
    packed.m_width = width;
    packed.m_height = height;
    packed.m_bytesPerPixel = bytesPerPixel;
    packed.m_transparentColor = image.GetTransparentColor();
    return packed;
}

std::unique_ptr<CGDImage> CPackedImage::Unpack() const
{
    if (IsEmpty())
        return nullptr;
    auto image = std::make_unique<CGDImage>(m_width, m_height);
    if (!image->HasImage())
        return nullptr;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return nullptr;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(m_width) * m_bytesPerPixel);
    stream.next_in = const_cast<std::uint8_t*>(m_bytes.data());
    stream.avail_in = static_cast<uInt>(m_bytes.size());
    bool whole = true;
    for (int y = 0; y < m_height && whole; ++y) {
        stream.next_out = row.data();
        stream.avail_out = static_cast<uInt>(row.size());
        const int rc = inflate(&stream, Z_SYNC_FLUSH);
        whole = stream.avail_out == 0 && (rc == Z_OK || rc == Z_STREAM_END);
        if (whole)
            UndiffRow(row.data(), m_width, m_bytesPerPixel, image->PixelRow(y));
    }
    inflateEnd(&stream);
    if (!whole)
        return nullptr;
    image->SetTransparentColor(m_transparentColor);
    return image;
}
