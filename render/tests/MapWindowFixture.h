#pragma once
// A map window's finished build over its compositor, made as the window
// makes it.

#include "BuildImageBase.h"
#include "ChartPoint.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GDTextItemList.h"
#include "MapTilesList.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A square picture of one colour, kept to the end of the tests.
inline CGDImage* SquarePicture(int side, int rgb)
{
    static std::vector<std::unique_ptr<CGDImage>> kept;
    kept.push_back(std::make_unique<CGDImage>(side, side));
    kept.back()->FillAll(rgb);
    return kept.back().get();
}

// The icon finder's user waypoint symbol: an 8 x 8 magenta square.
inline CGDImage* FindWaypointSquare(const std::string& name)
{
    static CGDImage* const icon = SquarePicture(8, 0xFF00FF);
    return name == "waypoint.png" ? icon : nullptr;
}

// The program's rendered-text cache, which labels and notices are drawn
// from, for the test's life.
struct STextCache {
    CGDTextItemList texts;
    STextCache() { g_pTextItems = &texts; }
    ~STextCache()
    {
        g_pTextItems = nullptr;
        texts.DeleteAll();
    }
};

// The middle of most map windows the tests build: Seattle.
inline const CChartPoint kSeattleCentre(47.5, -122.3);

// Sizes the compositor, centres the builder's view of width x height on the
// point and builds it over the compositor; with aspect 1 the picture is
// squeezed for its latitude.
inline void BuildWindowOver(CFinalDraw& renderer, CBuildImageBase& builder, int width, int height,
                            const CChartPoint& centre, int aspect = 0)
{
    renderer.CreateContext(width, height, true);
    const POINT pixel = builder.GetProjection()->PointToPixel(centre);
    builder.SetViewParams({0, 0, width, height}, pixel.x, pixel.y, aspect);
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

// Sizes the compositor to the window and builds the builder's view around
// the point as a map window does: the window grown by margin pixels on every
// side, and turned, the square that holds the window at every turn.
inline void BuildWindowWithMargins(CFinalDraw& renderer, CBuildImageBase& builder, SIZE window, int margin, bool turned,
                                   const CChartPoint& centre)
{
    renderer.CreateContext(window.cx, window.cy, true);
    const int halfWidth = turned ? static_cast<int>(std::ceil(std::hypot(window.cx, window.cy) / 2)) : window.cx / 2;
    const int halfHeight = turned ? halfWidth : window.cy / 2;
    const POINT pixel = builder.GetProjection()->PointToPixel(centre);
    builder.SetViewParams({window.cx / 2 - halfWidth - margin, window.cy / 2 - halfHeight - margin,
                           window.cx / 2 + halfWidth + margin, window.cy / 2 + halfHeight + margin},
                          pixel.x, pixel.y, 0);
    builder.SetCenterPoint(centre);
    builder.SetRenderer(&renderer);
    builder.Build();
}

// The place so many of the builder's pixels east and south of the place.
inline CChartPoint PixelsFrom(const CBuildImageBase& builder, const CChartPoint& place, int east, int south)
{
    const POINT pixel = builder.GetProjection()->PointToPixel(place);
    CChartPoint moved;
    builder.GetProjection()->PixelToPoint({pixel.x + east, pixel.y + south}, moved);
    return moved;
}

// A frame of a map window of the background kind at the zoom level, its
// middle so many pixels from the place, built with margins as the map window
// builds (around the square that holds it for a turned map), and shown
// shownEast pixels further east, where the pilot has panned on since, the
// window's own controls covering the bands along its right and bottom edges
// coveredEdges wide; and the notices of its background's coverage it drew.
struct SCoverageFrame {
    std::unique_ptr<CGDImage> frame;
    std::vector<std::string> notices;
};
inline SCoverageFrame CoverageFrame(int kind, int zoom, CMapTilesList* store, const std::string& root, SIZE window,
                                    int margin, bool turned, const CChartPoint& place, POINT offset, int shownEast,
                                    SIZE coveredEdges = {0, 0})
{
    CFinalDraw renderer;
    renderer.SetCoveredEdges(coveredEdges.cx, coveredEdges.cy);
    CDisplayMapPrefs settings(nullptr);
    settings.SetBackground(kind);
    CBuildImageBase builder(zoom, &settings, store, root, nullptr, false);
    const CChartPoint centre = PixelsFrom(builder, place, offset.x, offset.y);
    BuildWindowWithMargins(renderer, builder, window, margin, turned, centre);
    std::unique_ptr<CGDImage> frame =
        FrameCopy(renderer, builder, settings, window, PixelsFrom(builder, centre, shownEast, 0));
    return {std::move(frame), renderer.GetCoverNotices()};
}

// The frame's red pixels, which only its notices hold on a map without
// symbols, in the band of the first lines of notices down its left side.
inline int NoticeRedPixels(const CGDImage& frame, int lines)
{
    int red = 0;
    for (int y = 0; y < std::min(frame.GetHeight(), 10 + 20 * lines); ++y)
        for (int x = 0; x < std::min(frame.GetWidth(), 400); ++x) {
            const int rgb = frame.GetPixel(x, y);
            red += (rgb >> 16 & 0xFF) > 200 && (rgb >> 8 & 0xFF) < 60 && (rgb & 0xFF) < 60;
        }
    return red;
}

// The frame's black pixels outside the band of the first lines of notices,
// and outside the bands along its right and bottom edges covered wide.
inline int BlackPixelsBesideNotices(const CGDImage& frame, int lines, SIZE covered = {0, 0})
{
    int black = 0;
    for (int y = 0; y < frame.GetHeight() - covered.cy; ++y)
        for (int x = 0; x < frame.GetWidth() - covered.cx; ++x) {
            const int rgb = frame.GetPixel(x, y);
            const bool inBand = y < 10 + 20 * lines && x < 400;
            black += !inBand && (rgb >> 16 & 0xFF) < 8 && (rgb >> 8 & 0xFF) < 8 && (rgb & 0xFF) < 8;
        }
    return black;
}

// How many 2-D textures of the shared name space are at least width x height
// (a copy of a whole window has its sides rounded up to powers of two); the
// caller makes a context current.
inline int WindowSizedTextures(int width, int height)
{
    int count = 0;
    for (GLuint name = 1; name < 4096; ++name) {
        if (!glIsTexture(name))
            continue;
        glBindTexture(GL_TEXTURE_2D, name);
        // A 3-D stack does not bind to the 2-D target.
        if (glGetError() != GL_NO_ERROR)
            continue;
        GLint textureWidth = 0;
        GLint textureHeight = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &textureWidth);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &textureHeight);
        count += textureWidth >= width && textureHeight >= height;
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return count;
}
