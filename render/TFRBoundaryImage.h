#pragma once
// The area mask of a temporary flight restriction: 0xFF0000 inside the area,
// 0 outside. Tracing its boundary stamps two round brushes along the inside
// of every edge (the holes of cut-outs included): a wide one that becomes
// diagonal hatching and a narrow one that becomes the outline.

#include "GDImage.h"
#include "ImageGeometry.h"

#include <memory>

class CTFRBoundaryImage : public CGDImage {
public:
    static constexpr int kInside = 0xFF0000;

    CTFRBoundaryImage(int width, int height);

    // Disc diameters of the hatch band and of the outline; 0 leaves one out.
    void SetBrushes(int areaSize, int outlineSize);
    // Stamps the brushes along the boundary pixels inside box (edges
    // included), then turns the stamps within 10 pixels around box into
    // color: the hatch band as two-pixel diagonal stripes every 10 pixels,
    // the outline solid. Nothing is left outside the area.
    void TraceBoundary(CGDImage& hatch, CGDImage& outline, int color, const SImageRect& box) const;

private:
    static constexpr int kAreaStamp = 0x0000FF;
    static constexpr int kOutlineStamp = 0xFF0000;

    static std::unique_ptr<CGDImage> MakeBrush(int size, int color);
    bool IsEdge(int x, int y) const;

    std::unique_ptr<CGDImage> m_pAreaBrush;
    std::unique_ptr<CGDImage> m_pOutlineBrush;
    int m_areaSize = 0;
    int m_outlineSize = 0;
};
