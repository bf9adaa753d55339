#pragma once
// The vector (moving) map: the route over the navigation data, the terrain
// background and the weather and TFR overlays, following the aircraft in
// flight. It composes its builder's layers, paints the compositor's frames
// with the blinking marker, tracks the GPS, answers its notifications, has a
// right-click menu, a "Track GPS" button and a tip window, renders the view
// into one picture, and lets the mouse pan, edit the route, measure and zoom.

#include "GDImage.h"
#include "MapBaseWnd.h"
#include "WaypointInflightList.h"

#include <cstdint>


class CGDImage;
class CMapTipWnd;
class CNexradData;
class CRootInfoListBlock;
class CTipElement;
class CWaypoint;
class QMenu;

class CMapWnd : public CMapBaseWnd {
    Q_OBJECT
public:
    // A new picture covers the client enlarged by these on either side.
    static constexpr int kMarginXPx = 300;
    static constexpr int kMarginYPx = 400;
    // A turned (track-up) map's picture is already the square that holds
    // the window at every turn, two and a half times a wide window; its
    // margins are only the way the aircraft flies before the next build
    // (the vertical one 100 more, the slack of the rebuild test). At
    // 120 knots on the closest level (48 pixels a mile) that is a build
    // every 80 seconds rather than 3 minutes, for a full-page picture of
    // about a quarter fewer tiles.
    static constexpr int kTurnedMarginXPx = 128;
    static constexpr int kTurnedMarginYPx = 228;
    // With the aircraft placed below the middle, a turn swings the view's
    // centre around the aircraft: a turned picture's margins grow by that
    // distance, which holds the window through turns of up to a right angle.
    // Menu commands.
    enum {
        kCmdTrackGps = 6000,
        kCmdZoomIn = 40000,
        kCmdZoomOut = 40001,
        kCmdWaypointInfo = 40002,
        kCmdWebInfo = 40003,
        kCmdDirectory = 40004,
        kCmdAddUserWaypoint = 40005,
        kCmdTfr = 40006,
        kCmdMetar = 40007,
    };
    // Tip kinds of the hover items.
    static constexpr int kItemTfr = 101;

    explicit CMapWnd(QWidget* parent = nullptr);
    ~CMapWnd() override;

    // Starts a build when the picture is missing, stale or no longer covers
    // the window; synchronous builds on the calling thread at once.
    void EnsureImage(bool synchronous);
    void StartRebuild(const RECT& client, POINT& centrePixel, bool synchronous);
    // A builder over the window's compositor, without layers.
    std::unique_ptr<CBuildImageBase> NewBuilder();
    // Sets the builder's view to the area the window shows with its margins
    // around the centre; returns the centre pixel.
    POINT SetBuildView(CBuildImageBase& builder, const RECT& client, bool synchronous) const;
    // Readies, off this thread, what a build of the window's size needs.
    void WarmUpBuild();
    // The current view as one picture of the client size, drawn in four
    // quarter passes; the caller's. Null when the map cannot be drawn (no
    // picture built, or the renderer could not draw or read a frame back).
    CGDImage* RenderToImage();
    // The current view as a one-page PDF (Print Preview's chart page). A map
    // that cannot be drawn or a file that cannot be written is reported to
    // the user, and no page is written.
    void RenderToPdf(const std::string& path);
    // The level and centre that show the whole trip.
    void ZoomToRoute();
    // Follow mode: the aircraft at the centre, or below it on a track-up map
    // as the moving-map preferences place it.
    void CenterOnAircraft(const CChartPoint& position);
    // How far above the aircraft a track-up view of that height centres, in
    // pixels: 0 on a north-up map or with the aircraft in the middle.
    static int ViewAheadOfAircraftPx(int windowHeight);
    bool HasNexradImage() const { return m_pNexradImage != nullptr; }
    void SetInTile(bool inTile) { m_inTile = inTile ? 1 : 0; }

    // The right-click menu for a window point; null where the map offers
    // none. The caller deletes it. Each action's data is its command.
    QMenu* BuildContextMenu(POINT windowPoint);
    void OnMenuCommand(int command);

    void OnLButtonDown(POINT point);
    void OnLButtonUp(POINT point);
    void OnMouseMove(POINT point);

    int OnAppNotify(int code, void* data) override;

    CWaypointInflightList& GetWaypointList() { return m_waypointList; }
    CMapTipWnd* GetTipWindow() const { return m_pTipWnd; }
    QPushButton* GetTrackButton() const { return m_pTrackButton; }
    int GetHoverIndex() const { return m_hoverIndex; }
    CWaypoint* GetGrabbedPoint() const { return m_pGrabbed; }
    int GetGrabbedIndex() const { return m_grabbedIndex; }
    bool IsGrabbedInserted() const { return m_inserted != 0; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnGpsFix();
    void OnMovingMapMode();
    void OnTrackGps();
    void AnswerInfoList(CRootInfoListBlock* request);
    void ShowContextMenu(POINT windowPoint);
    bool IsImageBuilt() const;
    // The start-up benchmark's one line, when its environment asks for it.
    void ReportRouteFitted() const;
    // The hover item under a window point (turned and moved by the scroll
    // origin); its index in the builder's tip list, or -1.
    int ItemIndexAt(POINT windowPoint) const;
    CTipElement* ItemAt(int index) const;
    // The position of a picture pixel's middle.
    CChartPoint PixelCentrePoint(POINT pixel) const;
    // A frame of the window's size around the centre, drawn now and read
    // back; null when it could not be.
    const CGDImage* DrawSnapshot(const CChartPoint& centre, bool screenOverlays);
    void ScrollBy(int dx, int dy);
    void ShowHoverTip(POINT point);
    // What a hover tip was read from: the picture, where the window shows it
    // and its turn. Another view under the pointer is another place.
    struct SHoverView {
        std::uint64_t picture = 0;
        POINT origin{0, 0};
        double angleDeg = 0;
        bool operator==(const SHoverView& other) const
        {
            return picture == other.picture && origin.x == other.origin.x && origin.y == other.origin.y &&
                   angleDeg == other.angleDeg;
        }
    };
    SHoverView CurrentHoverView() const;
    // The hover tip goes and the next move reads the place anew; the
    // ruler's tip stays for its drag.
    void ForgetHoverTip();
    // The view changed under the tip: the tip of what a pointer at rest
    // over the map now has under it, or none.
    void ReadHoverTipAnew();
    // The METAR tip of the DUATS weather under a window point, when that
    // weather shows; true when it shows one.
    bool ShowWeatherTip(POINT point);
    // A select-mode click on a satellite-weather symbol goes to the parent
    // window with the symbol's item and kind.
    void SendWeatherClick(POINT press, POINT release);
    // Route mode press: the first route point within reach, else a new
    // point in the leg whose band the press touches.
    void GrabRoutePoint(POINT point);
    void InsertIntoLeg(POINT point);
    // A drag whose release went elsewhere (a modal dialog took the mouse,
    // the map was hidden), or whose view a command set anew: a pan ends
    // where it got to, without the release's click; a route box, a route
    // point moved and a ruler are dropped, as their release would act on
    // wherever the mouse happened to be.
    void EndLostDrag() override;
    // The ruler's line and tip go.
    void EndRuler();
    // A point drag ends without a drop: the button counts as up and no
    // point of the route copy is held.
    void EndPointDrag();
    // A click in route mode: the navigation point under it goes to the trip.
    void AddPointAt(POINT point);
    // A dragged box in route mode: the level and centre that show it.
    void ZoomToBox();

    POINT m_menuPoint{0, 0};
    CMapTipWnd* m_pTipWnd = nullptr;
    // A point of the route copy the mouse drags, and its trip-wide index.
    CWaypoint* m_pGrabbed = nullptr;
    int m_grabbedIndex = -1;
    // The dragged point was inserted into a leg at the press.
    int m_inserted = 0;
    int m_rulerVariationDeg = 0;
    int m_hoverIndex = -1;
    SHoverView m_hoverView;
    CNexradData* m_pNexradImage = nullptr;   // the menu command's, drawn by the compositor
    int m_inTile = 0;
    CWaypointInflightList m_waypointList;
    CChartRect m_infoRect{0, 0, 0, 0};
    // The last frame shown, painted again while no new one is drawn.
};
