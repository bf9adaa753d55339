#pragma once
// The base of the chart picture builders: a window-sized cut of a scanned
// chart around a centre, in the chart's own pixels at its zoom level, with
// the trip and the user waypoints drawn over it. The builder keeps a picture
// 200 pixels larger than the window on every side and cuts the wanted view
// from it, building again only when the view leaves it (and rebuilding is
// allowed).

#include "ChartPoint.h"
#include "GDImage.h"
#include "ImageGeometry.h"
#include "PixelTypes.h"

#include <memory>
#include <vector>

class CEntireRouteList;

class CBuildBasicImage {
public:
    static constexpr int kMarginPx = 200;
    static constexpr int kUncoveredGrey = 0xC0C0C0;

    CBuildBasicImage();
    virtual ~CBuildBasicImage();
    CBuildBasicImage(const CBuildBasicImage&) = delete;
    CBuildBasicImage& operator=(const CBuildBasicImage&) = delete;

    virtual void SetCenter(const CChartPoint&) {}
    virtual void SetChartType(int type) { m_chartType = type; }
    virtual void SetZoomLevel(int level) { m_zoomLevel = level; }
    virtual void Build() {}
    virtual void FreeImage() { m_pBuildImage.reset(); }
    // The output picture of the view around the centre, owned by the builder
    // until the next render or view change; null without a view. A null
    // route draws none.
    virtual CGDImage* RenderAt(const CChartPoint& centre, const CEntireRouteList* route, bool gpsOverlays,
                               bool rebuild);
    CGDImage* RenderAtPixel(SImagePoint pixel, const CEntireRouteList* route, bool gpsOverlays, bool rebuild);
    // Chart pixels at the zoom level; (0, 0) in the base.
    virtual SImagePoint PointToPixel(const CChartPoint&) const { return {0, 0}; }
    // Pixels of the output picture.
    virtual SImagePoint PointToViewPixel(const CChartPoint&) const { return {0, 0}; }
    virtual CChartPoint PixelToPoint(SImagePoint) const { return CChartPoint(0, 0); }

    // The window's rectangle: both pictures are made anew and built. A
    // rectangle without width or height is ignored.
    void SetViewRect(const RECT& rect);

    // Thickness 5; legs in great-circle chords, checkpoints and idents.
    void DrawRoute(const CEntireRouteList* route);
    // The "waypoint.png" symbol on each user waypoint.
    void DrawUserWaypoints();
    // The track flown; with an active receiver the marks toward the route's
    // active point and the aircraft; the scale bar.
    void DrawGpsOverlays(const CEntireRouteList* route);
    // The track list's fixes where the course turns by more than a degree,
    // with the second and the last, in blue.
    void DrawTrack();
    // The fixes the track's lines run to, from fix 0 on.
    static std::vector<int> TrackLineEnds(const std::vector<CChartPoint>& fixes);
    // The bearing line from the aircraft to a ring of 1 nm around the
    // route's active point, and its ident and course below the aircraft, as
    // the moving-map settings ask; nothing while the first point is active.
    void DrawNextWaypoint(const CEntireRouteList* route);
    // Whether a piece of the bearing line may cross a picture of this size:
    // not when both ends lie beyond the same edge.
    static bool IsBearingPieceDrawn(SImagePoint from, SImagePoint to, int width, int height);
    // The own-ship icon turned to the course over ground, crossed out in red
    // without a valid fix.
    void DrawAircraft();
    // The scale bar across the middle fifth of the picture's bottom.
    void DrawMapScale();

    int GetChartType() const { return m_chartType; }
    int GetZoomLevel() const { return m_zoomLevel; }
    const RECT& GetBuiltRect() const { return m_builtRect; }
    const RECT& GetViewRectInChart() const { return m_viewRect; }
    const CGDImage* GetBuildImage() const { return m_pBuildImage.get(); }

protected:
    // The length of 1 nm at the point, in pixels of the output picture.
    int OneMileRadius(const CChartPoint& waypoint, const CChartPoint& aircraft) const;
    int BuildWidth() const { return m_buildRect.right - m_buildRect.left; }
    int BuildHeight() const { return m_buildRect.bottom - m_buildRect.top; }
    bool HasOutputSize() const
    {
        return m_outputRect.right > m_outputRect.left && m_outputRect.bottom > m_outputRect.top;
    }

    std::unique_ptr<CGDImage> m_pBuildImage;
    std::unique_ptr<CGDImage> m_pOutputImage;
    int m_chartType = 0;
    int m_zoomLevel = 0;
    RECT m_builtRect{0, 0, 0, 0};
    RECT m_viewRect{0, 0, 0, 0};
    RECT m_outputRect{0, 0, 0, 0};
    RECT m_buildRect{0, 0, 0, 0};
    int m_viewSet = 0;
};
