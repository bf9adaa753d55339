#pragma once
// The one tip window of a map: hover tips over navigation items and the
// ruler's bearing and distance. A hidden child of the map until shown.

#include <QImage>
#include <QLabel>

#include <string>

class CMapTipWnd : public QLabel {
public:
    static constexpr int kControlId = 4002;

    explicit CMapTipWnd(QWidget* parent);

    // The largest a picture under the text is shown (an airport's diagram is
    // a whole page): made smaller to fit, never larger.
    static constexpr int kMaxPictureWidth = 300;
    static constexpr int kMaxPictureHeight = 400;

    // The text sizes the tip to width x height, or to the text when either
    // is 0; the tip moves to (x, y) only when both are non-zero. A picture
    // (an airport's diagram) shows under the text in a thin black frame,
    // and the tip grows to hold it.
    void SetTip(const std::string& text, int x, int y, int fixedWidth, int fixedHeight,
                const QImage& picture = QImage());
    // Moves the tip there, kept inside the parent, and shows it.
    void ShowAt(int x, int y);
    const std::string& GetTip() const { return m_text; }
    // The size the tip's picture is shown at; empty without one.
    QSize GetPictureSize() const { return m_pictureSize; }

private:
    std::string m_text;
    QSize m_pictureSize;
};
