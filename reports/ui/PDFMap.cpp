#include "PDFMap.h"

#include "BackgroundKinds.h"
#include "ChartRouteOverlay.h"
#include "CoordSystem.h"
#include "DisplayMapPrefs.h"
#include "GDImage.h"
#include "GreatCircle.h"
#include "MapGlobals.h"
#include "MapWnd.h"
#include "PDF.h"
#include "PDFFlightLog.h"
#include "RasterChart.h"
#include "RasterList.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFrameThickness = 5;
constexpr int kMapJpegQuality = 80;
constexpr int kNoChart = -1;
// The map's own background, relief under the vector map: what the printed
// map shows in place of a scanned chart background, which the renderer
// draws only where a chart is installed and black elsewhere, without the
// vector map over it.
constexpr int kVectorMapBackground = BackgroundKind::kTerrain;
constexpr int kFirstChartBackground = BackgroundKind::kFirstChart;
constexpr int kSatelliteBackground = BackgroundKind::kSatellite;

struct SChartSeries {
    const char* subtitle;
    int level;
};

// By series code.
constexpr SChartSeries kChartSeries[] = {
    {"Sectional Chart", 7}, {"WAC", 7}, {"Low Enroute Chart", 7}, {"High Enroute chart", 6}, {"TAC", 7},
};

std::vector<CChartPoint> LegPoints(const CRouteList& leg)
{
    std::vector<CChartPoint> points;
    for (int i = 0; i < leg.GetWaypointCount(); ++i)
        points.push_back(leg.GetWaypointAt(i)->GetPosition());
    return points;
}

CCoordSystem WorldAt(int level)
{
    CCoordSystem world;
    world.SetZoomLevel(level, false);
    return world;
}

void AddPageTitle(CPDF& pdf, const CPilot& pilot, const char* title)
{
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddFooter(CPDFFlightLog::GetReportPilotName(pilot));
    pdf.AddText(title, 20, 306, 765, CPDF::kAlignCenter);
}

// The points with each longitude within half a turn of the one before, so
// that a leg across the date line runs the short way round and its box and
// its strip stay in one piece.
std::vector<CChartPoint> Unwrapped(std::vector<CChartPoint> points)
{
    const double first = points.empty() ? 0 : points.front().GetLongitude();
    return UnwrappedLongitudes(std::move(points), first);
}

// A point of an unwrapped leg with its longitude back within -180 to 180.
CChartPoint OnTheGlobe(const CChartPoint& point)
{
    return CChartPoint(point.GetLatitude(), std::remainder(point.GetLongitude(), 360.0));
}

struct SBox {
    double north = -99999999;
    double south = 99999999;
    double east = -99999999;
    double west = 99999999;
};

SBox BoundingBox(const std::vector<CChartPoint>& points)
{
    SBox box;
    for (const CChartPoint& point : points) {
        box.north = std::max(box.north, point.GetLatitude());
        box.south = std::min(box.south, point.GetLatitude());
        box.east = std::max(box.east, point.GetLongitude());
        box.west = std::min(box.west, point.GetLongitude());
    }
    return box;
}

bool InView(const POINT& pixel, const POINT& centre)
{
    return std::abs(pixel.x - centre.x) <= CPDFMap::kWindowWidth / 2 &&
           std::abs(pixel.y - centre.y) <= CPDFMap::kWindowHeight / 2;
}

double PixelDistance(long dx, long dy)
{
    return std::hypot(static_cast<double>(dx), static_cast<double>(dy));
}

// The chart's zoom index whose pixels come closest in size to the map's at
// the level, so that the strip pages keep their overlap over the chart.
int ChartZoomNearLevel(const CRasterChart& chart, const CChartPoint& centre, int level)
{
    constexpr int kChartZoomIndexes = 5;
    constexpr double kProbeNm = 10;
    const CChartPoint north = GreatCircleDestination(centre, 0, kProbeNm);
    const CCoordSystem world = WorldAt(level);
    const POINT mapFrom = world.PointToPixel(centre);
    const POINT mapTo = world.PointToPixel(north);
    const double mapPx = PixelDistance(mapTo.x - mapFrom.x, mapTo.y - mapFrom.y);
    int best = 0;
    double bestGap = -1;
    for (int zoom = 0; zoom < kChartZoomIndexes; ++zoom) {
        const SImagePoint from = chart.PointToPixel(centre, zoom);
        const SImagePoint to = chart.PointToPixel(north, zoom);
        const double gap = std::abs(PixelDistance(to.x - from.x, to.y - from.y) - mapPx);
        if (bestGap < 0 || gap < bestGap) {
            best = zoom;
            bestGap = gap;
        }
    }
    return best;
}

// The scanned chart of the series around the centre with the trip over it;
// null where no chart of the series covers the centre.
std::unique_ptr<CGDImage> ChartPicture(const CRasterList* charts, int chartSeries, const CChartPoint& centre,
                                       int level)
{
    CRasterChart* chart = charts ? charts->FindChartAt(chartSeries, centre) : nullptr;
    if (!chart)
        return nullptr;
    const int zoom = ChartZoomNearLevel(*chart, centre, level);
    const SImagePoint middle = chart->PointToPixel(centre, zoom);
    const int left = middle.x - CPDFMap::kWindowWidth / 2;
    const int top = middle.y - CPDFMap::kWindowHeight / 2;
    std::unique_ptr<CGDImage> picture(
        chart->BuildRawImage(left, top, left + CPDFMap::kWindowWidth, top + CPDFMap::kWindowHeight, zoom));
    if (picture && MapGlobals().trip)
        DrawRouteOverlay(*picture, *MapGlobals().trip, [&](const CChartPoint& position) {
            const SImagePoint pixel = chart->PointToPixel(position, zoom);
            return SImagePoint{pixel.x - left, pixel.y - top};
        });
    return picture;
}

// The trip alone on white paper at the level's scale around the centre: a
// chart page where no chart of the series covers the centre and the map
// could not be drawn either.
std::unique_ptr<CGDImage> PlainRoutePicture(const CChartPoint& centre, int level)
{
    auto picture = std::make_unique<CGDImage>(CPDFMap::kWindowWidth, CPDFMap::kWindowHeight);
    picture->FillAll(0xFFFFFF);
    const CCoordSystem world = WorldAt(level);
    const POINT middle = world.PointToPixel(centre);
    // Each point on the side of the date line the page shows, so that a leg
    // across it runs the short way round rather than across the whole page.
    if (MapGlobals().trip)
        DrawRouteOverlay(*picture, *MapGlobals().trip, [&](const CChartPoint& position) {
            const POINT pixel = world.PointToPixel(WithinHalfATurnOf(position, centre.GetLongitude()));
            return SImagePoint{static_cast<int>(pixel.x - middle.x) + CPDFMap::kWindowWidth / 2,
                               static_cast<int>(pixel.y - middle.y) + CPDFMap::kWindowHeight / 2};
        });
    return picture;
}

} // namespace

CPDFMap::CPDFMap(const CDisplayMapPrefs* mapSettings, const CRasterList* charts)
    : m_pMapSettings(mapSettings), m_pCharts(charts)
{
}

CPDFMap::~CPDFMap() = default;

int CPDFMap::StripScaleLevel(int stripScale)
{
    switch (stripScale) {
    case 500: return 4;
    case 250: return 5;
    case 100: return 6;
    case 50: return 7;
    default: return 0;
    }
}

int CPDFMap::OverviewLevel(const std::vector<CChartPoint>& points)
{
    const SBox box = BoundingBox(Unwrapped(points));
    int chosen = 1;
    for (int level = 2; level <= 8; ++level) {
        const CCoordSystem world = WorldAt(level);
        const POINT northWest = world.PointToPixel(CChartPoint(box.north, box.west));
        const POINT southEast = world.PointToPixel(CChartPoint(box.south, box.east));
        if (southEast.x - northWest.x >= kWindowWidth || southEast.y - northWest.y >= kWindowHeight)
            break;
        chosen = level;
    }
    return chosen;
}

CChartPoint CPDFMap::OverviewCentre(const std::vector<CChartPoint>& points)
{
    const SBox box = BoundingBox(Unwrapped(points));
    return OnTheGlobe(CChartPoint((box.south + box.north) / 2, (box.west + box.east) / 2));
}

std::vector<CChartPoint> CPDFMap::StripCentres(const std::vector<CChartPoint>& legPoints, int level)
{
    const std::vector<CChartPoint> points = Unwrapped(legPoints);
    std::vector<CChartPoint> centres;
    if (points.empty())
        return centres;
    const CCoordSystem world = WorldAt(level);
    POINT centrePixel = world.PointToPixel(points.front());
    CChartPoint centre = points.front();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const POINT target = world.PointToPixel(points[i]);
        while (!InView(target, centrePixel)) {
            centres.push_back(OnTheGlobe(centre));
            double distanceNm = 0;
            const double course = GreatCircleCourse(centre, points[i], distanceNm) * M_PI / 180;
            const POINT before = centrePixel;
            centrePixel.x += static_cast<int>(std::sin(course) * kStripStepPx);
            centrePixel.y -= static_cast<int>(std::cos(course) * kStripStepPx);
            world.PixelToPoint(centrePixel, centre);
            // A point at a pole or across the date line may never come into
            // view; the strip stops rather than step in place for ever.
            if (before.x == centrePixel.x && before.y == centrePixel.y)
                break;
            if (centres.size() > 1000)
                return centres;
        }
    }
    centres.push_back(OnTheGlobe(centre));
    return centres;
}

void CPDFMap::AddOverviewMap(CPDF& pdf, const CPilot& pilot, const CRouteList& leg)
{
    const std::vector<CChartPoint> points = LegPoints(leg);
    if (points.empty())
        return;
    CreateMapWindow();
    AddPageTitle(pdf, pilot, "Overview Map");
    AddMapImage(pdf, OverviewLevel(points), OverviewCentre(points), kNoChart);
    DestroyMapWindow();
}

void CPDFMap::AddStripMaps(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, int stripScale)
{
    const int level = StripScaleLevel(stripScale);
    if (level > 0)
        AddStripPages(pdf, pilot, leg, level, nullptr, kNoChart);
}

void CPDFMap::AddChartPages(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, int chartSeries)
{
    if (chartSeries < 0 || chartSeries >= static_cast<int>(std::size(kChartSeries)))
        return;
    const SChartSeries& series = kChartSeries[chartSeries];
    AddStripPages(pdf, pilot, leg, series.level, series.subtitle, chartSeries);
}

void CPDFMap::AddStripPages(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, int level, const char* subtitle,
                            int chartSeries)
{
    const std::vector<CChartPoint> centres = StripCentres(LegPoints(leg), level);
    if (centres.empty())
        return;
    CreateMapWindow();
    for (const CChartPoint& centre : centres) {
        AddPageTitle(pdf, pilot, subtitle ? "Raster Map" : "Strip Map");
        if (subtitle)
            pdf.AddText(subtitle, 16, 306, 742, CPDF::kAlignCenter);
        AddMapImage(pdf, level, centre, chartSeries);
    }
    DestroyMapWindow();
}

void CPDFMap::CreateMapWindow()
{
    m_pWorkingSettings = std::make_unique<CDisplayMapPrefs>(nullptr);
    if (m_pMapSettings)
        m_pWorkingSettings->CopyFrom(*m_pMapSettings);
    const int background = m_pWorkingSettings->GetBackground();
    if (background >= kFirstChartBackground && background != kSatelliteBackground)
        m_pWorkingSettings->SetBackground(kVectorMapBackground);
    m_pMapWnd = std::make_unique<CMapWnd>();
    m_pMapWnd->setAttribute(Qt::WA_DontShowOnScreen);
    m_pMapWnd->setWindowTitle(QStringLiteral("ChartWnd"));
    m_pMapWnd->SetDisplayPrefs(m_pWorkingSettings.get());
    m_pMapWnd->resize(kWindowWidth, kWindowHeight);
    // Shown (never on screen), since the renderer draws only for a shown window.
    m_pMapWnd->show();
}

void CPDFMap::DestroyMapWindow()
{
    m_pMapWnd.reset();
    m_pWorkingSettings.reset();
}

void CPDFMap::AddMapImage(CPDF& pdf, int level, const CChartPoint& centre, int chartSeries)
{
    // A chart page takes its picture from the chart itself; where no chart
    // of the series covers the centre it shows the vector map, as the strip
    // maps do, and says so (the route alone on white where even that map
    // cannot be drawn).
    std::unique_ptr<CGDImage> picture = chartSeries >= 0 ? ChartPicture(m_pCharts, chartSeries, centre, level) : nullptr;
    const bool uncharted = chartSeries >= 0 && !picture;
    if (!picture) {
        m_pMapWnd->SetZoomLevel(level, false, true);
        m_pMapWnd->CenterOn(centre);
        picture.reset(m_pMapWnd->RenderToImage());
    }
    if (!picture && uncharted)
        picture = PlainRoutePicture(centre, level);
    if (!picture) {
        AddMissingMap(pdf);
        return;
    }
    const int right = picture->GetWidth() - 1;
    const int bottom = picture->GetHeight() - 1;
    picture->SetThickness(kFrameThickness);
    picture->DrawLine(0, 0, right, 0, 0x000000);
    picture->DrawLine(right, 0, right, bottom, 0x000000);
    picture->DrawLine(0, 0, 0, bottom, 0x000000);
    picture->DrawLine(0, bottom, right, bottom, 0x000000);
    pdf.AddImage(picture->EncodeJpeg(kMapJpegQuality), picture->GetWidth(), picture->GetHeight(), kImageX, kImageY,
                 kImageScale);
    if (uncharted)
        pdf.AddText(std::string("No ") + kChartSeries[chartSeries].subtitle + " " + kNoChartText, 14,
                    kImageX + static_cast<int>(kWindowWidth * kImageScale / 2), kImageY - 20, CPDF::kAlignCenter);
}

void CPDFMap::AddMissingMap(CPDF& pdf)
{
    ++m_nMapsNotDrawn;
    const double left = kImageX;
    const double bottom = kImageY;
    const double right = left + kWindowWidth * kImageScale;
    const double top = bottom + kWindowHeight * kImageScale;
    pdf.SetLineWidth(kFrameThickness * kImageScale);
    pdf.MoveTo(left, bottom);
    pdf.LineTo(right, bottom);
    pdf.LineTo(right, top);
    pdf.LineTo(left, top);
    pdf.LineTo(left, bottom);
    pdf.StrokePath(false);
    pdf.AddText(kMapNotDrawnText, 16, static_cast<int>((left + right) / 2), static_cast<int>((bottom + top) / 2),
                CPDF::kAlignCenter);
}
