#pragma once
// Finds a loading point on a picture of the envelope chart.

#include <QImage>
#include <QPoint>

// The dark red of the loaded point and the green of the zero-fuel point.
constexpr QRgb kLoadedDot = qRgb(192, 0, 0);
constexpr QRgb kZeroFuelDot = qRgb(64, 192, 64);

// The centre of a point's dot: the pixels of its colour whose neighbours all
// have it too (the lines to the axes are one pixel wide); (-1, -1) when none.
inline QPoint DotCentre(const QImage& picture, QRgb color)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QPoint sum;
    int count = 0;
    for (int y = 1; y + 1 < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            bool inside = true;
            for (int dy = -1; dy <= 1 && inside; ++dy)
                for (int dx = -1; dx <= 1 && inside; ++dx)
                    inside = image.pixel(x + dx, y + dy) == color;
            if (inside) {
                sum += QPoint(x, y);
                ++count;
            }
        }
    }
    return count ? sum / count : QPoint(-1, -1);
}

// True when the pixels right of and above the dot are the envelope's white.
inline bool DotInsideEnvelope(const QImage& picture, QRgb color)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QPoint dot = DotCentre(image, color);
    const QRgb white = qRgb(255, 255, 255);
    return dot.x() >= 0 && image.pixel(dot + QPoint(9, 0)) == white && image.pixel(dot + QPoint(0, -9)) == white;
}
