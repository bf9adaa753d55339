#pragma once
// A map window's finished build over its compositor, made as the window
// makes it.

#include "BuildImageBase.h"
#include "ChartPoint.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "RotatedCoordSystem.h"

#include <memory>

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

// A copy of the picture of one frame of the build centred on the point
// (empty when the frame gave none).
inline std::unique_ptr<CGDImage> FrameCopy(CFinalDraw& renderer, CBuildImageBase& builder, CDisplayMapPrefs& settings,
                                           SIZE size, const CChartPoint& centre)
{
    renderer.DrawView(builder, settings, size, centre, nullptr, true);
    auto copy = std::make_unique<CGDImage>();
    if (settings.GetMapSnapshot())
        copy->CopyFrom(*settings.GetMapSnapshot());
    return copy;
}

// How many pixels of two pictures differ; -1 for pictures of other sizes.
inline int DifferentPixels(const CGDImage& a, const CGDImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return -1;
    int count = 0;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            count += a.GetPixel(x, y) != b.GetPixel(x, y);
    return count;
}
