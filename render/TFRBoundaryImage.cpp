/*
 * Turns an area mask into a hatched band and an outline that follow its edge. SetBrushes prepares
 * the round stamps; TraceBoundary pastes them on every edge pixel that IsEdge finds, then goes
 * over the surroundings again to cut off what lies outside the area and to replace the stamp
 * colours with the final one. The area must be in the mask and the brushes set before tracing,
 * which leaves the mask itself unchanged.
 */
#include "TFRBoundaryImage.h"

#include <algorithm>

CTFRBoundaryImage::CTFRBoundaryImage(int width, int height) : CGDImage(width, height)
{
    FillAll(0);
    SetTransparentColor(0);
}

std::unique_ptr<CGDImage> CTFRBoundaryImage::MakeBrush(int size, int color)
{
    auto brush = std::make_unique<CGDImage>(2 * size, 2 * size);
    // The corners around the disc are transparent, so overlapping stamps do not wipe out one
    // another.
    brush->FillAll(0);
    brush->SetTransparentColor(0);
    brush->DrawFilledEllipse(size, size, size, size, color);
    return brush;
}

void CTFRBoundaryImage::SetBrushes(int areaSize, int outlineSize)
{
    if (areaSize > 0)
        m_pAreaBrush = MakeBrush(areaSize, kAreaStamp);
    if (outlineSize > 0)
        m_pOutlineBrush = MakeBrush(outlineSize, kOutlineStamp);
    // A size of 0 leaves an earlier brush in place, but the stored 0 keeps TraceBoundary from
    // using it.
    m_areaSize = areaSize;
    m_outlineSize = outlineSize;
}

bool CTFRBoundaryImage::IsEdge(int x, int y) const
{
    const auto outside = [this](int nx, int ny) {
        // A neighbour beyond the picture does not count as outside, so an area cut off by the
        // picture's border gets no edge along that border.
        return nx >= 0 && ny >= 0 && nx < GetWidth() && ny < GetHeight() && GetPixel(nx, ny) == 0;
    };
    return outside(x - 1, y) || outside(x + 1, y) || outside(x, y - 1) || outside(x, y + 1);
}

void CTFRBoundaryImage::TraceBoundary(CGDImage& hatch, CGDImage& outline, int color, const SImageRect& box) const
{
    const int left = std::max(box.left, 0);
    const int top = std::max(box.top, 0);
    const int right = std::min(box.right, GetWidth() - 1);
    const int bottom = std::min(box.bottom, GetHeight() - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (GetPixel(x, y) != kInside || !IsEdge(x, y))
                continue;
            if (m_areaSize > 0 && m_pAreaBrush)
                hatch.PasteImage(*m_pAreaBrush, x - m_areaSize, y - m_areaSize, 0, 0);
            if (m_outlineSize > 0 && m_pOutlineBrush)
                outline.PasteImage(*m_pOutlineBrush, x - m_outlineSize, y - m_outlineSize, 0, 0);
        }
    }

    // The stamps reach past the area: keep what lies inside, in color.
    constexpr int kReach = 10;
    // These limits are exclusive, hence the + 1: a box whose right edge is 50 is worked on up to
    // column 60.
    const int clipRight = std::min({box.right + kReach + 1, GetWidth(), hatch.GetWidth(), outline.GetWidth()});
    const int clipBottom = std::min({box.bottom + kReach + 1, GetHeight(), hatch.GetHeight(), outline.GetHeight()});
    for (int y = std::max(box.top - kReach, 0); y < clipBottom; ++y) {
        for (int x = std::max(box.left - kReach, 0); x < clipRight; ++x) {
            if (GetPixel(x, y) == 0) {
                hatch.SetPixel(x, y, 0);
                outline.SetPixel(x, y, 0);
                continue;
            }
            if (hatch.GetPixel(x, y) == kAreaStamp) {
                // Row 23 keeps columns 12 and 13, where the difference is 1 and 0, then 22 and 23;
                // one row further down the stripe has moved one column to the right.
                const int stripe = y % 10 - x % 10;
                hatch.SetPixel(x, y, stripe == 0 || stripe == 1 ? color : 0);
            }
            if (outline.GetPixel(x, y) == kOutlineStamp)
                outline.SetPixel(x, y, color);
        }
    }
}
