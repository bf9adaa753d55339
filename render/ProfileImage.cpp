/*
 * Builds the side view of a trip as two pictures of one size: one to show, and one whose pixels
 * hold the index of a tip or -1. DrawProfile drives it all: it copies the trip, adds the
 * aircraft's position to the copy, samples the terrain, sets the two scales and then paints the
 * layers from back to front. The layers share m_pRoute, m_samples, m_hScale, m_vScale and m_top,
 * so they work only after DrawProfile has set these. Distances become columns through m_hScale,
 * and feet become rows through m_vScale, counted up from the bottom margin.
 */
#include "ProfileImage.h"

#include "ColorList.h"
#include "EntireRouteList.h"
#include "FilledImage.h"
#include "GreatCircle.h"
#include "MapTiles.h"
#include "MovingMapCtrl.h"
#include "MovingMapPrefs.h"
#include "RegistryProfile.h"
#include "RendererGlobals.h"
#include "RgbColours.h"
#include "RouteList.h"
#include "TerrainObject.h"
#include "TerrainSurvey.h"
#include "TipElement.h"
#include "Waypoint.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Tip indexes start at 0, so -1 in the hit picture can't be taken for one.
constexpr int kNoTip = -1;
constexpr int kGrey = 0x808080;
constexpr int kMeaRed = 0xFF0000;
constexpr int kAircraftIconKey = 0x21DFEB;
constexpr int kLowestTop = 2000;
constexpr int kTerrainTopCap = 20000;
constexpr int kTopMarginFt = 2000;
constexpr int kDefaultLegAltitude = 8000;
// The modelled ground's hatching: dark diagonals.
constexpr int kHatchInk = 0x202020;
constexpr int kLegendSize = 9;

// The route profile's copies of the trip keep nothing between runs.
CRegistryProfile& RouteCopyProfile()
{
    // One profile for the whole program, made at the first call; the route copies refer to it, so
    // it has to outlive them.
    static CRegistryProfile profile("");
    return profile;
}

// The ident with the zeros after its first character left out.
std::string TrimmedIdent(const std::string& ident)
{
    if (ident.empty())
        return {};
    // The search starts at the second character: "V0012" gives "V12", "V105" stays as it is, and
    // "V000" finds no other digit and gives "V".
    const auto rest = ident.find_first_not_of('0', 1);
    return ident.substr(0, 1) + (rest == std::string::npos ? std::string() : ident.substr(rest));
}

// Every point of the trip in order, the legs' climb and descent points
// included, each joint point once.
std::vector<CWaypoint*> PathPoints(const CEntireRouteList& trip)
{
    std::vector<CWaypoint*> points;
    for (int l = 0; l < trip.GetSize(); ++l) {
        const auto* leg = static_cast<const CRouteList*>(trip.GetAt(l));
        // A leg begins with the point the leg before it ended on, so its first point is skipped
        // once the list holds something. Empty legs at the start don't count: the first leg with
        // points still gives all of its own.
        for (int p = points.empty() ? 0 : 1; p < leg->GetSize(); ++p)
            points.push_back(leg->GetPointAt(p));
    }
    return points;
}

} // namespace

// The terrain, GPS and TFR pointers are the caller's and are never deleted here. Without terrain
// the survey is built empty.
CProfileImage::CProfileImage(CMapTiles* terrain, CMovingMapCtrl* gps, CTFRList* tfrs)
    : m_pTerrain(terrain), m_survey(terrain ? CTerrainSurvey(terrain->GetPath()) : CTerrainSurvey()), m_pGps(gps),
      m_pTFRs(tfrs)
{
    if (const CGDImage* icon = FindIconImage("profileicon.png")) {
        // A copy, so that the transparent colour is set on this object's own picture and not on
        // the one FindIconImage hands out. Without the icon the copy stays empty and DrawAircraft
        // draws nothing.
        m_aircraftIcon.CopyFrom(*icon);
        m_aircraftIcon.SetTransparentColor(kAircraftIconKey);
    }
}

CProfileImage::~CProfileImage()
{
    FreeImages();
    if (m_pRoute)
        m_pRoute->Clear();
}

bool CProfileImage::IsPresentPosition(const CWaypoint& point)
{
    // All three must hold: a user point with an ident or a name is an ordinary waypoint.
    // InsertPresentPosition makes its point to match this test, so the two have to change
    // together.
    return point.GetIdent().empty() && point.GetName().empty() && point.GetType() == CWaypoint::kUserPoint;
}

void CProfileImage::FreeImages()
{
    m_pImage.reset();
    m_pHitImage.reset();
    // The tips are deleted through the list before the list itself goes. Pointers got earlier from
    // GetImage, GetHitImage or GetTips are dead after this call.
    if (m_pTips)
        m_pTips->DeleteAll();
    m_pTips.reset();
}

void CProfileImage::Rebuild()
{
    // This drops the pictures too, and only the tips come back here: GetImage gives null until
    // NewImages has run.
    FreeImages();
    m_pTips = std::make_unique<CCoreList>();
    if (m_pRoute)
        m_samples.SampleRoute(*m_pRoute, m_pTerrain);
}

// Sets the size that all layers measure from and starts both pictures and the tips together, so
// that no index in the hit picture can point into an older list.
void CProfileImage::NewImages(int width, int height)
{
    m_width = width;
    m_height = height;
    FreeImages();
    m_pImage = FilledImage(width, height, kWhite);
    m_pHitImage = FilledImage(width, height, kNoTip);
    m_pTips = std::make_unique<CCoreList>();
}

int CProfileImage::AltitudeY(double feet) const
{
    // Rows count downwards, so altitude is subtracted. With a height of 330 and a top of 10,000 ft
    // the scale is 0.03 pixels a foot: 5000 ft lands on row 330 - 25 - 150 = 155, and 0 ft on row
    // 305, the bottom axis.
    return m_height - kBottomMargin - static_cast<int>(feet * m_vScale);
}

void CProfileImage::DrawProfile(int width, int height, const CEntireRouteList& trip)
{
    // Margins take 30 rows, so a lower picture has no room for a profile. It stays blank, and the
    // route and samples of the last full drawing are kept.
    if (height < 40) {
        NewImages(width, height);
        return;
    }
    if (m_pRoute)
        m_pRoute->Clear();
    // The layers work on a copy because the present position is inserted into it; the caller's
    // trip stays unchanged.
    m_pRoute = std::make_unique<CEntireRouteList>(RouteCopyProfile(), nullptr);
    m_pRoute->CopyFrom(trip);
    // Before any fix, of this run or an earlier one, the last known place
    // is a default far away: the route would run through it.
    const bool gpsActive = m_pGps && m_pGps->IsDeviceActive() && m_pGps->IsPositionKnown();
    if (gpsActive)
        InsertPresentPosition();
    // Comes after the insertion, so that the terrain is sampled along the path by way of the
    // aircraft, and before GetTopAltitude, which reads the samples.
    Rebuild();
    NewImages(width, height);
    m_pImage->SetThickness(1);
    m_pImage->DrawLine(kLeftMargin - 1, kTopMargin, kLeftMargin - 1, height - kBottomMargin, 0);
    m_pImage->DrawLine(kLeftMargin - 1, height - kBottomMargin, width - kRightMargin, height - kBottomMargin, 0);

    // An empty route or one without length leaves just the two axes; this also keeps the division
    // below from dividing by zero.
    const double total = m_pRoute->GetTotalDistance();
    if (m_pRoute->GetSize() == 0 || total <= 0)
        return;
    // Pixels per nautical mile: a width of 655 leaves 600 columns, so a trip of 300 NM gets 2
    // pixels a mile.
    m_hScale = (width - kLeftMargin - kRightMargin) / total;
    m_top = GetTopAltitude();
    // The top includes 2000 ft of headroom, so a plan at 58,000 ft gives exactly 60,000 and is
    // still drawn. Above that the axes are replaced by the notice, and the hit picture stays
    // without tips.
    if (m_top > kHighestTop) {
        m_pImage = FilledImage(width, height, kWhite);
        m_pImage->DrawText(kLimitText, {5, 5}, 0, 30, false, -1);
        return;
    }
    // Chosen so that m_top falls on the top margin and 0 ft on the bottom axis. It must be set
    // before the first layer, since the layers turn feet into rows with it.
    m_vScale = static_cast<double>(height - kTopMargin - kBottomMargin) / m_top;
    // The order is the stacking: each layer paints over those before it, so the ground covers
    // airspace, clouds and barbs that reach below it, and the route lines stay on top. In the hit
    // picture, too, a later line wins: an MEA's tip replaces an airspace tip on the same pixel.
    DrawSky();
    DrawAirspace();
    DrawTFRs();
    DrawClouds();
    DrawWinds();
    DrawAltitudeGrid();
    DrawTerrain();
    DrawWaypointLabels();
    DrawRouteAltitudes();
    DrawMEAs();
    // The icon set in the preferences only decides whether the aircraft is shown; the picture
    // pasted is m_aircraftIcon.
    const CMovingMapPrefs* prefs = m_pGps ? m_pGps->GetMovingMapPrefs() : nullptr;
    if (gpsActive && prefs && !prefs->GetIcon().empty())
        DrawAircraft();
    // Last, so that no line crosses it.
    if (m_groundModelled)
        m_pImage->DrawText(CTerrainSurvey::kLegendText, {kLeftMargin + 4, kTopMargin + 2}, 0, kLegendSize, false,
                           kWhite);
}

void CProfileImage::InsertPresentPosition()
{
    // The nav log's airway search finds no airway to or from the present
    // position, so the recompute would drop the MEA of the segment being
    // flown: the route points keep the trip's MEAs.
    std::vector<std::pair<CWaypoint*, int>> meas;
    for (CWaypoint* point : m_pRoute->GetWaypoints())
        meas.emplace_back(point, point->GetAirwayMEA());
    // The point's elevation carries the GPS altitude in feet, which DrawAircraft reads back to
    // place the icon.
    auto* here = new CWaypoint("", "", m_pGps->GetPosition(), CWaypoint::kUserPoint, 0, 0, 0);
    here->SetElevation(static_cast<int>(m_pGps->GetAltitude().GetValue(CElevation::Feet)));
    // Without an active point the index is negative, and the position goes in at the start of the
    // route.
    const int active = std::max(m_pRoute->GetActiveIndex(), 0);
    m_pRoute->RemoveComputedPoints();
    // On success the route holds the point; on failure it is still ours and must be deleted.
    if (!m_pRoute->InsertWaypoint(active, here))
        delete here;
    m_pRoute->SetWinds(nullptr);
    // Put back last, after the steps that can recompute the route. The list holds bare pointers,
    // so these points must stay alive from the top of the method to here.
    for (const auto& [point, mea] : meas)
        point->SetAirwayMEA(mea);
}

// Needs the samples of the current route, so Rebuild comes first. Example: a leg at 9000 ft with
// an MEA of 11,000 ft on it gives 13,000.
int CProfileImage::GetTopAltitude() const
{
    int top = kLowestTop;
    for (int i = 0; i < m_samples.GetSize(); ++i)
        top = std::max(top, m_samples.SampleAt(i)->GetElevation());
    // Terrain counts for at most 20,000 ft and gets no headroom; the altitudes and MEAs below may
    // still raise the top further.
    top = std::min(top, kTerrainTopCap);
    if (!m_pRoute)
        return top;
    for (int l = 0; l < m_pRoute->GetSize(); ++l) {
        const auto* leg = static_cast<const CRouteList*>(m_pRoute->GetAt(l));
        // A leg without an altitude counts as 8000 ft, which gives a top of at least 10,000.
        int ceiling = (leg->GetAltitude() > 0 ? leg->GetAltitude() : kDefaultLegAltitude) + kTopMarginFt;
        for (int p = 0; p < leg->GetSize(); ++p) {
            const CWaypoint* point = leg->GetPointAt(p);
            ceiling = std::max(ceiling, point->GetAirwayMEA() + kTopMarginFt);
            // The first point of a leg is left out here; where legs join, it was already counted
            // as the last point of the leg before.
            if (p > 0)
                ceiling = std::max(ceiling, static_cast<int>(point->GetPlannedAltitude()) + kTopMarginFt);
        }
        top = std::max(top, ceiling);
    }
    return top;
}

void CProfileImage::DrawSky()
{
    const int width = m_width - kLeftMargin - kRightMargin;
    const int height = m_height - kTopMargin - kBottomMargin;
    CGDImage sky(width, height);
    sky.FillAll(kWhite);
    CColorList ramp;
    ramp.AddColor(0, 0x000000);
    ramp.AddColor(0, 0xE1E1E1);
    ramp.AddColor(m_top, 0x31B9E6);
    ramp.AddColor(m_top + 1, 0x31B9E6);
    ramp.SetDefaultColor(0x31B9E6);
    // Here r counts rows up from the bottom, and dividing by the scale gives the feet they stand
    // for: at 0.03 pixels a foot, row 60 is 2000 ft.
    for (int r = 0; r < height; ++r)
        sky.DrawLine(0, height - r, width - 1, height - r, ramp.ColorForValue(static_cast<int>(r / m_vScale)));
    ramp.DeleteAll();
    m_pImage->MergeImage(sky, 100, kLeftMargin, kTopMargin);
}

void CProfileImage::DrawAltitudeGrid()
{
    // Wider steps for higher tops keep the labels few. A top of 12,000 ft takes steps of 3000 and
    // gets lines at 3000, 6000 and 9000; the top itself gets none.
    const int step = m_top > 35000 ? 8000 : m_top > 25000 ? 6000 : m_top > 15000 ? 4000 : m_top > 10000 ? 3000 : 2000;
    m_pImage->SetThickness(1);
    for (int altitude = step; altitude < m_top; altitude += step) {
        const double y = (m_height - kBottomMargin) - altitude * m_vScale;
        m_pImage->DrawLine(kLeftMargin, static_cast<int>(y), m_width - kRightMargin, static_cast<int>(y), kGrey);
        const std::string label = std::to_string(altitude);
        const SImageSize size = m_pImage->GetTextExtent(label, 10, false);
        // The label ends 2 pixels left of the axis and is centred on its line.
        m_pImage->DrawText(label, {kLeftMargin - size.cx - 2, static_cast<int>(y) - size.cy / 2}, 0, 10, false, -1);
    }
}

void CProfileImage::DrawTerrain()
{
    const int width = m_width - kLeftMargin - kRightMargin;
    const int height = m_height - kTopMargin - kBottomMargin;
    std::vector<SImagePoint> outline;
    for (int i = 0; i < m_samples.GetSize(); ++i) {
        const CTerrainObject& sample = *m_samples.SampleAt(i);
        // These rows belong to the ground picture, which is later pasted kTopMargin lower. The 31
        // is both margins plus one, so 0 ft falls on the last row: with a height of 330 that is
        // row 299 of 300.
        outline.push_back({static_cast<int>(sample.GetAlongNm() * m_hScale),
                           m_height - 31 - static_cast<int>(sample.GetElevation() * m_vScale)});
    }
    // The two bottom corners close the outline into an area. They must follow the samples, which
    // run from left to right.
    outline.push_back({width, height});
    outline.push_back({0, height});
    CGDImage ground(width, height);
    ground.FillAll(kWhite);
    // White means "no ground" throughout this method: it is the transparent colour, the colour the
    // rows below leave alone and the one the hatching skips.
    ground.SetTransparentColor(kWhite);
    // The grey only marks the shape; the height bands then replace it row by row.
    ground.DrawFilledPolygon(outline.data(), static_cast<int>(outline.size()), 0xC0C0C0);
    static constexpr struct {
        int feet;
        int color;
    } kBands[] = {
        {-1000, 0xD4E8B5}, {300, 0xD4F2B5},  {900, 0x899563},  {1800, 0x747A43},
        {2400, 0xA7A052},  {3600, 0xD2C15F}, {4500, 0xE3CE63}, {5400, 0xC6A34D},
        {6300, 0xAE823D},  {7200, 0x98652E}, {8100, 0x7D431C}, {9000, 0x5C1C09},
    };
    CColorList ramp;
    for (const auto& band : kBands)
        ramp.AddColor(band.feet, band.color);
    ramp.SetDefaultColor(0x5C1C09);
    for (int r = 0; r < height; ++r) {
        const int row = height - r;
        // At r = 0 the row equals the height and lies just outside the picture, so it is skipped.
        if (row >= 0 && row < height)
            ground.SetRowExceptColor(row, ramp.ColorForValue(static_cast<int>(r / m_vScale)), kWhite);
    }
    ramp.DeleteAll();
    // Drawn after the bands, which would otherwise recolour the outline as they do any pixel that
    // isn't white.
    ground.DrawPolygon(outline.data(), static_cast<int>(outline.size()), 0x404040);
    ground.BlendWithColor(70, kWhite);
    // Hatched after the blending, so that the ink keeps its full darkness. White blended with
    // white stays white, so the pixels without ground can still be told apart.
    m_groundModelled = HatchModelledGround(ground);
    m_pImage->MergeImage(ground, 100, kLeftMargin, kTopMargin);
}

bool CProfileImage::HatchModelledGround(CGDImage& ground) const
{
    bool hatched = false;
    for (int i = 0; i < m_samples.GetSize(); ++i) {
        const CTerrainObject& sample = *m_samples.SampleAt(i);
        if (!m_survey.IsModelled(sample.GetPosition().GetLatitude(), sample.GetPosition().GetLongitude()))
            continue;
        // A sample stands for the ground up to the next one.
        const int from = static_cast<int>(sample.GetAlongNm() * m_hScale);
        // The last sample has no successor and stands for the ground up to the right edge.
        const int to = i + 1 < m_samples.GetSize() ? static_cast<int>(m_samples.SampleAt(i + 1)->GetAlongNm() * m_hScale)
                                                   : ground.GetWidth();
        constexpr int spacing = CTerrainSurvey::kHatchSpacingPx;
        // The starting row makes x + y a multiple of the spacing, so the dots of neighbouring
        // columns join into diagonals. With a spacing of 8, for example, column 3 gets rows 5, 13,
        // 21 and so on. The clamp to 0 keeps the remainder from going negative.
        for (int x = std::max(from, 0); x < std::min(to, ground.GetWidth()); ++x)
            for (int y = (spacing - x % spacing) % spacing; y < ground.GetHeight(); y += spacing)
                if (ground.GetPixel(x, y) != kWhite) {
                    ground.SetPixel(x, y, kHatchInk);
                    // Set only when a pixel was really inked, so the legend doesn't appear for
                    // modelled ground that can't be seen.
                    hatched = true;
                }
    }
    return hatched;
}

void CProfileImage::DrawWaypointLabels()
{
    const std::vector<CWaypoint*> points = m_pRoute->GetWaypoints();
    double along = 0;
    int x = 0;
    int drawn = 0;
    m_pImage->SetThickness(1);
    for (size_t i = 0; i < points.size(); ++i) {
        const CWaypoint& point = *points[i];
        if (point.IsRoutePoint() && !IsPresentPosition(point)) {
            const SImageSize size = m_pImage->GetTextExtent(point.GetIdent(), 8, false);
            const int x0 = kLeftMargin + x;
            // Centred on the line, unless the ident might run past the right edge: then it ends at
            // the line.
            const int left = x0 + size.cx >= m_width ? x0 - size.cx : x0 - size.cx / 2;
            // Idents alternate between two rows so that close neighbours don't overlap. Only
            // idents drawn are counted, so a skipped point doesn't upset the alternation.
            const int top = (drawn % 2 == 0 ? m_height - 18 : m_height - 7) - size.cy / 2;
            ++drawn;
            m_pImage->DrawText(point.GetIdent(), {left, top}, 0, 8, false, kWhite);
            m_pImage->DrawLine(x0, m_height - kBottomMargin, x0, kTopMargin, kGrey);
        }
        if (i + 1 < points.size()) {
            // Points without a label add their distance too; otherwise the labels after them would
            // slide to the left. The sum stays fractional and is cut to a pixel only for drawing.
            along += GreatCircleDistanceNm(point.GetPosition(), points[i + 1]->GetPosition());
            x = static_cast<int>(along * m_hScale);
        }
    }
}

void CProfileImage::DrawRouteAltitudes()
{
    m_pImage->SetThickness(3);
    // Carried on from leg to leg, so that each leg starts where the last one ended.
    double xa = kLeftMargin;
    for (int l = 0; l < m_pRoute->GetSize(); ++l) {
        const auto* leg = static_cast<const CRouteList*>(m_pRoute->GetAt(l));
        if (leg->GetSize() == 0)
            continue;
        const CWaypoint* previous = leg->GetPointAt(0);
        // Each leg starts from the elevation of its first point, and from then on the points'
        // actual altitudes are joined by straight lines.
        double ya = previous->GetElevation();
        for (int p = 1; p < leg->GetSize(); ++p) {
            const CWaypoint* point = leg->GetPointAt(p);
            const double xb = xa + GreatCircleDistanceNm(previous->GetPosition(), point->GetPosition()) * m_hScale;
            const double yb = point->GetActualAltitude();
            // The 26 is the bottom margin plus one, which puts 0 ft on the same row as the ground
            // of DrawTerrain.
            m_pImage->DrawLine(static_cast<int>(xa), m_height - 26 - static_cast<int>(ya * m_vScale),
                               static_cast<int>(xb), m_height - 26 - static_cast<int>(yb * m_vScale), 0);
            xa = xb;
            ya = yb;
            previous = point;
        }
    }
    // The thickness stays with the picture, so it is set back for the layers that follow.
    m_pImage->SetThickness(1);
}

bool CProfileImage::DrawBelowMea(int mea, int fromX, int toX)
{
    const int y = m_height - static_cast<int>(mea * m_vScale) - kBottomMargin;
    char warning[64];
    std::snprintf(warning, sizeof warning, "BELOW MEA %d", mea);
    const SImageSize size = m_pImage->GetTextExtent(warning, kLegendSize, true);
    // The text must be narrower than the piece. False tells DrawMEAs to try again on the next
    // piece of the same segment.
    if (size.cx >= toX - fromX)
        return false;
    m_pImage->DrawText(warning, {fromX + kLeftMargin + 2, y - size.cy - 3}, kMeaRed, kLegendSize, true, -1);
    return true;
}

void CProfileImage::DrawMeaSegment(const std::string& label, int mea, int fromX, int toX)
{
    const int y = m_height - static_cast<int>(mea * m_vScale) - kBottomMargin;
    char text[96];
    std::snprintf(text, sizeof text, "%s, MEA %d", label.c_str(), mea);
    // The size before Add is the index the new tip gets, and that number is what the hit picture
    // is painted with.
    const int tip = m_pTips->GetSize();
    m_pTips->Add(new CTipElement(text, 0, 0, 0, 0, ""));
    m_pImage->SetThickness(3);
    m_pImage->DrawLine(fromX + kLeftMargin, y, toX + kLeftMargin, y, kMeaRed);
    m_pImage->SetThickness(1);
    // As thick as the visible line, so that the tip answers on all of it.
    m_pHitImage->SetThickness(3);
    m_pHitImage->DrawLine(fromX + kLeftMargin, y, toX + kLeftMargin, y, tip);
    m_pHitImage->SetThickness(1);
}

void CProfileImage::DrawMEAs()
{
    // The climb and descent points split a segment: each piece gets its own tip.
    const std::vector<CWaypoint*> points = PathPoints(*m_pRoute);
    std::string label;
    // The variables mea, label, plannedFt and start describe the stretch behind the point being
    // visited. Each turn first draws the piece that ends at the point, then loads the values for
    // the next.
    int mea = 0;
    int start = 0;
    bool warned = false;
    double plannedFt = 0;
    double along = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const CWaypoint& point = *points[i];
        // Measured along the path the labels and altitudes follow, through
        // the present position: off the route the shortcut past it would
        // put every later MEA over the wrong stretch.
        if (i > 0)
            along += GreatCircleDistanceNm(points[i - 1]->GetPosition(), point.GetPosition());
        // The segment being flown runs on past the aircraft.
        if (IsPresentPosition(point))
            continue;
        const int x = static_cast<int>(along * m_hScale);
        if (mea > 0)
            DrawMeaSegment(label, mea, start, x);
        // A line above the altitude line reads as any other MEA line: a
        // segment planned below its minimum en-route altitude says so in
        // words, once, on the first of its pieces with room for them.
        if (mea > plannedFt + 0.5 && !warned)
            warned = DrawBelowMea(mea, start, x);
        start = x;
        // A route point's MEA holds to the next route point, the first
        // point's too: a trip that starts on an airway flies it.
        if (point.IsRoutePoint()) {
            // A new segment may warn again. The climb and descent points don't come through here,
            // so pieces of one segment share a single warning.
            warned = false;
            mea = point.GetAirwayMEA();
            label = TrimmedIdent(point.GetIdent());
            // The segment is planned at the altitude of the route point it
            // leads to; a climb or descent point on it is no plan.
            plannedFt = 0;
            for (size_t next = i + 1; next < points.size(); ++next) {
                // The aircraft's position is passed over, as it is no point of the plan.
                if (points[next]->IsRoutePoint() && !IsPresentPosition(*points[next])) {
                    plannedFt = points[next]->GetPlannedAltitude();
                    break;
                }
            }
        }
    }
}

void CProfileImage::DrawAircraft()
{
    if (!m_aircraftIcon.HasImage())
        return;
    const std::vector<CWaypoint*> points = m_pRoute->GetWaypoints();
    double x = kLeftMargin;
    for (size_t i = 1; i < points.size(); ++i) {
        const double step = GreatCircleDistanceNm(points[i - 1]->GetPosition(), points[i]->GetPosition()) * m_hScale;
        if (!IsPresentPosition(*points[i])) {
            // Segments before the aircraft just move x along; the first present position found is
            // drawn, and the method ends there.
            x += static_cast<int>(step);
            continue;
        }
        x += step;
        const double y = m_height - points[i]->GetElevation() * m_vScale - kBottomMargin;
        // Two thirds of the icon lie left of the position: an icon 30 wide starts 20 pixels before
        // it. In height it is centred on the altitude.
        m_pImage->PasteImage(m_aircraftIcon, static_cast<int>(x) - m_aircraftIcon.GetWidth() / 3 * 2,
                             static_cast<int>(y) - m_aircraftIcon.GetHeight() / 2, 0, 0);
        return;
    }
}
