#pragma once
// The pixels the TFR set keeps: its hit-test tile and the pictures the map's
// TFR layer makes for the restrictions. A plain raster of 32-bit values, rows
// top to bottom, standing in for the program's image class, which this
// library cannot link (the image library builds after it): it offers the
// operations the TFR set needs under the image class's own names, so the two
// can trade places without changing what the callers do.

#include "CoreList.h"
#include "CoreObject.h"
#include "PixelTypes.h"

#include <cstdint>
#include <vector>

class CTFRImage : public CCoreObject {
public:
    // A size below 1 gives an image without pixels.
    CTFRImage(int width, int height);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    void FillAll(int value);
    // -1 outside the image.
    int GetPixel(int x, int y) const;
    // Nothing outside the image.
    void SetPixel(int x, int y, int value);
    // Fills the polygon through the points (closed back to the first), edges
    // included, clipped to the image. Rows are filled between pairs of edge
    // crossings, so overlapping parts of one polygon cancel out.
    void DrawFilledPolygon(const POINT* points, int count, int value);

    // Equal size and equal pixels.
    bool Equals(const CTFRImage& other) const;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::int32_t> m_pixels;
};

// Distinct images, each kept once.
class CTFRImageList : public CCoreList {
public:
    // The index of an equal image already held (the offered one is then
    // deleted), else the index where the image was appended; -1 for null.
    int AddIfAbsent(CTFRImage* image);
    // Null for an index outside the list.
    CTFRImage* GetImage(int index) const;
};
