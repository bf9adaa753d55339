#pragma once
// A map window of the chart windows: the background map of its display
// settings with one layer of its own (plate markers, chart coverage) added
// to every build, panned by dragging and acting on taps. It shows no scroll
// bars and keeps its centre out of the display settings when panned.
//
// A build covers the client (on a track-up map the square that holds it at
// every turn) grown by 10 pixels left and right and 200 at the top and
// bottom; while a drag moves the view the shown picture is only moved, and
// the next build waits for the release.

#include "MapBaseWnd.h"

class CBaseLayer;
class QMouseEvent;

class CChartLayerMapWnd : public CMapBaseWnd {
    Q_OBJECT
public:
    static constexpr int kMarginXPx = 10;
    static constexpr int kMarginYPx = 200;

    explicit CChartLayerMapWnd(QWidget* parent = nullptr);
    ~CChartLayerMapWnd() override;

    // Starts a build when the picture is missing, stale, of another level or
    // no longer covers the window (not during a drag).
    void EnsureImage();

    void OnLButtonDown(POINT point);
    void OnMouseMove(POINT point);
    void OnLButtonUp(POINT point);

protected:
    // The window's layer for the builder about to start; null adds none. The
    // builder takes it over.
    virtual CBaseLayer* MakeLayer(const CBuildImageBase& builder) = 0;
    // Whether a release (press point less release point) is a tap.
    virtual bool IsTap(int dx, int dy) const = 0;
    // A tap at a window point.
    virtual void OnTap(POINT windowPoint) = 0;

    void StoreCenter() override {}
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // A pan whose release went elsewhere ends where it got to, without the
    // release's tap.
    void EndLostDrag() override;

private:
    void StartBuild();
    // The part of the picture the window shows, turned or not.
    RECT ShownClientArea() const;
};
