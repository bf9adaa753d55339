#pragma once
// The traffic display of the in-flight traffic page: the targets of the
// portable traffic receiver within 8 nm of the aircraft, drawn for the
// current course on a square picture in the middle of the window, with the
// heading above it, or "No GPS". The picture blinks twice a second.

#include <QBasicTimer>
#include <QWidget>

#include <memory>

class CRotatedCoordSystem;
class CTrafficImg;

class CTrafficViewWnd : public QWidget {
public:
    static constexpr int kBlinkMs = 500;
    // From the aircraft to each edge of the picture.
    static constexpr double kRangeNm = 8.0;

    explicit CTrafficViewWnd(QWidget* parent);
    ~CTrafficViewWnd() override;

    void OnAppNotify(int code, void* data);

    // Null before the window has a size.
    const CTrafficImg* GetPicture() const { return m_pPicture.get(); }
    int GetBlinkPhase() const { return m_blinkPhase; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The 16 x 16 nm square around the aircraft over the largest square
    // the client area holds.
    void BuildPicture();

    std::unique_ptr<CRotatedCoordSystem> m_pCoords;
    std::unique_ptr<CTrafficImg> m_pPicture;
    QBasicTimer m_blinkTimer;
    int m_blinkPhase = 0;
};
