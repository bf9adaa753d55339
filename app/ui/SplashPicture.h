#pragma once
// The program's splash picture, shared by the About box and the start-up
// window: the splash file of the services folder, or, when it is missing, a
// sky with the program's aircraft drawn from the icon store, so a picture is
// always there. Lines of text are written across it centred, each over a
// black shadow one pixel to the right.

#include <QImage>

#include <string>

class CIconList;
class QColor;
class QFont;
class QPainter;

class CSplashPicture {
public:
    static constexpr const char* kFile = "Services\\Quazel\\images\\splashscreen.png";

    // servicesFolder holds "Services\"; icons may be null. The picture can be painted on.
    static QImage Load(const std::string& servicesFolder, const CIconList* icons);
    // Writes text centred across the picture at y (its top); returns the text height.
    static int WriteCentred(QPainter& painter, int pictureWidth, int y, const std::string& text, const QFont& font,
                            const QColor& colour);
};
