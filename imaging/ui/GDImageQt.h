#pragma once
// A raster image as a Qt image, for the windows that keep one to paint with.

#include <QImage>

class CGDImage;

// The pixels as an opaque Qt image in which the transparent colour (-1 for
// none) becomes clear. Whole pixels are compared, as every operation of the
// image does, so one made opaque (top byte set) stays drawn.
QImage GDImageToQImage(const CGDImage& image, int transparent);
// The same with the image's own transparent colour.
QImage GDImageToQImage(const CGDImage& image);
