#pragma once
// One scanned chart at one of its five zoom indexes (0 full size .. 4), with
// the trip drawn over it, in a scrollable window. The scroll positions are
// the chart pixel at the client's top-left. The chart is drawn from a raw
// picture of the view grown by 300 pixels on every side, which is kept
// while the view stays inside it; nothing is rebuilt while a drag or a
// scroll-bar move is in progress, but for a scale or chart chosen meanwhile.
//
// The window keeps a follow mode and a centre point: "Track GPS" and GPS
// fixes in follow mode move the centre point with the aircraft, and the view
// scrolls to keep the centre point in the middle.

#include "AppNotifyReceiver.h"
#include "ChartPoint.h"
#include "GDImage.h"
#include "PixelTypes.h"
#include "Types.h"

#include <QWidget>

#include <memory>

class CRasterChart;
class QMenu;
class QPushButton;
class QScrollBar;

class CDisplayChartWnd : public QWidget, public CAppNotifyReceiver {
    Q_OBJECT
public:
    static constexpr int kZoomLevels = 5;
    // The raw picture's margin around the view.
    static constexpr int kImageMarginPx = 300;
    enum {
        kCmdTrackGps = 6000,
        kCmdZoomIn = 7001,
        kCmdZoomOut = 7002,
        kCmdAddUserWaypoint = 7003,
    };
    // Notifications the window answers besides the common ones.
    enum {
        kNotifyCentre = 75,        // data: the position
        kNotifyZoom = 155,         // data: the map zoom level, as an integer
        kNotifyChart = 193,        // data: the chart
        kNotifyNudgeLeft = 566,    // 567 up, 568 right, 569 down
        kNotifyMenuOff = 661,
    };
    static constexpr int kNudgePx = 25;

    explicit CDisplayChartWnd(QWidget* parent = nullptr);
    ~CDisplayChartWnd() override;

    // Null changes nothing; else the view goes to the chart's top-left.
    void SetChart(CRasterChart* chart);
    CRasterChart* GetChart() const { return m_pChart; }
    // The kind's chart at the position, with the position in the middle;
    // without one the current chart shows the position.
    void ShowChartAt(const CChartPoint& position, int kind);
    // Keeps the chart position under the client centre.
    void SetZoomLevel(int zoom);
    int GetZoomLevel() const { return m_zoom; }

    int OnAppNotify(int code, void* data) override;

    int GetHorizontalPosition() const;
    int GetVerticalPosition() const;
    // A scroll-bar request (the window system's scroll codes).
    void OnScroll(Qt::Orientation bar, int code, int trackPosition);
    void OnLButtonDown(POINT point);
    void OnLButtonUp(POINT point);
    void OnMouseMove(POINT point);
    // The right-click menu at a client point; null when the menu is off or
    // no chart shows. The caller deletes it; each action's data is its command.
    QMenu* BuildContextMenu(POINT point);
    void OnCommand(int command);

    // Builds the raw picture when the view has left it (and no drag runs),
    // or when there is none of the chart and scale shown.
    void UpdateChartImage();
    const CGDImage* GetChartImage() const { return m_pChartImage.get(); }
    RECT GetImageRect() const { return m_imageRect; }
    int GetFollowMode() const { return m_followMode; }
    const CChartPoint& GetCenterPoint() const { return m_center; }
    QPushButton* GetTrackButton() const { return m_pTrackButton; }
    bool IsScrolling() const { return m_scrolling != 0; }

protected:
    // A modal window opened or the window hidden: a held button's release
    // goes elsewhere, and the drag ends (EndLostDrag).
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Hidden with its tab or window (not minimised), the window gives up
    // its pictures; the first paint once shown again cuts the view anew.
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The place a full-size chart pixel at the current zoom shows, in the
    // pilot's longitudes even on a chart across the date line.
    CChartPoint PlaceAt(SImagePoint pixel) const;
    void SetScrollRanges();
    void LayoutScrollBars();
    void SetPositions(int horizontal, int vertical);
    // The view scrolls so that the centre point is in the middle.
    void ScrollToCenterPoint();
    void OnGpsFix();
    void OnTrackGps();
    void Nudge(int dx, int dy);
    // The hand's pan ends where it got to.
    void EndPan();
    // A drag whose release went elsewhere (also seen when the mouse next
    // moves with no button held): a held scroll bar (its thumb, an arrow
    // or a page area) is let go and the pan ends, each where it got to, as
    // their releases would.
    void EndLostDrag();
    void ChangeZoom(int zoom);
    void DrawTrip(CGDImage& picture) const;
    void UpdateCursor();
    int ClientWidth() const;
    int ClientHeight() const;

    CRasterChart* m_pChart = nullptr;
    std::unique_ptr<CGDImage> m_pChartImage;
    RECT m_imageRect{0, 0, 0, 0};
    std::unique_ptr<CGDImage> m_pBackBuffer;
    int m_zoom = 0;
    POINT m_rightClickPixel{0, 0};
    int m_buttonDown = 0;
    POINT m_lastMouse{0, 0};
    CChartPoint m_center{45.0, -122.0};
    int m_followMode = 2;
    int m_menuDisabled = 0;
    int m_scrolling = 0;
    QPushButton* m_pTrackButton = nullptr;
    QScrollBar* m_pHorzBar = nullptr;
    QScrollBar* m_pVertBar = nullptr;
};
