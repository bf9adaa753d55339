#pragma once
// A map window's finished build over its compositor, made as the window
// makes it.

#include "BuildImageBase.h"
#include "ChartPoint.h"
#include "DisplayMapPrefs.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "RotatedCoordSystem.h"

#include <GL/gl.h>

#include <memory>
#include <string>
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

// The middle of most map windows the tests build: Seattle.
inline const CChartPoint kSeattleCentre(47.5, -122.3);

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
