// The line and area passes of the navigation layer: the latitude/longitude
// grid, the airways and the special-use and terminal airspace. They run
// before the point passes, so symbols and their labels sit on top.

#include "BuildImageNavInfo.h"

#include "AirwayList.h"
#include "AirwaysGL.h"
#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "ChartPointListGL.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "LatLngsGL.h"
#include "NavListGlobals.h"
#include "RendererItems.h"
#include "SUASList.h"
#include "TermList.h"
#include "TermOutlineGL.h"

#include <gd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

constexpr int kKey = 0xFAFAFF;
constexpr int kGridColor = 0x606060;
constexpr int kAirwayColor = 0xA4A4A4;
constexpr int kAirwayLabelSize = 9;
// Between an airway and the box of its name.
constexpr int kAirwayLabelGapPx = 5;
constexpr int kLineBlendPercent = 80;
constexpr int kAirspaceBlendPercent = 70;

// Grid spacing in degrees by zoom level 1 to 8.
constexpr std::array<double, 8> kGridSpacingDeg = {40, 20, 10, 5, 2, 1, 0.5, 0.25};

// Terminal airspace classes as stored.
constexpr int kClassB = 2;
constexpr int kClassC = 3;
constexpr int kClassD = 4;
constexpr int kClassE = 5;

bool MeetsView(const SAirspaceRecord& record, const CChartRect& view)
{
    // Across the date line the airspace is met in the view's turn.
    const CChartRect near = WithinHalfATurnOf(CChartRect(record.west, record.east, record.north, record.south),
                                              view.GetCenter().GetLongitude());
    return view.Intersects(near);
}

// " Alt: lower-upper ", the altitudes in an airspace's tip.
std::string AltitudeRange(const SAirspaceRecord& record)
{
    char altitudes[64];
    std::snprintf(altitudes, sizeof altitudes, " Alt: %d-%d ", record.lowerAltitudeFt, record.upperAltitudeFt);
    return altitudes;
}

// The part of the segment inside the rectangle (Liang-Barsky); false when
// none of it is. Far-off ends (a grid line runs to the pole) would otherwise
// cost a walk over every pixel of their length.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double left, double top, double right,
                 double bottom)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0;
    double t1 = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0) {
            if (t > t1)
                return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0)
                return false;
            t1 = std::min(t1, t);
        }
        return true;
    };
    if (!edge(-dx, x1 - left) || !edge(dx, right - x1) || !edge(-dy, y1 - top) || !edge(dy, bottom - y1))
        return false;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = x1 + t0 * dx;
    y1 = y1 + t0 * dy;
    return true;
}

// The class E vignette stamps of one picture: brushes of 1 x 1 to 6 x 6
// pixels, the smaller ones keeping more of the picture.
std::vector<std::unique_ptr<CGDImage>> MakeBrushes(const CGDImage* picture)
{
    std::vector<std::unique_ptr<CGDImage>> brushes;
    if (!picture)
        return brushes;
    for (int n = 1; n <= 6; ++n) {
        auto brush = std::make_unique<CGDImage>();
        brush->CopyFrom(*picture);
        brush->ResizeNearest({n, n});
        brush->BlendWithColor(50 - 5 * n, kKey);
        brushes.push_back(std::move(brush));
    }
    return brushes;
}

} // namespace

void CBuildImageNavInfo::DrawLineClipped(CGDImage& picture, POINT from, POINT to, int color)
{
    // Lines only need to reach a little past the edges, thickness and all.
    const int margin = 8;
    const int right = picture.GetWidth() + margin;
    const int bottom = picture.GetHeight() + margin;
    const auto inside = [&](POINT p) { return p.x >= -margin && p.x <= right && p.y >= -margin && p.y <= bottom; };
    // Most segments lie within the margins, where clipping leaves them as
    // they are.
    if (inside(from) && inside(to)) {
        picture.DrawThickLine(from.x, from.y, to.x, to.y, color);
        return;
    }
    double x1 = from.x, y1 = from.y, x2 = to.x, y2 = to.y;
    if (!ClipSegment(x1, y1, x2, y2, -margin, -margin, right, bottom))
        return;
    picture.DrawThickLine(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1)),
                          static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y2)), color);
}

void CBuildImageNavInfo::DrawOutlineClipped(CGDImage& picture, const POINT* points, int count, int color)
{
    if (count < 2)
        return;
    // In one colour the outline is its segments' pixels taken together. At
    // the wide levels many points fall on one pixel: a segment between two
    // of them sets only that pixel, which the segment leaving their run sets
    // too, its end being exact where it lies in the picture. Only an outline
    // all on one pixel is drawn as that pixel.
    bool drawn = false;
    const auto segment = [&](POINT from, POINT to) {
        if (from.x == to.x && from.y == to.y)
            return;
        DrawLineClipped(picture, from, to, color);
        drawn = true;
    };
    segment(points[count - 1], points[0]);
    for (int i = 1; i < count; ++i)
        segment(points[i - 1], points[i]);
    if (!drawn)
        DrawLineClipped(picture, points[0], points[0], color);
}

CGDImage* CBuildImageNavInfo::BeginLinePass(int scratchThickness, int tipThickness)
{
    if (!Renderer()) {
        m_pScratch->FillAll(kKey);
        m_pScratch->SetTransparentColor(kKey);
        m_pScratch->SetThickness(scratchThickness);
    }
    CGDImage* tips = GetOwner()->GetTipsToDraw();
    if (tips)
        tips->SetThickness(tipThickness);
    return tips;
}

void CBuildImageNavInfo::EndLinePass(int blendPercent)
{
    if (CGDImage* tips = GetOwner()->GetTipsToDraw())
        tips->SetThickness(1);
    if (!Renderer()) {
        m_pScratch->SetThickness(1);
        GetOwner()->GetMainImage()->BlendImage(*m_pScratch, blendPercent);
    }
}

void CBuildImageNavInfo::ProjectOutline(CAirspaceDrawingBuffer& buffer, const std::vector<CChartPoint>& points,
                                        std::vector<POINT>& outline) const
{
    const int count = buffer.Fill(static_cast<int>(points.size()), [&](int i) {
        const POINT p = Project(points[std::size_t(i)]);
        return SDrawingPoint{p.x, p.y};
    });
    outline.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        outline[std::size_t(i)] = {buffer.GetPoints()[i].x, buffer.GetPoints()[i].y};
}

void CBuildImageNavInfo::DrawLatLngLines()
{
    if (m_zoomLevel < 1 || m_zoomLevel > 8)
        return;   // no spacing defined for the level
    CBuildImageBase& builder = *GetOwner();
    CFinalDraw* renderer = Renderer();
    CRendererItems items(renderer, &CFinalDraw::ClearGridLines);
    CGDImage* tips = BeginLinePass(2, 3);

    const double spacing = kGridSpacingDeg[std::size_t(m_zoomLevel - 1)];
    const CChartRect view = builder.GetViewChartRect();
    // A tick across the line at the point: horizontal on a meridian.
    const auto imageTick = [&](const CChartPoint& at, bool meridian, int half) {
        const POINT p = Project(at);
        if (meridian)
            DrawLineClipped(*m_pScratch, {p.x - half, p.y}, {p.x + half, p.y}, kGridColor);
        else
            DrawLineClipped(*m_pScratch, {p.x, p.y - half}, {p.x, p.y + half}, kGridColor);
    };
    const auto addLine = [&](const CChartPoint& start, const CChartPoint& end, bool meridian, const std::string& tip,
                             double tickFrom, double tickTo, bool clipTicks) {
        CLatLngsGL* item = nullptr;
        if (renderer) {
            item = new CLatLngsGL(meridian);
            item->SetEnds(start, end);
            items.Add(CRendererItems::EList::kGridLines, item);
        } else {
            DrawLineClipped(*m_pScratch, Project(start), Project(end), kGridColor);
        }
        const int tipIndex = AddTip(tip, 0, kTipOther);
        if (tips)
            DrawLineClipped(*tips, Project(start), Project(end), tipIndex);
        // Ticks along a meridian run over latitude; along a parallel, over longitude.
        const auto tickAt = [&](double along) {
            return meridian ? CChartPoint(along, start.GetLongitude()) : CChartPoint(start.GetLatitude(), along);
        };
        const auto inView = [&](double along) {
            return !clipTicks || (along >= view.GetSouth() && along <= view.GetNorth());
        };
        for (const auto& [step, half, big] : {std::tuple{spacing / 2, 10, true}, std::tuple{spacing / 4, 5, false}}) {
            for (int k = 0;; ++k) {
                const double along = tickFrom + k * step;
                if (along >= tickTo)
                    break;
                if (!inView(along))
                    continue;
                if (!item)
                    imageTick(tickAt(along), meridian, half);
                else if (big)
                    item->AddBigTick(tickAt(along));
                else
                    item->AddSmallTick(tickAt(along));
            }
        }
    };

    // North of the equator, every longitude the view holds is gridded, on
    // the spacing's meridians counted from 180 degrees. The view's longitudes
    // run on past the date line (a view of the far east of the world lies
    // west of -180); a meridian is named by its longitude within a turn.
    const long firstMeridian = static_cast<long>(std::ceil((view.GetWest() + 180) / spacing));
    const long lastMeridian = static_cast<long>(std::floor((view.GetEast() + 180) / spacing));
    for (long k = firstMeridian; k <= lastMeridian; ++k) {
        const double m = -180 + static_cast<double>(k) * spacing;
        const CChartPoint named = WithinHalfATurnOf(CChartPoint(0, m), 0);
        addLine(CChartPoint(0, m), CChartPoint(90, m), true, "Longitude " + named.FormatLongitude(0), 0, 90, true);
    }
    for (int i = 0;; ++i) {
        const double t = i * spacing;
        if (t >= 90)
            break;
        if (t < view.GetSouth() || t > view.GetNorth())
            continue;
        // The line's ends within the view, which holds less than a turn: a
        // line round the world would end where it starts.
        const double west = view.GetWest();
        const double east = view.GetEast();
        if (west >= east)
            continue;
        // Ticks on the meridians' spacing, from the one at or west of the view.
        const double firstTick = -180 + std::floor((west + 180) / spacing) * spacing;
        addLine(CChartPoint(t, west), CChartPoint(t, east), false, "Latitude " + CChartPoint(t, -180).FormatLatitude(0),
                firstTick, east, false);
    }

    EndLinePass(kLineBlendPercent);
}

void CBuildImageNavInfo::DrawAirways(int type, bool label, bool vorsShown, bool fixesShown)
{
    const CAirwayList* airways = theAirwayList.load();
    if (!airways || airways->GetSegmentCount() == 0)
        return;
    CBuildImageBase& builder = *GetOwner();
    CFinalDraw* renderer = Renderer();
    CRendererItems items(renderer, &CFinalDraw::ClearAirways);
    CGDImage* tips = BeginLinePass(2, 3);

    const CChartRect view = builder.GetViewChartRect();
    const int width = builder.GetMainImage()->GetWidth();
    const int height = builder.GetMainImage()->GetHeight();
    const int vorInset = m_zoomLevel == 6 ? 28 : m_zoomLevel == 7 ? 52 : m_zoomLevel == 8 ? 85 : 10;
    const int first = airways->FindLatitudeIndex(view.GetSouth() - 3);
    // Every segment up to the last one: the northernmost belongs on the map too.
    for (int s = first; s < airways->GetSegmentCount(); ++s) {
        const double startLat = airways->GetSegmentStartLatitude(s);
        const double endLat = airways->GetSegmentEndLatitude(s);
        if (startLat > view.GetNorth())
            break;
        // Both ends in the view's turn of longitudes, the segment the short
        // way round: across the date line the ends lie side by side.
        const CChartPoint start = WithinHalfATurnOf(
            CChartPoint(startLat, airways->GetSegmentStartLongitude(s)), view.GetCenter().GetLongitude());
        const CChartPoint end =
            WithinHalfATurnOf(CChartPoint(endLat, airways->GetSegmentEndLongitude(s)), start.GetLongitude());
        const double startLon = start.GetLongitude();
        const double endLon = end.GetLongitude();
        if ((startLon < view.GetWest() - 1 && endLon < view.GetWest() - 1) ||
            (startLon > view.GetEast() + 1 && endLon > view.GetEast() + 1))
            continue;
        const POINT p1 = Project(start);
        const POINT p2 = Project(end);
        if ((p1.x < 0 && p2.x < 0) || (p1.y < 0 && p2.y < 0) || (p1.x > width && p2.x > width))
            continue;
        const int segmentClass = airways->GetSegmentClass(s);
        const bool classShown = type == 0 || (type == 1 && segmentClass == 2) || (type == 2 && segmentClass == 1);
        if ((p1.y > height && p2.y > height) || !classShown)
            continue;

        const double dx = p2.x - p1.x;
        const double dy = p2.y - p1.y;
        double angleDeg = 0;
        if (dy != 0) {
            const double q = dy / std::sqrt(dx * dx + dy * dy);
            angleDeg = q >= 0.99 ? 90 : q <= -0.99 ? -90 : std::asin(q) * 180 / std::numbers::pi;
        }
        if (dx < 0)
            angleDeg = -angleDeg;

        if (renderer) {
            auto* item = new CAirwaysGL;
            item->SetEnds(start, end);
            items.Add(CRendererItems::EList::kAirways, item);
        } else {
            // The line stops short of the symbols at its ends.
            const int kinds = airways->GetSegmentEndKinds(s);
            const auto inset = [&](int kind) {
                if (kind == 1)
                    return vorsShown ? vorInset : 0;
                return fixesShown ? 8 : 0;
            };
            const double sign = dx >= 0 ? 1 : -1;
            const double radians = angleDeg * std::numbers::pi / 180;
            const int startInset = inset((kinds >> 8) & 0xF);
            const int endInset = inset(kinds & 0xF);
            const POINT from{static_cast<int>(p1.x + sign * startInset * std::cos(radians)),
                             static_cast<int>(p1.y + sign * startInset * std::sin(radians))};
            const POINT to{static_cast<int>(p2.x - sign * endInset * std::cos(radians)),
                           static_cast<int>(p2.y - sign * endInset * std::sin(radians))};
            DrawLineClipped(*m_pScratch, from, to, kAirwayColor);
        }
        const std::string& name = airways->GetAirwayName(s);
        if (label) {
            CDrawTextItem* text = builder.GetLabelList()->AddText(true, name, AirwayLabelAnchor(p1, p2, name), 40, 0,
                                                                  kAirwayLabelSize, 0xFFFFFF);
            text->SetFixed();
            text->SetRotated(true);
            // Text turned past 45 degrees is hard to read: steep segments
            // keep their names upright.
            text->SetAngle(std::abs(angleDeg) > 45 ? 0 : angleDeg);
        }
        const int tipIndex = AddTip(name, first - 1, kTipAirway);
        if (tips)
            DrawLineClipped(*tips, p1, p2, tipIndex);
    }

    EndLinePass(kLineBlendPercent);
}

POINT CBuildImageNavInfo::AirwayLabelAnchor(POINT p1, POINT p2, const std::string& name) const
{
    // Beside the segment's middle rather than on it, where a route along the
    // airway would cover the name: below a shallow segment, right of a steep one.
    const SImageSize extent = GetOwner()->GetMainImage()->GetCachedTextExtent(name, kAirwayLabelSize, true);
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    const double length = std::max(1.0, std::hypot(dx, dy));
    const bool steep = std::abs(dy) > std::abs(dx);
    const double away = steep ? extent.cx / 2.0 + kAirwayLabelGapPx : extent.cy / 2.0 + kAirwayLabelGapPx;
    double nx = -dy / length;
    double ny = dx / length;
    if ((steep && nx < 0) || (!steep && ny < 0)) {
        nx = -nx;
        ny = -ny;
    }
    const double scale = steep ? away / std::max(std::abs(nx), 0.7) : away / std::max(std::abs(ny), 0.7);
    return {static_cast<int>(std::lround((p1.x + p2.x) / 2.0 + nx * scale)),
            static_cast<int>(std::lround((p1.y + p2.y) / 2.0 + ny * scale))};
}

void CBuildImageNavInfo::DrawAirspace(int mask)
{
    CSUASList* areas = theSUASList.load();
    if (!areas || areas->GetCount() == 0)
        return;
    CBuildImageBase& builder = *GetOwner();
    CFinalDraw* renderer = Renderer();
    CRendererItems items(renderer, &CFinalDraw::ClearAirspaces);
    CGDImage* tips = BeginLinePass(4, 4);

    // The shape cache and the drawing buffer are the list's: held for the walk.
    CSingleLock* listLock = areas->Lock();
    const CChartRect view = builder.GetViewChartRect();
    CAirspaceDrawingBuffer& buffer = areas->GetDrawingBuffer();
    std::vector<POINT> outline;
    for (int r = 0; r < areas->GetCount(); ++r) {
        const SAirspaceRecord* record = areas->SelectRecord(r);
        if (!record)
            continue;
        const bool knownType = record->type >= 1 && record->type <= 7;
        if ((knownType && !(mask & (1 << (record->type - 1)))) || !MeetsView(*record, view))
            continue;
        const int color = record->type == 3 ? 0xE48080 : knownType ? 0x8080FF : 0x000000;
        const CSUASList::Shape* shape = areas->GetShape(r);
        if (!shape)
            continue;
        if (renderer) {
            auto* item = new CChartPointListGL;
            item->SetColor(static_cast<std::uint32_t>(color));
            item->SetPoints(shape->data(), static_cast<int>(shape->size()));
            items.Add(CRendererItems::EList::kAirspaces, item);
        }
        const int tipIndex = AddTip(record->name + AltitudeRange(*record) + record->altitudeRemark, 0, kTipOther);

        ProjectOutline(buffer, *shape, outline);
        const int count = static_cast<int>(outline.size());
        int minX = 9999, minY = 9999, maxX = 0, maxY = 0;
        for (const POINT& p : outline) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        if (count == 0)
            continue;
        if (maxX != minX || maxY != minY) {
            if (!renderer)
                DrawOutlineClipped(*m_pScratch, outline.data(), count, color);
            if (tips)
                DrawOutlineClipped(*tips, outline.data(), count, tipIndex);
        } else {
            // An area smaller than a pixel still shows, and still has its tip.
            if (!renderer)
                m_pScratch->SetPixelSafe(minX, minY, color);
            if (tips)
                tips->SetPixelSafe(minX, minY, tipIndex);
        }
    }
    areas->Unlock(listLock);

    EndLinePass(kAirspaceBlendPercent);
}

void CBuildImageNavInfo::DrawTerminalSpace(int mask)
{
    CTermList* areas = theTermList.load();
    if (!areas || areas->GetCount() == 0)
        return;
    CBuildImageBase& builder = *GetOwner();
    CFinalDraw* renderer = Renderer();
    CRendererItems items(renderer);
    CGDImage* tips = BeginLinePass(2, 4);

    // Class E vignettes: set A for floors of 700 ft, set B from 1200 ft.
    const auto brushesA = renderer ? std::vector<std::unique_ptr<CGDImage>>() : MakeBrushes(builder.LoadIcon("classe"));
    const auto brushesB = renderer ? std::vector<std::unique_ptr<CGDImage>>() : MakeBrushes(builder.LoadIcon("classe2"));
    const int stampSizes = m_zoomLevel >= 7 ? 6 : m_zoomLevel >= 5 ? 4 : 2;

    CSingleLock* listLock = areas->Lock();
    const CChartRect view = builder.GetViewChartRect();
    CAirspaceDrawingBuffer& buffer = areas->GetDrawingBuffer();
    std::vector<SImagePoint> outline;
    std::vector<POINT> tipOutline;
    for (int r = 0; r < areas->GetCount(); ++r) {
        const SAirspaceRecord record = areas->SelectRecord(r);
        const bool shownClass = record.type >= kClassB && record.type <= kClassE && (mask & (1 << (record.type - 2)));
        if (!shownClass || !MeetsView(record, view))
            continue;
        static constexpr const char* kClassNames[] = {" (Class B)", " (Class C)", " (Class D)", " (Class E)"};
        const std::string text =
            record.name + kClassNames[record.type - kClassB] + AltitudeRange(record) + record.altitudeRemark;

        std::vector<CChartPoint> points;
        points.reserve(std::size_t(std::max(record.pointCount, 0)));
        for (int i = 0; i < record.pointCount; ++i) {
            const STermPoint stored = areas->GetPointAt(record.firstPoint + i);
            points.emplace_back(stored.latitude / 1000000.0, stored.longitude / 1000000.0);
        }
        ProjectOutline(buffer, points, tipOutline);
        const int count = static_cast<int>(tipOutline.size());
        outline.resize(tipOutline.size());
        std::transform(tipOutline.begin(), tipOutline.end(), outline.begin(),
                       [](const POINT& p) { return SImagePoint{p.x, p.y}; });

        if (renderer) {
            auto* item = new CTermOutlineGL(std::move(points));
            item->SetColor(record.type == kClassB ? 0x3F3278 : record.type == kClassC ? 0xA44040 : 0x4060A4);
            item->SetDashed(record.type == kClassD);
            items.Add(CRendererItems::EList::kAirspaces, item);
        } else if (count > 0) {
            CGDImage& scratch = *m_pScratch;
            const auto styled = [&](int thickness, int color, int run) {
                std::vector<int> style(std::size_t(2 * run), kKey);
                std::fill_n(style.begin(), run, color);
                scratch.SetThickness(thickness);
                scratch.SetLineStyle(style.data(), static_cast<int>(style.size()));
                scratch.DrawPolygon(outline.data(), count, gdStyled);
            };
            const auto vignette = [&](const std::vector<std::unique_ptr<CGDImage>>& brushes) {
                scratch.SetThickness(1);
                for (int n = std::min<int>(stampSizes, static_cast<int>(brushes.size())); n >= 1; --n) {
                    scratch.SetBrush(*brushes[std::size_t(n - 1)]);
                    scratch.DrawPolygon(outline.data(), count, gdBrushed);
                }
            };
            if (record.type == kClassB || record.type == kClassC) {
                scratch.SetThickness(3);
                scratch.DrawPolygon(outline.data(), count, record.type == kClassB ? 0x3F3278 : 0x860045);
            } else if (record.type == kClassD) {
                styled(2, 0x3F3278, 24);
            } else if (record.lowerAltitudeFt <= 699) {
                styled(2, 0x860045, 12);
            } else {
                vignette(record.lowerAltitudeFt < 1200 ? brushesA : brushesB);
            }
        }
        const int tipIndex = AddTip(text, 0, kTipOther);
        if (tips)
            DrawOutlineClipped(*tips, tipOutline.data(), count, tipIndex);
    }
    areas->Unlock(listLock);

    EndLinePass(kAirspaceBlendPercent);
}
