#pragma once
// Pictures of the map on portrait report pages: the overview of a leg, strip
// maps that follow the leg from its first point to its last, and the same
// strips over a scanned chart series. Each picture is rendered off screen by
// a hidden map window over a copy of the user's map settings, framed, and
// placed as a JPEG.

#include "ChartPoint.h"
#include "CoreObject.h"

#include <memory>
#include <vector>

class CDisplayMapPrefs;
class CMapWnd;
class CPDF;
class CPilot;
class CRasterList;
class CRouteList;

class CPDFMap : public CCoreObject {
public:
    // The hidden window's size, and where its picture goes on the page.
    static constexpr int kWindowWidth = 1000;
    static constexpr int kWindowHeight = 1100;
    static constexpr int kImageX = 30;
    static constexpr int kImageY = 125;
    static constexpr double kImageScale = 0.55;
    // How far apart successive strip centres lie, in pixels.
    static constexpr int kStripStepPx = 800;
    // Chart series codes.
    enum { kSectional = 0, kWAC = 1, kLowEnroute = 2, kHighEnroute = 3, kTAC = 4 };

    // The user's map settings, read for each page series, never changed;
    // the installed scanned charts, which the chart pages show (may be null).
    CPDFMap(const CDisplayMapPrefs* mapSettings, const CRasterList* charts);
    ~CPDFMap() override;
    CPDFMap(const CPDFMap&) = delete;
    CPDFMap& operator=(const CPDFMap&) = delete;

    void AddOverviewMap(CPDF& pdf, const CPilot& pilot, const CRouteList& leg);
    // Nothing for a leg without points or a scale other than 500, 250, 100
    // and 50 miles.
    void AddStripMaps(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, int stripScale);
    // Nothing for a leg without points or an unknown series.
    void AddChartPages(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, int chartSeries);

    // The zoom level of a strip scale in miles; 0 for another scale.
    static int StripScaleLevel(int stripScale);
    // The level at which the overview shows the whole leg: the last of 2 to
    // 8 at which its box stays within the window, 1 when level 2 does not.
    static int OverviewLevel(const std::vector<CChartPoint>& points);
    // The middle of the leg's box, where the overview is centred.
    static CChartPoint OverviewCentre(const std::vector<CChartPoint>& points);
    // The centres of the strip pages of the points at a level, one per page.
    static std::vector<CChartPoint> StripCentres(const std::vector<CChartPoint>& points, int level);

    // Pages on which the map could not be drawn; each says so in its frame
    // in place of the picture.
    int GetMapsNotDrawn() const { return m_nMapsNotDrawn; }
    static constexpr const char* kMapNotDrawnText = "The map could not be drawn.";
    // Below the plain map of a chart page no chart of the series covers,
    // after "No <series>".
    static constexpr const char* kNoChartText = "covers this part of the route.";

private:
    void CreateMapWindow();
    void DestroyMapWindow();
    void AddMapImage(CPDF& pdf, int level, const CChartPoint& centre, int chartSeries);
    // The picture's frame, empty but for the words that say the map is missing.
    void AddMissingMap(CPDF& pdf);
    // One page per strip centre, with the title and, for a chart, its subtitle.
    void AddStripPages(CPDF& pdf, const CPilot& pilot, const CRouteList& leg, int level, const char* subtitle,
                       int chartSeries);

    const CDisplayMapPrefs* m_pMapSettings;
    const CRasterList* m_pCharts;
    std::unique_ptr<CDisplayMapPrefs> m_pWorkingSettings;
    std::unique_ptr<CMapWnd> m_pMapWnd;
    int m_nMapsNotDrawn = 0;
};
