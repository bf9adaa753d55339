#pragma once
// A map window's finished build over its compositor, made as the window
// makes it.

#include "BuildImageBase.h"
#include "ChartPoint.h"
#include "FinalDraw.h"
#include "RotatedCoordSystem.h"

// Sizes the compositor, centres the builder's view of width x height on the
// point and builds it over the compositor.
inline void BuildWindowOver(CFinalDraw& renderer, CBuildImageBase& builder, int width, int height,
                            const CChartPoint& centre)
{
    renderer.CreateContext(width, height, true);
    const POINT pixel = builder.GetProjection()->PointToPixel(centre);
    builder.SetViewParams({0, 0, width, height}, pixel.x, pixel.y, 0);
    builder.SetCenterPoint(centre);
    builder.SetRenderer(&renderer);
    builder.Build();
}
