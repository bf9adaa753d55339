#pragma once
// The base of every map window: the view state (zoom level and centre, kept
// in a display-settings object), the picture a builder makes on a build
// thread, the window's compositor that draws it, two scroll bars over the
// world scroll box, a mouse mode, a blinking marker and GPS tracking.
//
// Scroll positions are world pixels of the zoom level: the window centre's
// pixel less half the client size. An image pixel is a window point plus
// the scroll origin the compositor returned with the last frame.
//
// One build runs at a time. Its done message reaches the window through the
// application's main thread. A build of a level the window has zoomed away
// from meanwhile is thrown away and the window builds anew. One the view has
// moved past (panned, or following the aircraft) is shown all the same,
// offset to the view as a drag shows it, while the next paint builds from
// the view's new place: the newest picture always shows, and the map catches
// up however slow its builds. A build that ends while the GL context is
// dropped is thrown away too.

#include "AppNotifyReceiver.h"
#include "BuildImageThread.h"
#include "ChartPoint.h"
#include "ChartRect.h"
#include "GDImage.h"
#include "PackedImage.h"
#include "PixelTypes.h"
#include "Types.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CBuildImageBase;
class CCoordSystem;
class CDisplayMapPrefs;
class CEntireRouteList;
class CFinalDraw;
class CWindowTimers;
class QPainter;
class QPushButton;
class QScrollBar;

class CMapBaseWnd : public QWidget, public CAppNotifyReceiver {
    Q_OBJECT
public:
    // Mouse modes.
    static constexpr int kModeSelect = '?';
    static constexpr int kModeRoute = '@';
    static constexpr int kModeRuler = 'A';
    static constexpr int kModeZoomIn = 'B';
    static constexpr int kModeZoomOut = 'C';
    // Tracking modes.
    static constexpr int kTrackOff = 0;
    static constexpr int kTrackKeepInView = 1;
    static constexpr int kTrackFollow = 2;
    static constexpr UINT kBlinkTimer = 1003;
    static constexpr int kScrollBarId = 2004;
    static constexpr int kScrollBarPx = 16;

    explicit CMapBaseWnd(QWidget* parent = nullptr);
    ~CMapBaseWnd() override;

    // The settings stay the caller's and must outlive the window; the
    // window's own first settings are deleted now. The window then takes
    // its view from them (AdoptSettingsCentre).
    void SetDisplayPrefs(CDisplayMapPrefs* prefs);
    CDisplayMapPrefs* GetDisplayPrefs() const { return m_pSettings; }
    // Also becomes the mode of the next map window (profile Settings/MapMode).
    void SetMouseMode(int mode);
    // A mode of this window's alone (an in-flight page's map moves), which
    // the next map window does not take.
    void UseOwnMouseMode(int mode) { m_mouseMode = mode; }
    int GetMouseMode() const { return m_mouseMode; }
    // Non-quiet zoom changes then leave the level and the preferences alone.
    void DisableZoomSave() { m_zoomSaveDisabled = 1; }

    int GetZoomLevel() const;
    void ZoomIn();
    void ZoomOut();
    void SetZoomLevel(int level, bool storeCenter, bool quiet);

    // The centre without any redrawing.
    void SetCenterPoint(const CChartPoint& point);
    CChartPoint GetCenter() const { return m_center; }
    virtual void CenterOn(const CChartPoint& point);
    // Centres by scrolling the current picture; tracking goes on.
    virtual void ScrollToPoint(const CChartPoint& point);
    // The client area in degrees (the box round it on a turned map); all
    // zeros without a picture.
    CChartRect GetVisibleChartRect() const;
    // The place under a window point and the window point a place is drawn
    // at, through the turn of a track-up map; both need a shown picture.
    CChartPoint GroundPointAt(POINT windowPoint) const;
    POINT WindowPointOf(const CChartPoint& place) const;
    // The area of the picture a window of that client area shows: the
    // client, or on a turned map (track up), which the frame turns under the
    // window, the square that holds the client at every turn. A build
    // covers it, or the window's corners show no background.
    static RECT ShownArea(const RECT& client, bool turned);
    // The window's copy of the trip becomes a copy of the global one.
    void CopyRoute();
    CEntireRouteList* GetRouteCopy() const { return m_pRouteCopy.get(); }
    // The copy for the next frame: the receiver moves the trip's position and
    // active point on between route changes, and the bearing to the active
    // point is drawn from them.
    CEntireRouteList* RouteToDraw();

    void Locate(const CChartPoint& point);
    void StartBlink(const CChartPoint& point);
    void StopBlink();
    bool IsBlinkOn() const { return m_blinkOn != 0; }
    int GetBlinkKind() const { return m_blinkKind; }
    int GetBlinkPhase() const { return m_blinkPhase; }
    // Seconds since 1970 for the marker's 30 seconds; the system clock by default.
    void SetClock(std::function<long long()> clock) { m_clock = std::move(clock); }

    int GetTrackingMode() const { return m_trackingMode; }
    // The view moves with every GPS fix again, as after "Track GPS".
    void FollowAircraft();
    POINT GetScrollOrigin() const { return m_scrollOrigin; }
    int GetHorizontalPosition() const;
    int GetVerticalPosition() const;
    QScrollBar* GetHorizontalBar() const { return m_pHorzBar; }
    QScrollBar* GetVerticalBar() const { return m_pVertBar; }
    CBuildImageBase* GetShownBuilder() const { return m_pShownBuilder.get(); }
    bool IsBuildPending() const { return m_buildThread.IsPending(); }
    // Whether frames draw the build shown: one of the window's zoom level
    // whose tiles no build started since has let go. Otherwise the window
    // shows its last picture, and builds anew unless a build is running.
    bool IsShownBuildDrawn() const;
    bool IsGLDropped() const { return m_noGL != 0; }
    CFinalDraw* GetRenderer() const { return m_pRenderer.get(); }
    // The picture of the last frame painted; null before the first, and
    // while the window is hidden (it is packed then).
    const CGDImage* GetLastFrame() const { return m_pLastFrame.get(); }
    // What the packed last frame of a hidden window holds, in bytes.
    std::size_t GetPackedFrameBytes() const { return m_packedLastFrame.GetByteCount(); }

    // A scroll-bar request (the window system's scroll codes).
    void OnScroll(Qt::Orientation bar, int code, int trackPosition);
    void OnTimer(UINT id);
    // Releases the parts the window shares with a running build, waiting
    // for it first; the window is unusable afterwards.
    virtual void DestroyWindow();

    int OnAppNotify(int code, void* data) override;

    // The build-done message's handler: lParam names the window.
    static void OnBuildDoneMessage(LPARAM window);

protected:
    // The finished build takes the place of the shown picture.
    virtual void Rebuild();
    // Settings just handed over: the view centres on their centre, as the
    // user had left it, and stops following the aircraft.
    virtual void AdoptSettingsCentre();
    virtual void StoreCenter();
    virtual void UpdateScrollBars();
    virtual void InvalidateImage();

    // Starts the build; false when none could start (the builder is gone).
    bool StartBuildThread(std::unique_ptr<CBuildImageBase> builder);
    void ResetView();
    void SyncView();
    void StopTracking();
    // Saves the preferences with the current level unless zoom saving is off.
    void SaveZoomLevel();
    void UpdateCenterFromScroll();
    void UpdateCursor();
    void CreateGLContext();
    void DropGLContext();
    void SetScrollRanges();
    void StartMarker(int kind, const CChartPoint& point);

    // The world pixel of the client centre from the scroll positions.
    POINT CentrePixelFromScroll() const;
    void SetScrollPositions(POINT centrePixel);
    RECT ClientRect() const;
    // Every window point that becomes a place on the ground goes through
    // these: a track-up frame is drawn turned about the window's middle, so
    // the point is first turned back into the picture's orientation (the
    // point itself on a north-up map), then moved by the scroll origin.
    POINT UnrotatedPoint(POINT windowPoint) const;
    POINT PicturePixelAt(POINT windowPoint) const;
    // The picture pixel whose colour the frame shows in the window pixel:
    // on a turned map the pixel's middle is turned back, about the point
    // the frame turns on. A picture read pixel for pixel against what is
    // drawn (an index of drawn markers) is read through this.
    POINT PicturePixelShownAt(POINT windowPoint) const;
    // Where the aircraft's place is to be in the window to stay in view (a
    // third of the window on from an edge it came near): the new centre.
    std::optional<CChartPoint> CentreKeepingInView(const CChartPoint& aircraft) const;
    // Through the shown picture's projection, else the zoom level's, in the
    // turn of longitudes the scroll box spans.
    POINT ProjectCentre(const CChartPoint& point) const;
    // Both bars over the world scroll box in the projection's pixels, at
    // the centre.
    void SetScrollBars(const CCoordSystem& projection);
    static void Notify(int code, void* data = nullptr);

    // A modal window opened or the map hidden: a held button's release
    // goes elsewhere. A held scroll bar (its thumb, an arrow or a page area)
    // is let go, and the map ends its own drag (EndLostDrag).
    bool event(QEvent* event) override;
    // A drag whose release went elsewhere (a map that tracks the mouse also
    // calls it when the mouse is next seen moving with no button held).
    virtual void EndLostDrag() {}
    // The held left button is let go (released, or its release lost):
    // false when none was held.
    bool LetButtonGo();
    // A pan ends: the view stays where it took it, and the paint that
    // follows is drawn whole.
    void EndPan();
    void resizeEvent(QResizeEvent* event) override;
    // A map hidden with its window or tab (the main window while the
    // cockpit flies, another tab chosen, a cockpit page left) frees its
    // build and its whole GL context (the tiles' textures and pictures, the
    // map layers), and keeps its last frame packed; shown again, it shows
    // that frame at once and makes the rest anew from the same view (the
    // terrain warning map shows its unknown ground) until its first build
    // is done. A build still running is not waited for: its message throws
    // it away and drops the rest.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The build thrown away, the last frame packed, the whole GL context
    // dropped, and the freed memory given back.
    void DropWhileHidden();
    // Composes the shown picture's frame when it is of the current level,
    // then paints the latest frame (black before the first; the terrain
    // warning map's ground unknown, said to be loading, until a build of
    // its kind is shown).
    void DrawShownFrame();
    void DrawTawsLoading(QPainter& painter);

    std::unique_ptr<CBuildImageBase> m_pShownBuilder;
    std::shared_ptr<CGDImage> m_pLastFrame;
    // The last frame while the window is hidden, and the view it shows.
    // Shown again, it is drawn only over that same view, and never when
    // something live is drawn on the map (the own aircraft and its track,
    // traffic, the terrain colours of its altitude, satellite weather): a
    // picture of where they were would pass for where they are.
    struct SPackedView {
        unsigned generation = 0;
        int width = 0;
        int height = 0;
        int zoomLevel = 0;
        int background = 0;
        double angleDeg = 0;
        CChartPoint centre;
        bool operator==(const SPackedView&) const = default;
    };
    SPackedView CurrentPackedView() const;
    bool ShowsLiveData() const;
    CPackedImage m_packedLastFrame;
    SPackedView m_packedView;
    CBuildImageThread m_buildThread;
    // The renderer's route, and the one the mouse edits while it drags.
    std::unique_ptr<CEntireRouteList> m_pRouteCopy;
    POINT m_scrollOrigin{0, 0};
    int m_buttonDown = 0;
    POINT m_panAnchor{0, 0};
    POINT m_panScrollAnchor{0, 0};
    POINT m_dragStart{0, 0};
    POINT m_dragEnd{0, 0};
    CDisplayMapPrefs* m_pSettings = nullptr;
    int m_ownsSettings = 1;
    int m_paintOnly = 0;
    int m_scrollDrag = 0;
    // The shown picture no longer matches the data or the settings; the
    // next paint rebuilds while it still shows.
    int m_imageStale = 0;
    // Counts the changes that make the picture stale; a build carries the
    // count it started with, so that one started before a change does not
    // pass for its picture.
    unsigned m_imageGeneration = 0;
    unsigned m_buildGeneration = 0;
    CChartPoint m_center;
    int m_noScrollBars = 0;
    int m_zoomSaveDisabled = 0;
    int m_trackingMode = kTrackFollow;
    // The view shows the whole trip and keeps doing so as the window
    // settles its size, until the user moves or zooms it.
    int m_keepRouteFitted = 0;
    // Made by the derived window that offers GPS tracking.
    QPushButton* m_pTrackButton = nullptr;
    int m_mouseMode = kModeSelect;
    int m_blinkOn = 0;
    int m_blinkKind = 0;
    long long m_blinkStart = 0;
    int m_blinkPhase = 0;
    CChartPoint m_blinkPoint;
    QScrollBar* m_pVertBar = nullptr;
    QScrollBar* m_pHorzBar = nullptr;
    std::unique_ptr<CFinalDraw> m_pRenderer;
    int m_noGL = 0;
    // The GL context went when the window was hidden; it comes back when
    // the window is shown.
    int m_droppedWhileHidden = 0;
    // Hidden during a build: the build's message drops the context then.
    int m_dropWhenBuilt = 0;
    std::unique_ptr<CWindowTimers> m_pTimers;
    std::function<long long()> m_clock;

private:
    void ConnectScrollBar(QScrollBar* bar, Qt::Orientation orientation);
    bool m_destroyed = false;
};
