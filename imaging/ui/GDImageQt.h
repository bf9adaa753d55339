#pragma once
// A raster image as a Qt image, for the windows that keep one to paint with,
// and painted straight onto a painter for those that paint it afresh.

#include <QImage>

class CGDImage;
class QPainter;
class QPoint;

// The pixels as an opaque Qt image in which the transparent colour (-1 for
// none) becomes clear. Whole pixels are compared, as every operation of the
// image does, so one made opaque (top byte set) stays drawn.
QImage GDImageToQImage(const CGDImage& image, int transparent);
// The same with the image's own transparent colour.
QImage GDImageToQImage(const CGDImage& image);

// Paints what drawing GDImageToQImage(image, transparent) at the point would,
// pixel for pixel and with the painter's opacity, without a copy of the whole
// picture beside it: a window's picture is painted afresh at every paint.
void PaintGDImage(QPainter& painter, const QPoint& at, const CGDImage& image, int transparent);
// The same with the image's own transparent colour.
void PaintGDImage(QPainter& painter, const QPoint& at, const CGDImage& image);
