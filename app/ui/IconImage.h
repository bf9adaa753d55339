#pragma once
// A picture of the icon store (0x00RRGGBB, an optional transparent colour)
// as a Qt image, for the shell's windows that paint with Qt.

#include <QImage>

class CGDImage;

QImage IconToQImage(const CGDImage& picture);
