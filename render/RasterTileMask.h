#pragma once
// Cuts a scanned chart's tiles to the chart's outline: everything outside
// it, and the chart's own black, becomes transparent, so that neighbouring
// charts and the background show through the collar. The mask picture is
// made once and reused while the tile size stays.

#include "ImageGeometry.h"

#include <memory>

class COGLImage;
class CRasterChart;

class CRasterTileMask {
public:
    CRasterTileMask();
    ~CRasterTileMask();

    // tile: the chart's tile in OpenGL layout whose top-left pixel is origin
    // at the zoom index. A chart without an outline keeps its whole scan.
    void Apply(COGLImage& tile, const CRasterChart& chart, int zoomIndex, SImagePoint origin);

private:
    COGLImage& MaskOfSize(int width, int height);

    std::unique_ptr<COGLImage> m_pMask;
};
