/*
 * Projects the chart's outline into the tile's own pixels, paints it in the mask's see-through
 * colour on black, lays the mask over the tile and then turns colour 0 transparent, which clears
 * the collar and the chart's black together.
 */
#include "RasterTileMask.h"

#include "OGLImage.h"
#include "RasterChart.h"

#include <vector>

namespace {

// The mask's colour inside the outline; it lets the tile through.
constexpr int kInside = 255;

} // namespace

CRasterTileMask::CRasterTileMask() = default;

CRasterTileMask::~CRasterTileMask() = default;

void CRasterTileMask::Apply(COGLImage& tile, const CRasterChart& chart, int zoomIndex, SImagePoint origin)
{
    const CRasterRegistrationList& outline = chart.GetOutline();
    // Fewer than three points enclose no area, so the tile then goes straight to the colour step.
    if (outline.GetSize() >= 3) {
        std::vector<SImagePoint> polygon;
        polygon.reserve(static_cast<std::size_t>(outline.GetSize()));
        for (int i = 0; i < outline.GetSize(); ++i) {
            const SImagePoint pixel = chart.ScalePixelToZoom({outline.GetAt(i).GetX(), outline.GetAt(i).GetY()}, zoomIndex);
            // A corner at zoomed pixel 1000,700 in a tile with origin 800,400 lands at 200,300;
            // corners of other tiles fall outside this one.
            polygon.push_back({pixel.x - origin.x, pixel.y - origin.y});
        }
        COGLImage& mask = MaskOfSize(tile.GetWidth(), tile.GetHeight());
        // The mask still holds the previous tile's polygon.
        mask.FillAll(0);
        mask.DrawFilledPolygon(polygon.data(), static_cast<int>(polygon.size()), kInside);
        // Outside the outline the mask's 0 is transparent black.
        tile.Overlay(mask);
    }
    tile.MakeColorTransparent(0);
}

COGLImage& CRasterTileMask::MaskOfSize(int width, int height)
{
    if (!m_pMask || m_pMask->GetWidth() != width || m_pMask->GetHeight() != height) {
        m_pMask = std::make_unique<COGLImage>(width, height);
        m_pMask->SetTransparentColor(kInside);
    }
    return *m_pMask;
}
