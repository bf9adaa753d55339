#pragma once
// A window that shows one raster image at any zoom, turned by quarter turns
// and scrolled with its scroll bars, the keys, the wheel or by dragging; in
// the zoom modes a click zooms in or out one step. The image stays the
// caller's, who keeps it alive while it is shown.

#include <QImage>
#include <QWidget>

#include <functional>

class CGDImage;
class QScrollBar;

class CGDImageWnd : public QWidget {
public:
    // Zoom modes beside a percentage.
    static constexpr int kFitWhole = -1;
    static constexpr int kFitWidth = -2;
    static constexpr int kFitHeight = -3;
    // SetImage's zoom argument that keeps the mode in force.
    static constexpr int kKeepZoom = -1001;
    // Mouse modes.
    enum { kModePan = 1, kModeDrag = 2, kModeZoomIn = 5, kModeZoomOut = 6 };
    static constexpr int kLineStepPx = 25;
    static constexpr int kPageStepPx = 500;
    static constexpr int kWheelNotch = 120;

    // The image's size on screen, unturned, and the zoom that gives it.
    struct SLayout {
        int width = 0;
        int height = 0;
        int percent = 100;
    };
    // The displayed size of a width x height image in a client area for a
    // zoom mode (a percentage or one of the fits) and a rotation.
    static SLayout Fit(int width, int height, int clientWidth, int clientHeight, int mode, int rotation);
    // The zoom step after one step in or out of a mode, with its index
    // (0 to 6); index -1 when there is none.
    static int StepIndex(int mode, bool in);
    static int StepPercent(int index);

    explicit CGDImageWnd(QWidget* parent = nullptr);
    ~CGDImageWnd() override;

    // Shows the image from scroll position 0 with the mode in force; a zoom
    // other than kKeepZoom becomes the mode from the next layout on.
    void SetImage(const CGDImage* image, int zoom);
    void SetZoom(int mode);
    void FitWidth() { SetZoom(kFitWidth); }
    void FitHeight() { SetZoom(kFitHeight); }
    void SetRotation(int degrees);
    void SetMouseMode(int mode);
    void SetShowScrollBars(bool show);
    // One step along 25 .. 200 %; the new step's index, or -1 for none.
    int ZoomIn();
    int ZoomOut();
    // Called with the step index after a click zoomed the image.
    void SetZoomChangedHandler(std::function<void(int)> handler) { m_onZoomChanged = std::move(handler); }

    const CGDImage* GetImage() const { return m_pImage; }
    int GetZoomMode() const { return m_zoomMode; }
    int GetRotation() const { return m_rotation; }
    int GetMouseMode() const { return m_mouseMode; }
    const SLayout& GetLayout() const { return m_layout; }
    int GetHorzPosition() const;
    int GetVertPosition() const;
    // The area the image is drawn in: the window less its scroll bars.
    QSize GetClientSize() const;
    void ScrollTo(int x, int y);

protected:
    virtual void OnImageChanged() {}
    // The drawn image's size, turned as shown.
    QSize GetShownSize() const;
    // Paints the turned image at its scroll position; the painter is left
    // in image pixels times the zoom, unturned.
    void DrawImage(QPainter& painter);
    virtual void OnUserScroll() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void Step(int index);
    void UpdateScrollBars();
    void UpdateCursor();

    const CGDImage* m_pImage = nullptr;
    QImage m_picture;
    int m_zoomMode = 100;
    SLayout m_layout;
    int m_rotation = 0;
    int m_mouseMode = kModePan;
    bool m_buttonDown = false;
    bool m_showScrollBars = true;
    QPoint m_dragStart;
    QPoint m_dragScroll;
    QScrollBar* m_pHorzBar = nullptr;
    QScrollBar* m_pVertBar = nullptr;
    std::function<void(int)> m_onZoomChanged;
};
