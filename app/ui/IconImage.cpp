/*
 * Copies a picture pixel by pixel into a 32-bit image, making the transparent colour fully clear
 * and the other pixels opaque.
 */
#include "IconImage.h"

#include "GDImage.h"

QImage IconToQImage(const CGDImage& picture)
{
    QImage image(picture.GetWidth(), picture.GetHeight(), QImage::Format_ARGB32);
    const int transparent = picture.GetTransparentColor();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The mask leaves the 24 colour bits for the comparison; an opaque 0x00FF0000 is then
            // stored as 0xFFFF0000.
            const int rgb = picture.GetPixel(x, y) & 0xFFFFFF;
            row[x] = rgb == transparent ? qRgba(0, 0, 0, 0) : (0xFF000000u | static_cast<QRgb>(rgb));
        }
    }
    return image;
}
