#include "ChartRouteOverlay.h"

#include "EntireRouteList.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "RendererGlobals.h"
#include "RgbColours.h"
#include "Waypoint.h"

namespace {

constexpr double kChordNm = 150;
constexpr int kRouteColor = 0x802020;
constexpr SImagePoint kLabelOffset{7, -8};

} // namespace

std::vector<CChartPoint> GreatCircleChordPoints(const CChartPoint& from, const CChartPoint& to)
{
    std::vector<CChartPoint> points{from};
    CChartPoint start = from;
    while (GreatCircleDistanceNm(start, to) >= kChordNm) {
        start = GreatCirclePointAtDistance(start, to, kChordNm);
        points.push_back(start);
    }
    points.push_back(to);
    return points;
}

bool IsRouteLabelSpotDrawn(SImagePoint spot, int width, int height)
{
    return spot.x >= -150 && spot.x < width + 500 && spot.y >= -150 && spot.y < height + 500;
}

void DrawRouteOverlay(CGDImage& picture, const CEntireRouteList& route, const ChartPixelOf& pixelOf)
{
    picture.SetThickness(5);
    const int count = route.GetWaypointCount();
    for (int i = 1; i < count; ++i) {
        const std::vector<CChartPoint> chords =
            GreatCircleChordPoints(route.GetWaypointAt(i - 1)->GetPosition(), route.GetWaypointAt(i)->GetPosition());
        for (std::size_t k = 1; k < chords.size(); ++k)
            picture.DrawLine(pixelOf(chords[k - 1]), pixelOf(chords[k]), kRouteColor);
    }
    if (CGDImage* icon = FindIconImage("checkpoint.png")) {
        CGDImage checkpoint;
        checkpoint.CopyFrom(*icon);
        checkpoint.SetTransparentColor(kTransparentKey);
        for (int i = 0; i < count; ++i) {
            const SImagePoint pixel = pixelOf(route.GetWaypointAt(i)->GetPosition());
            picture.PasteImage(checkpoint, pixel.x - checkpoint.GetWidth() / 2, pixel.y - checkpoint.GetHeight() / 2, 0,
                               0);
        }
    }
    for (int i = 0; i < count; ++i) {
        const CWaypoint& point = *route.GetWaypointAt(i);
        const SImagePoint pixel = pixelOf(point.GetPosition());
        const SImagePoint spot{pixel.x + kLabelOffset.x, pixel.y + kLabelOffset.y};
        if (IsRouteLabelSpotDrawn(spot, picture.GetWidth(), picture.GetHeight()))
            picture.DrawText(point.GetIdent(), spot, 0xFFFFFF, 12, true, kRouteColor);
    }
}
