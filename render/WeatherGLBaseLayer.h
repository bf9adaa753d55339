#pragma once
// What the two weather overlays of the OpenGL map share: the station flag
// and wind barb glyphs, the barb textures by 5-knot class, the projection of
// a place to a window pixel and the hit picture whose pixels say which flag
// or report lies under the mouse (-1: none).

#include "CoreObject.h"
#include "ImageGeometry.h"
#include "OpenGLOb.h"
#include "PixelTypes.h"

#include <array>
#include <memory>
#include <string>

class CBuildImageBase;
class CChartPoint;
class CGDImage;
class CGLTexture;

class CWeatherGLBaseLayer : public CCoreObject {
public:
    static constexpr int kBarbSize = 45;
    static constexpr int kBarbKey = 0xFAFAFF;
    static constexpr int kBarbClasses = 40;
    static constexpr int kNoHit = -1;

    CWeatherGLBaseLayer();
    ~CWeatherGLBaseLayer() override;

    // The picture filled with the colour, a black border and the text in
    // black, 9 points bold, from (2, 0).
    static void MakeStationFlag(CGDImage& picture, int fill, const std::string& text);
    // The flag colour of a flight category (-1 to 3).
    static int FlightCategoryColor(int category);
    // The barb of the speed: a staff from (20, 5) to (20, 40) with 50-knot
    // pennants, 10-knot barbs and a 5-knot half barb from the top down; a
    // last 5 knots or less adds nothing. Keyed 0xFAFAFF.
    static std::unique_ptr<CGDImage> MakeWindBarbImage(double knots);
    static int BarbClass(double knots);

    // The window pixel of a place on the builder's picture whose top-left
    // pixel is the origin.
    static POINT Project(const CBuildImageBase& builder, const CChartPoint& point, POINT origin);
    // On the hit picture (of that size) or on its right or bottom edge.
    static bool IsInside(const CGDImage& hits, POINT pixel);
    static bool IsInside(SImageSize hits, POINT pixel);
    static bool IsFree(const CGDImage& hits, const SImageRect& region);
    // A flag or text of the picture rectangle standing upright on the screen
    // over a map that the frame turns by the angle (track-up): its corners
    // turned about the pivot, as the labels and route names are.
    static COpenGLOb::SQuad UprightQuad(const SImageRect& rect, POINT pivot, double mapAngleDeg);
    // The picture pixels a quad covers: where a turned flag answers the mouse.
    static SImageRect Bounds(const COpenGLOb::SQuad& quad);
    static void MarkRegion(CGDImage& hits, const SImageRect& region, int value);

protected:
    // The hit picture of that size, cleared to kNoHit; the one held is kept
    // when it has the size.
    static void ResetHits(std::unique_ptr<CGDImage>& hits, SImageSize size);
    // The size of the picture; none: empty.
    static SImageSize SizeOf(const CGDImage* picture);
    // The barb texture of the speed's class, made from the first speed of the
    // class that needs it and kept for the overlay's life; the context must
    // be current.
    const CGLTexture& BarbTexture(double knots);

private:
    std::array<std::unique_ptr<CGLTexture>, kBarbClasses> m_barbs;
};
