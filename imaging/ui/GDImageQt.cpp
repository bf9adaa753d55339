// The raster image's pixels as Qt's: libgd keeps a 7-bit alpha in the top
// byte of each pixel (0 for opaque), which Qt would read as its own alpha, so
// the pixels are always rewritten, a band of rows at a time when painting.

#include "GDImageQt.h"

#include "GDImage.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A band of this many pixels stays a small allocation, however large the
// picture, and few enough bands that drawing them costs little beside the
// rewriting.
constexpr int kBandPixels = 32 * 1024;

// count pixels of a row as opaque Qt colours, the transparent colour (-1 for
// none) clear.
void ConvertRow(const int* pixels, int count, int transparent, QRgb* out)
{
    for (int x = 0; x < count; ++x) {
        const int pixel = pixels[x];
        out[x] = transparent != -1 && pixel == transparent ? 0 : 0xFF000000u | static_cast<QRgb>(pixel & 0xFFFFFF);
    }
}

// Rows topRow onward of the image into the band's first rows.
void ConvertRows(const CGDImage& image, int topRow, int rows, int transparent, QImage& band)
{
    for (int row = 0; row < rows; ++row)
        ConvertRow(image.PixelRow(topRow + row), image.GetWidth(), transparent,
                   reinterpret_cast<QRgb*>(band.scanLine(row)));
}

// True when bands land exactly as the whole picture would: on a raster device
// whose painter puts each picture pixel on one device pixel, moved by whole
// pixels. Scaled, turned or half-pixel placed, a picture is sampled across the
// bands' edges; a printer or PDF keeps each band as a picture of its own,
// resampled apart from its neighbours wherever the page is shown.
bool PaintsWholePixels(const QPainter& painter)
{
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform& transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::floor(transform.dx())
           && transform.dy() == std::floor(transform.dy());
}

} // namespace

QImage GDImageToQImage(const CGDImage& image, int transparent)
{
    QImage result(image.GetWidth(), image.GetHeight(), QImage::Format_ARGB32);
    ConvertRows(image, 0, result.height(), transparent, result);
    return result;
}

QImage GDImageToQImage(const CGDImage& image)
{
    return GDImageToQImage(image, image.GetTransparentColor());
}

void PaintGDImage(QPainter& painter, const QPoint& at, const CGDImage& image, int transparent)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width < 1 || height < 1)
        return;
    if (!PaintsWholePixels(painter)) {
        painter.drawImage(at, GDImageToQImage(image, transparent));
        return;
    }
    const int bandRows = std::clamp(kBandPixels / width, 1, height);
    QImage band(width, bandRows, QImage::Format_ARGB32);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        ConvertRows(image, top, rows, transparent, band);
        // The band's first rows as a picture of their own, drawn as the whole
        // picture was: through a source rectangle, Qt paints a 1 px picture
        // as a filled square, its colour rounded otherwise.
        const QImage rowsOfBand(band.constBits(), width, rows, band.bytesPerLine(), band.format());
        painter.drawImage(at + QPoint(0, top), rowsOfBand);
    }
}

void PaintGDImage(QPainter& painter, const QPoint& at, const CGDImage& image)
{
    PaintGDImage(painter, at, image, image.GetTransparentColor());
}
