/*
 * Supplies the glyphs, projection and hit-picture bookkeeping that the weather overlays build on.
 * A flag is placed by projecting its station, turning its rectangle against the map with
 * UprightQuad, and taking the Bounds of the result as the region to test with IsFree and fill with
 * MarkRegion. Barb textures are made on first use and kept.
 */
#include "WeatherGLBaseLayer.h"

#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "GDImage.h"
#include "GLTexture.h"
#include "WeatherCommon.h"

#include <algorithm>

CWeatherGLBaseLayer::CWeatherGLBaseLayer() = default;
CWeatherGLBaseLayer::~CWeatherGLBaseLayer() = default;

void CWeatherGLBaseLayer::MakeStationFlag(CGDImage& picture, int fill, const std::string& text)
{
    const int w = picture.GetWidth(), h = picture.GetHeight();
    picture.FillAll(fill);
    picture.DrawLine(0, 0, w, 0, 0);
    picture.DrawLine(0, 0, 0, h, 0);
    picture.DrawLine(w - 1, 0, w - 1, h, 0);
    picture.DrawLine(0, h - 1, w, h - 1, 0);
    picture.DrawText(text, {2, 0}, 0, 9, true, -1);
}

int CWeatherGLBaseLayer::FlightCategoryColor(int category)
{
    switch (category) {
    case CWeatherCommon::kCategoryLIFR:
        return 0xFF00FF;
    case CWeatherCommon::kCategoryIFR:
        return 0xFF0000;
    case CWeatherCommon::kCategoryMVFR:
        return 0xFFFF00;
    case CWeatherCommon::kCategoryNone:
        return 0xC0FFE4;
    default:
        return 0xE0E0E0;
    }
}

std::unique_ptr<CGDImage> CWeatherGLBaseLayer::MakeWindBarbImage(double knots)
{
    auto barb = std::make_unique<CGDImage>(kBarbSize, kBarbSize);
    barb->FillAll(kBarbKey);
    barb->SetTransparentColor(kBarbKey);
    barb->SetThickness(3);
    barb->DrawLine(20, 5, 20, 40, 0);
    // r is how far down the staff the next glyph starts. For 65 knots a pennant at 0 leaves 15, a
    // barb at 10 leaves 5, and the loop ends because 5 is not above 5.
    int r = 0;
    // Glyphs below the picture's foot draw nothing: stop there, so that a
    // speed from a damaged grid does not draw a glyph per 50 knots.
    while (knots > 5 && r < kBarbSize) {
        if (knots >= 50) {
            const SImagePoint pennant[] = {{20, r + 5}, {30, r + 5}, {20, r + 10}, {20, r + 5}};
            barb->DrawFilledPolygon(pennant, 4, 0);
            r += 10;
            knots -= 50;
        } else if (knots >= 10) {
            barb->DrawLine(20, r + 5, 30, r, 0);
            r += 5;
            knots -= 10;
        } else {
            barb->DrawLine(20, r + 5, 25, r + 2, 0);
            r += 5;
            knots -= 5;
        }
    }
    return barb;
}

int CWeatherGLBaseLayer::BarbClass(double knots)
{
    // The result indexes m_barbs, hence the clamp: 12 knots give class 2, and 195 knots or more
    // give the last class, 39.
    return std::clamp(static_cast<int>(knots / 5), 0, kBarbClasses - 1);
}

const CGLTexture& CWeatherGLBaseLayer::BarbTexture(double knots)
{
    // A reference to the slot itself, so that a texture made below stays in the cache.
    std::unique_ptr<CGLTexture>& texture = m_barbs[BarbClass(knots)];
    if (!texture) {
        texture = std::make_unique<CGLTexture>();
        texture->LoadFromImage(*MakeWindBarbImage(knots), 100, false);
    }
    return *texture;
}

POINT CWeatherGLBaseLayer::Project(const CBuildImageBase& builder, const CChartPoint& point, POINT origin)
{
    const POINT pixel = builder.GetImageCoords()->PointToPixel(point);
    return {pixel.x - origin.x, pixel.y - origin.y};
}

COpenGLOb::SQuad CWeatherGLBaseLayer::UprightQuad(const SImageRect& rect, POINT pivot, double mapAngleDeg)
{
    // Turning by 360 less the map's angle cancels the frame's own turn: at 90 degrees the corners
    // turn by 270, and the two add up to a full circle.
    const auto turned = [&](int x, int y) { return COpenGLOb::RotatePoint(pivot, {x, y}, 360 - mapAngleDeg); };
    return {turned(rect.left, rect.top), turned(rect.right, rect.top), turned(rect.left, rect.bottom),
            turned(rect.right, rect.bottom)};
}

SImageRect CWeatherGLBaseLayer::Bounds(const COpenGLOb::SQuad& quad)
{
    // Given a braced list, minmax returns its pair by value, so the bindings do not refer to
    // expired temporaries.
    const auto [left, right] = std::minmax({quad.topLeft.x, quad.topRight.x, quad.bottomLeft.x, quad.bottomRight.x});
    const auto [top, bottom] = std::minmax({quad.topLeft.y, quad.topRight.y, quad.bottomLeft.y, quad.bottomRight.y});
    return {left, top, right, bottom};
}

bool CWeatherGLBaseLayer::IsInside(const CGDImage& hits, POINT pixel)
{
    return IsInside(SizeOf(&hits), pixel);
}

bool CWeatherGLBaseLayer::IsInside(SImageSize hits, POINT pixel)
{
    // The far edges count as inside, so a pixel that passes may have x equal to the width. Code
    // that goes on to read that pixel needs a stricter test, as ItemAt has.
    return pixel.x >= 0 && pixel.x <= hits.cx && pixel.y >= 0 && pixel.y <= hits.cy;
}

bool CWeatherGLBaseLayer::IsFree(const CGDImage& hits, const SImageRect& region)
{
    return hits.IsRectAllColor(region, kNoHit);
}

void CWeatherGLBaseLayer::ResetHits(std::unique_ptr<CGDImage>& hits, SImageSize size)
{
    // A picture of another size is replaced. Either way the fill below is needed, since a kept
    // picture still holds the last marks.
    if (!hits || hits->GetWidth() != size.cx || hits->GetHeight() != size.cy)
        hits = std::make_unique<CGDImage>(size.cx, size.cy);
    hits->FillAll(kNoHit);
}

SImageSize CWeatherGLBaseLayer::SizeOf(const CGDImage* picture)
{
    return picture ? SImageSize{picture->GetWidth(), picture->GetHeight()} : SImageSize{0, 0};
}

void CWeatherGLBaseLayer::MarkRegion(CGDImage& hits, const SImageRect& region, int value)
{
    // The region is filled by way of a scratch picture of its size, pasted at its top-left corner.
    CGDImage scratch(region.Width(), region.Height());
    scratch.FillAll(value);
    hits.PasteImage(scratch, region.left, region.top, 0, 0);
}
