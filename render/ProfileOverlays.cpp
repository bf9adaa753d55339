// The layers of the route profile over its sky: the restrictions each
// column crosses, cloud layers of the METAR nearest each 50-pixel column and
// the along-route winds aloft every 100 pixels as barbs.

#include "AirportList.h"
#include "ChartCoordObject.h"
#include "CloudLayer.h"
#include "EntireRouteList.h"
#include "FilledImage.h"
#include "GreatCircle.h"
#include "MasterWindList.h"
#include "Metar.h"
#include "MetarList.h"
#include "NavListGlobals.h"
#include "ProfileImage.h"
#include "RendererGlobals.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "TipElement.h"
#include "Waypoint.h"
#include "Winds.h"
#include "ZoomLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>

namespace {

// Marks the clear pixels of the cloud layer, the cloud icons and the barbs, so nothing in them may
// be drawn in this colour.
constexpr int kProfileOverlayKey = 0xFAFAFF;
constexpr int kBarbGrey = 0x606060;
constexpr double kCloudSearchNm = 25;
constexpr int kCloudStepPx = 50;
constexpr int kWindStepPx = 100;
// A column's markers stand this far left of it.
constexpr int kMarkerShift = 25;

const char* CloudIcon(int cover)
{
    // Null for any other cover; DrawClouds then skips that layer.
    switch (cover) {
    case CCloudLayer::kFew:
        return "cloudsfew.png";
    case CCloudLayer::kScattered:
        return "cloudsscattered.png";
    case CCloudLayer::kBroken:
        return "cloudsbroken.png";
    case CCloudLayer::kOvercast:
        return "cloudsovercast.png";
    default:
        return nullptr;
    }
}

constexpr int kTfrRed = 0xFF0000;

// A restriction's floor or ceiling text in feet: the number it starts with,
// above the nearest airport when it ends in "A" (that airport looked up
// once, on first need).
int RestrictionFeet(const std::string& text, const CChartPoint& point, std::unique_ptr<CWaypoint>& airport)
{
    // Reads the leading digits and stops at the first other character: "3000A" gives 3000. Text
    // that starts with no number gives 0.
    int feet = static_cast<int>(std::atol(text.c_str()));
    if (text.empty() || text.back() != 'A')
        return feet;
    // The caller keeps the airport for floor and ceiling of one column, so the search runs at most
    // once for both when it finds one. The list may not be there yet, hence the test of the loaded
    // pointer.
    if (!airport)
        if (const CAirportList* airports = theAirportList.load())
            airport.reset(airports->FindNearest(point));
    // With an airport at 500 ft, "3000A" becomes 3500. Without one the number is used as it
    // stands.
    return airport ? feet + airport->GetElevation() : feet;
}

} // namespace

void CProfileImage::DrawTFRs()
{
    if (!m_pTFRs || m_hScale <= 0)
        return;
    // The lines are gathered on a clear layer of their own and blended in once at the end; 0
    // serves as the clear colour, which the red can't match.
    std::unique_ptr<CGDImage> overlay = FilledImage(m_width, m_height, 0);
    overlay->SetTransparentColor(0);
    const SIZE world = GetTileZoomLevelSize(CTFRList::kOverlayZoomLevel);
    const SIZE tile = GetZoomLevelTileSize(CTFRList::kOverlayZoomLevel);
    // Spans the whole world at the overlay's zoom level, so that a place gives a pixel from which
    // the tile and the spot within it follow. With tiles 256 wide, for example, pixel 600 is
    // column 2, offset 88.
    const CChartCoordObject grid(CChartRect(-180, 180, 90, -90), RECT{0, 0, world.cx, world.cy});
    for (int x = 1; x < m_width; ++x) {
        CChartPoint point, end;
        if (!RoutePointAt(x / m_hScale, point, end))
            continue;
        const POINT pixel = grid.PointToPixel(point);
        const int column = pixel.x / tile.cx, row = pixel.y / tile.cy;
        const CGDImage* restrictions = m_pTFRs->RenderOverlay(column, row);
        if (!restrictions)
            continue;
        // The overlay's pixels hold the index of a restriction and not a colour; a pixel for which
        // GetTFR gives null is passed over.
        const int index = restrictions->GetPixel(pixel.x - column * tile.cx, pixel.y - row * tile.cy);
        const CTFRObject* tfr = m_pTFRs->GetTFR(index);
        if (!tfr)
            continue;
        // Fresh for each column, because the nearest airport changes along the route.
        std::unique_ptr<CWaypoint> airport;
        // "0A" is the ground itself: it is drawn from 0 ft, shown as SFC, and needs no airport.
        const bool surface = tfr->GetMinAltitude() == "0A";
        const std::string floorText = surface ? "SFC" : tfr->GetMinAltitude();
        const int floor = surface ? 0 : RestrictionFeet(tfr->GetMinAltitude(), point, airport);
        const int ceiling = RestrictionFeet(tfr->GetMaxAltitude(), point, airport);
        const int yFloor = AltitudeY(floor);
        // Rows count downwards, so the larger value is the lower place: a ceiling above the
        // profile's top stops at the top margin.
        const int yCeiling = std::max(AltitudeY(ceiling), kTopMargin);
        overlay->DrawLine(kLeftMargin + x, yFloor, kLeftMargin + x, yCeiling, kTfrRed);
        char text[256];
        std::snprintf(text, sizeof text, "TFR: %s (%s-%s)", tfr->GetName().c_str(), floorText.c_str(),
                      tfr->GetMaxAltitude().c_str());
        const int tip = m_pTips->GetSize();
        m_pTips->Add(new CTipElement(text, 0, 0, 0, 0, ""));
        // Goes straight to the hit picture, since blending would spoil the indexes.
        m_pHitImage->DrawLine(kLeftMargin + x, yFloor, kLeftMargin + x, yCeiling, tip);
    }
    m_pImage->BlendImage(*overlay, 75);
}

// Walks the segments until the one that holds the distance. With segments of 40 and 60 NM, 55 NM
// is 15 NM into the second; exactly 40 is still the end of the first. On false the two results are
// left untouched, so callers must skip the column.
bool CProfileImage::RoutePointAt(double nm, CChartPoint& point, CChartPoint& segmentEnd) const
{
    if (!m_pRoute)
        return false;
    const std::vector<CWaypoint*> points = m_pRoute->GetWaypoints();
    double start = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const CChartPoint& from = points[i - 1]->GetPosition();
        const CChartPoint& to = points[i]->GetPosition();
        const double length = GreatCircleDistanceNm(from, to);
        if (nm <= start + length) {
            point = GreatCirclePointAtDistance(from, to, nm - start);
            segmentEnd = to;
            return true;
        }
        start += length;
    }
    return false;
}

void CProfileImage::DrawClouds()
{
    if (m_hScale <= 0)
        return;
    std::unique_ptr<CGDImage> overlay = FilledImage(m_width, m_height, kProfileOverlayKey);
    overlay->SetTransparentColor(kProfileOverlayKey);
    // The first column is one step in: with kMarkerShift each cloud sits in the middle of the 50
    // pixels that end at its column.
    for (int x = kCloudStepPx; x < m_width; x += kCloudStepPx) {
        CChartPoint point, end;
        if (!m_pMetars || !RoutePointAt(x / m_hScale, point, end))
            continue;
        const CMetar* metar = m_pMetars->FindNearest(point, kCloudSearchNm);
        if (!metar)
            continue;
        const CCoreList& layers = metar->GetCloudLayers();
        for (int i = 0; i < layers.GetSize(); ++i) {
            const auto* layer = static_cast<const CCloudLayer*>(layers[i]);
            const char* name = CloudIcon(layer->GetCover());
            const CGDImage* icon = name ? FindIconImage(name) : nullptr;
            if (!icon)
                continue;
            // The icon is copied, so that the transparent colour is set on the copy and not on the
            // picture FindIconImage returned.
            CGDImage cloud;
            cloud.CopyFrom(*icon);
            cloud.SetTransparentColor(kProfileOverlayKey);
            const int y = static_cast<int>(layer->GetBase() * m_vScale);
            // The icon's height is subtracted, so its lower edge rests at the layer's base.
            overlay->PasteImage(cloud, kLeftMargin + x - cloud.GetWidth() / 2 - kMarkerShift,
                                m_height - y - cloud.GetHeight() - kBottomMargin, 0, 0);
        }
    }
    m_pImage->BlendImage(*overlay, 90);
}

void CProfileImage::DrawWinds()
{
    if (m_hScale <= 0 || !m_pWinds)
        return;
    for (int x = kWindStepPx; x < m_width; x += kWindStepPx) {
        CChartPoint point, end;
        if (!RoutePointAt(x / m_hScale, point, end))
            continue;
        double distance = 0;
        // The course from this place to the end of its own segment, so the wind component follows
        // each turn of the route.
        const double course = GreatCircleCourse(point, end, distance);
        const CWinds* station = m_pWinds->FindNearestWinds(point);
        if (!station)
            continue;
        // Levels above the top have no place in the picture: a top of 10,000 ft shows 3000, 6000
        // and 9000.
        for (const int level : kWindLevels)
            if (m_top >= level)
                DrawWindBarb(*station, level, course, x);
    }
}

std::unique_ptr<CGDImage> CProfileImage::MakeAlongRouteBarb(int directionDeg, int speedKt, double courseDeg)
{
    if (speedKt <= 0)
        return nullptr;
    // The wind's direction is where it comes from; taking off 180 gives where it blows to, and
    // taking off the course turns that relative to the route. Wind 270 on course 090 gives 0, made
    // 360: a full tailwind. Wind 090 on the same course gives -180, made 180: a full headwind.
    int relative = directionDeg - 180 - static_cast<int>(courseDeg);
    if (relative <= 0)
        relative += 360;
    // Positive pushes along the route, negative against it. A pure crosswind comes out near 0 and
    // gets no barb.
    const double along = std::cos(relative * 2 * std::numbers::pi / 360) * speedKt;
    if (along >= -5 && along <= 5)
        return nullptr;

    std::unique_ptr<CGDImage> barb = FilledImage(kBarbWidth, kBarbHeight, kProfileOverlayKey);
    barb->SetTransparentColor(kProfileOverlayKey);
    barb->SetThickness(1);
    barb->DrawLine(5, 25, 40, 25, kBarbGrey);
    // Against the route the barb points left and its feathers start at the
    // right end; with the route, the other way round.
    const bool tail = along > 0;
    const int head = tail ? 40 : 5, back = tail ? 33 : 12;
    barb->DrawLine(head, 25, back, 20, kBarbGrey);
    barb->DrawLine(head, 25, back, 30, kBarbGrey);
    // Feathers begin at the end away from the arrowhead and move inward. They stand above the
    // shaft for a tailwind and below it for a headwind.
    const int start = tail ? 5 : 40, inward = tail ? 1 : -1, up = tail ? -1 : 1;
    int n = std::abs(static_cast<int>(along)), o = 0;
    // Takes the largest mark that fits each time, so 68 kt gives a pennant (18 left), a long
    // feather (8 left) and a short one (3 left). A rest of 5 or less adds no mark.
    while (n >= 6) {
        const int x = start + inward * o;
        if (n >= 50) {
            const SImagePoint pennant[] = {{x, 25}, {x, 25 + 7 * up}, {x + 5 * inward, 25}, {x, 25}};
            barb->DrawFilledPolygon(pennant, 4, kBarbGrey);
            // A pennant takes twice the room of a feather, so that the next mark stays clear of
            // it.
            o += 10;
            n -= 50;
        } else if (n >= 10) {
            barb->DrawLine(x, 25, x - 4 * inward, 25 + 7 * up, kBarbGrey);
            o += 5;
            n -= 10;
        } else {
            barb->DrawLine(x, 25, x - 2 * inward, 25 + 4 * up, kBarbGrey);
            o += 5;
            n -= 5;
        }
    }
    return barb;
}

void CProfileImage::DrawWindBarb(const CWinds& station, int altitudeFt, double courseDeg, int x)
{
    // Starting from 0 means that a level for which the station sets no wind gets no barb, since
    // MakeAlongRouteBarb returns null for speed 0.
    int direction = 0, speed = 0;
    station.GetWindAtAltitude(altitudeFt, direction, speed);
    const std::unique_ptr<CGDImage> barb = MakeAlongRouteBarb(direction, speed, courseDeg);
    // The shaft runs through row 25, half the barb's height, so it lies right on the wind level.
    // The shift is the same as for the clouds.
    if (barb)
        m_pImage->PasteImage(*barb, kLeftMargin + x - kBarbWidth / 2 - kMarkerShift,
                             m_height - static_cast<int>(altitudeFt * m_vScale) - kBarbHeight / 2 - kBottomMargin,
                             0, 0);
}
