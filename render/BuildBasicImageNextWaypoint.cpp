// The marks toward the trip's active point on a chart picture: the bearing
// line from the aircraft, a ring of 1 nm around the point and a box with the
// point's ident and magnetic course below the aircraft.

#include "AllPrefs.h"
#include "BuildBasicImage.h"
#include "ChartRouteOverlay.h"
#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "RendererGlobals.h"
#include "Waypoint.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kBearingColor = 0xFF8080;
constexpr int kTextBoxColor = 0x802020;
constexpr int kNextWaypointTextPoints = 16;
constexpr int kTextBelowAircraft = 25;

} // namespace

bool CBuildBasicImage::IsBearingPieceDrawn(SImagePoint from, SImagePoint to, int width, int height)
{
    const bool bothLeft = from.x < 0 && to.x < 0;
    const bool bothAbove = from.y < 0 && to.y < 0;
    const bool bothRight = from.x > width && to.x > width;
    const bool bothBelow = from.y > height && to.y > height;
    return !(bothLeft || bothAbove || bothRight || bothBelow);
}

int CBuildBasicImage::OneMileRadius(const CChartPoint& waypoint, const CChartPoint& aircraft) const
{
    // Within a mile of the point the aircraft gives no direction a mile
    // long: the mile is measured due north instead.
    CChartPoint mile = GreatCirclePointAtDistance(waypoint, aircraft, 1);
    if (GreatCircleDistanceNm(waypoint, mile) < 1)
        mile = GreatCircleDestination(waypoint, 0, 1);
    const SImagePoint pw = PointToViewPixel(waypoint);
    const SImagePoint pm = PointToViewPixel(mile);
    return static_cast<int>(std::hypot(pw.x - pm.x, pw.y - pm.y));
}

void CBuildBasicImage::DrawNextWaypoint(const CEntireRouteList* route)
{
    const CMovingMapPrefs* prefs = theAllPrefs ? theAllPrefs->GetMovingMapPrefs() : nullptr;
    if (!route || !prefs || !g_pMovingMapCtrl || !m_pOutputImage)
        return;
    const CWaypoint* active = route->GetActiveWaypoint();
    // The first point is the start: there is nothing to fly toward yet.
    if (!active || active == route->GetWaypointAt(0))
        return;
    CGDImage& picture = *m_pOutputImage;
    picture.SetThickness(3);
    const CChartPoint aircraft = g_pMovingMapCtrl->GetPosition();
    const CChartPoint waypoint = active->GetPosition();
    const SImagePoint pa = PointToViewPixel(aircraft);

    if (prefs->GetShowNextBearingLine() == 1) {
        const CChartPoint ringPoint = GreatCirclePointAtDistance(waypoint, aircraft, 1);
        const std::vector<CChartPoint> pieces = GreatCircleChordPoints(aircraft, ringPoint);
        for (std::size_t k = 1; k < pieces.size(); ++k) {
            const SImagePoint from = PointToViewPixel(pieces[k - 1]);
            const SImagePoint to = PointToViewPixel(pieces[k]);
            const bool last = k + 1 == pieces.size();
            if (last || IsBearingPieceDrawn(from, to, picture.GetWidth(), picture.GetHeight()))
                picture.DrawLine(from, to, kBearingColor);
        }
        const int radius = OneMileRadius(waypoint, aircraft);
        const SImagePoint pw = PointToViewPixel(waypoint);
        picture.DrawArc(pw.x, pw.y, 2 * radius, 2 * radius, 0, 360, kBearingColor);
    }

    if (prefs->GetShowNextBearingText() == 1) {
        char text[64];
        std::snprintf(text, sizeof text, "%s %.0f\260", route->GetActiveIdent().c_str(), route->GetCourseToActive());
        const SImageSize extent = picture.GetTextExtent(text, kNextWaypointTextPoints, true);
        const SImagePoint corner{pa.x - extent.cx / 2, pa.y + kTextBelowAircraft};
        CGDImage box(extent.cx + 4, extent.cy + 4);
        box.FillAll(kTextBoxColor);
        picture.MergeImage(box, prefs->GetInstrumentTrans(), corner.x - 2, corner.y - 2);
        picture.DrawText(text, corner, 0xFFFFFF, kNextWaypointTextPoints, true, -1);
    }
}
