/*
 * Cuts the window's view out of a larger built chart picture and draws the overlays on the cut.
 * SetViewRect must come first: it makes both pictures, and RenderAt gives null until then.
 * RenderAt places the view in chart pixels, has the virtual Build renew the picture if the view
 * has left m_builtRect, pastes it, then draws route, waypoints and GPS marks, later ones on top.
 * The scale bar also reads the m_viewRect that RenderAt sets.
 */
#include "BuildBasicImage.h"

#include "AllPrefs.h"
#include "ChartRouteOverlay.h"
#include "Course.h"
#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "RendererGlobals.h"
#include "RgbColours.h"
#include "Track.h"
#include "TrackList.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr int kScaleBoxColor = 0x802020;
constexpr int kTrackColor = 0x0000FF;
constexpr int kNoFixColor = 0xFF0000;

const CMovingMapPrefs* MovingMapPrefsIfLoaded()
{
    return theAllPrefs ? theAllPrefs->GetMovingMapPrefs() : nullptr;
}

// Shared edges count as inside. An all-zero m_builtRect holds no view with a size, so until
// something is built a render that may rebuild does.
bool Contains(const RECT& outer, const RECT& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

CBuildBasicImage::CBuildBasicImage() = default;

CBuildBasicImage::~CBuildBasicImage() = default;

void CBuildBasicImage::SetViewRect(const RECT& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    // A window of 800 by 600 at (0, 0) gives -200, -200, 1000, 800: a picture of 1200 by 1000.
    m_buildRect = {rect.left - kMarginPx, rect.top - kMarginPx, rect.right + kMarginPx, rect.bottom + kMarginPx};
    m_outputRect = rect;
    FreeImage();
    m_pBuildImage = std::make_unique<CGDImage>(BuildWidth(), BuildHeight());
    m_pBuildImage->FillAll(0);
    m_pOutputImage = std::make_unique<CGDImage>(rect.right - rect.left, rect.bottom - rect.top);
    m_pOutputImage->FillAll(0);
    m_viewSet = 1;
    Build();
}

CGDImage* CBuildBasicImage::RenderAt(const CChartPoint& centre, const CEntireRouteList* route, bool gpsOverlays,
                                     bool rebuild)
{
    if (!HasOutputSize() || !m_viewSet)
        return nullptr;
    const int w = m_outputRect.right - m_outputRect.left;
    const int h = m_outputRect.bottom - m_outputRect.top;
    // Right and bottom are left and top plus the full size, so an odd side loses no pixel: 801
    // wide around x 1000 runs from 600 to 1401.
    const auto viewAround = [&](SImagePoint p) { return RECT{p.x - w / 2, p.y - h / 2, p.x - w / 2 + w, p.y - h / 2 + h}; };
    m_viewRect = viewAround(PointToPixel(centre));
    if (rebuild && !Contains(m_builtRect, m_viewRect)) {
        SetCenter(centre);
        Build();
        m_viewRect = viewAround(PointToPixel(centre));
    }
    if (!m_pOutputImage)
        return nullptr;
    // Grey shows wherever the built picture does not reach, as when the view has left it and
    // rebuild is false.
    m_pOutputImage->FillAll(kUncoveredGrey);
    // With the built picture starting at 800 and the view at 1000, it is pasted at -200, so its
    // margin falls off the edge.
    if (m_pBuildImage)
        m_pOutputImage->PasteImage(*m_pBuildImage, m_builtRect.left - m_viewRect.left,
                                   m_builtRect.top - m_viewRect.top, 0, 0);
    DrawRoute(route);
    DrawUserWaypoints();
    if (gpsOverlays)
        DrawGpsOverlays(route);
    return m_pOutputImage.get();
}

CGDImage* CBuildBasicImage::RenderAtPixel(SImagePoint pixel, const CEntireRouteList* route, bool gpsOverlays,
                                          bool rebuild)
{
    return RenderAt(PixelToPoint(pixel), route, gpsOverlays, rebuild);
}

void CBuildBasicImage::DrawRoute(const CEntireRouteList* route)
{
    if (!route || !m_pOutputImage)
        return;
    DrawRouteOverlay(*m_pOutputImage, *route, [this](const CChartPoint& point) { return PointToViewPixel(point); });
}

void CBuildBasicImage::DrawUserWaypoints()
{
    const CGDImage* icon = FindIconImage("waypoint.png");
    if (!icon || !g_pUserWaypoints || !m_pOutputImage)
        return;
    CGDImage symbol;
    symbol.CopyFrom(*icon);
    symbol.SetTransparentColor(kTransparentKey);
    for (int i = 0; i < g_pUserWaypoints->GetSize(); ++i) {
        const SImagePoint pixel = PointToViewPixel(g_pUserWaypoints->GetUserWaypoint(i)->GetPosition());
        m_pOutputImage->PasteImage(symbol, pixel.x - symbol.GetWidth() / 2, pixel.y - symbol.GetHeight() / 2, 0, 0);
    }
}

void CBuildBasicImage::DrawGpsOverlays(const CEntireRouteList* route)
{
    DrawTrack();
    if (g_pMovingMapCtrl && g_pMovingMapCtrl->IsDeviceActive()) {
        DrawNextWaypoint(route);
        DrawAircraft();
    }
    DrawMapScale();
}

// Each fix is measured from the last one kept, not from its neighbour, so a slow bend still adds
// up to a turn. With courses of 90, 90.5 and 92 from the last kept fix, fix 1 is kept, fix 2
// dropped and fix 3 kept. Fix 0 is left out unless it is the sole fix.
std::vector<int> CBuildBasicImage::TrackLineEnds(const std::vector<CChartPoint>& fixes)
{
    std::vector<int> ends;
    if (fixes.empty())
        return ends;
    const int count = static_cast<int>(fixes.size());
    CChartPoint last = fixes.front();
    double lastCourse = 0;
    for (int i = 0; i < count; ++i) {
        double distanceNm = 0;
        double course = GreatCircleCourse(last, fixes[static_cast<std::size_t>(i)], distanceNm);
        // 360 and 0 are both north; left apart they would differ by 360 and count as a turn.
        if (course == 360)
            course = 0;
        const bool turns = std::fabs(lastCourse - course) > 1 && distanceNm > 0.01;
        // Fix 1 is forced because it sets the first real course to compare with, the last so that
        // the line reaches the track's end.
        if (!turns && i != 1 && i != count - 1)
            continue;
        ends.push_back(i);
        lastCourse = course;
        last = fixes[static_cast<std::size_t>(i)];
    }
    return ends;
}

void CBuildBasicImage::DrawTrack()
{
    const CMovingMapPrefs* prefs = MovingMapPrefsIfLoaded();
    if (!prefs || prefs->GetTrack() != 1 || !g_pTrackList || g_pTrackList->GetSize() == 0 || !m_pOutputImage)
        return;
    std::vector<CChartPoint> fixes;
    for (int i = 0; i < g_pTrackList->GetSize(); ++i)
        fixes.push_back(g_pTrackList->GetTrack(i)->GetPosition());
    SImagePoint from = PointToViewPixel(fixes.front());
    for (const int end : TrackLineEnds(fixes)) {
        const SImagePoint to = PointToViewPixel(fixes[static_cast<std::size_t>(end)]);
        m_pOutputImage->DrawLine(from, to, kTrackColor);
        from = to;
    }
}

void CBuildBasicImage::DrawAircraft()
{
    const CMovingMapPrefs* prefs = MovingMapPrefsIfLoaded();
    const CGDImage* icon = prefs && !prefs->GetIcon().empty() ? FindIconImage(prefs->GetIcon() + ".png") : nullptr;
    if (!icon || !m_pOutputImage)
        return;
    m_pOutputImage->SetThickness(1);
    CGDImage aircraft;
    aircraft.CopyFrom(*icon);
    aircraft.SetTransparentColor(0xFFFFFF);
    const double course = g_pMovingMapCtrl->GetCourse().GetValue(CCourse::TrueCourse);
    // The angle is passed in hundredths of a degree: 90.5 becomes 9050.
    aircraft.RotateByAngle(static_cast<int>(course * 100), false, 0xFFFFFF);
    const SImagePoint centre = PointToViewPixel(g_pMovingMapCtrl->GetPosition());
    // Read after the turn, so the icon stays centred even if turning changed its size.
    const int w = aircraft.GetWidth();
    const int h = aircraft.GetHeight();
    const SImagePoint corner{centre.x - w / 2, centre.y - h / 2};
    m_pOutputImage->MergeImage(aircraft, prefs->GetTrans(), corner.x, corner.y);
    if (g_pMovingMapCtrl->HasValidFix())
        return;
    m_pOutputImage->SetThickness(3);
    m_pOutputImage->DrawLine(corner.x, corner.y, corner.x + w, corner.y + h, kNoFixColor);
    m_pOutputImage->DrawLine(corner.x + w, corner.y, corner.x, corner.y + h, kNoFixColor);
}

void CBuildBasicImage::DrawMapScale()
{
    const CMovingMapPrefs* prefs = MovingMapPrefsIfLoaded();
    if (!prefs || prefs->GetShowMapScale() != 1 || !m_pOutputImage)
        return;
    CGDImage& picture = *m_pOutputImage;
    const int w = picture.GetWidth();
    const int h = picture.GetHeight();
    picture.SetThickness(3);
    const SImagePoint left{2 * (w / 5), h - 10};
    const SImagePoint right{3 * (w / 5), h - 10};
    // The bar's length is measured on the picture's middle row, not at its own height; m_viewRect
    // turns output pixels into chart pixels.
    const auto pointAt = [&](int x) {
        return PixelToPoint({x + m_viewRect.left, h / 2 + m_viewRect.top});
    };
    char label[32];
    std::snprintf(label, sizeof label, "%.0fnm", GreatCircleDistanceNm(pointAt(left.x), pointAt(right.x)));
    const int zeroWidth = picture.GetTextExtent("0nm", 15, false).cx;
    const int labelWidth = picture.GetTextExtent(label, 15, false).cx;

    // Half of each label hangs past its end of the bar, with 5 pixels of edge beyond. With left.x
    // 400, right.x 600 and labels 30 and 40 wide, the box starts at 380 and is 245 wide.
    const int boxLeft = left.x - zeroWidth / 2 - 5;
    const int boxTop = left.y - 30;
    CGDImage box(right.x + labelWidth / 2 + 5 - boxLeft, right.y + 10 - boxTop);
    box.FillAll(kScaleBoxColor);
    picture.MergeImage(box, prefs->GetInstrumentTrans(), boxLeft, boxTop);
    // The black strokes, two and one pixels to the right, come first so that the white one lies on
    // top of them.
    for (const SImagePoint end : {left, right}) {
        picture.DrawLine(end.x + 2, end.y - 5, end.x + 2, end.y + 5, 0);
        picture.DrawLine(end.x + 1, end.y - 5, end.x + 1, end.y + 5, 0);
        picture.DrawLine(end.x, end.y - 5, end.x, end.y + 5, 0xFFFFFF);
    }
    picture.DrawLine(left.x + 2, left.y, right.x + 2, right.y, 0);
    picture.DrawLine(left.x + 1, left.y, right.x + 1, right.y, 0);
    picture.DrawLine(left.x, left.y, right.x, right.y, 0xFFFFFF);
    picture.DrawText("0nm", {left.x - zeroWidth / 2, left.y - 25}, 0xFFFFFF, 15, false, -1);
    picture.DrawText(label, {right.x - labelWidth / 2, right.y - 25}, 0xFFFFFF, 15, false, -1);
}
