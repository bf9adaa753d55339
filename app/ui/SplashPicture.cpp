/*
 * Supplies the splash image and writes shadowed text on it. Load prefers the file and falls back
 * to DrawSplash, and either way returns an RGB32 image that a QPainter can draw on. WriteCentred
 * works on the caller's painter and leaves its font and pen changed.
 */
#include "SplashPicture.h"

#include "GDImage.h"
#include "GDImageQt.h"
#include "IconList.h"
#include "Path.h"
#include "QtText.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>

namespace {

constexpr int kDrawnWidth = 520;
constexpr int kDrawnHeight = 400;
const char* const kPlaneIcon = "cessnaicon.png";   // the package names its pictures with their extension
// The own-ship icons are drawn on white, which stands for "no paint".
constexpr int kOwnShipKey = 0xFFFFFF;

QImage DrawSplash(const CIconList* icons)
{
    QImage picture(kDrawnWidth, kDrawnHeight, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, kDrawnHeight);
    sky.setColorAt(0, QColor(18, 40, 86));
    sky.setColorAt(1, QColor(92, 140, 196));
    painter.fillRect(picture.rect(), sky);
    // Without an icon store, or without this icon in it, the sky alone is the picture.
    if (const CGDImage* plane = icons ? icons->FindImage(kPlaneIcon) : nullptr) {
        const QImage icon =
            GDImageToQImage(*plane, kOwnShipKey).scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // For a 96 x 96 icon this gives x = (520 - 96) / 2 = 212 and y = 133 - 48 - 10 = 75.
        painter.drawImage((kDrawnWidth - icon.width()) / 2, kDrawnHeight / 3 - icon.height() / 2 - 10, icon);
    }
    return picture;
}

} // namespace

QImage CSplashPicture::Load(const std::string& servicesFolder, const CIconList* icons)
{
    QImage picture;
    if (!picture.load(PathToQString(JoinPath(servicesFolder, kFile))))
        return DrawSplash(icons);
    picture.convertTo(QImage::Format_RGB32);   // a palette picture cannot be painted on
    return picture;
}

int CSplashPicture::WriteCentred(QPainter& painter, int pictureWidth, int y, const std::string& text,
                                 const QFont& font, const QColor& colour)
{
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString line = ToQString(text);
    // Text wider than the picture gives a negative x and overhangs both sides equally.
    const int x = (pictureWidth - metrics.horizontalAdvance(line)) / 2;
    // The shadow goes first so that the coloured text covers it. drawText takes a baseline, hence
    // the added ascent.
    painter.setPen(Qt::black);
    painter.drawText(x + 1, y + metrics.ascent(), line);
    painter.setPen(colour);
    painter.drawText(x, y + metrics.ascent(), line);
    return metrics.height();
}
