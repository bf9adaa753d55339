#pragma once
// The one tip window of a map: hover tips over navigation items and the
// ruler's bearing and distance. A hidden child of the map until shown.

#include <QLabel>

#include <string>

class CMapTipWnd : public QLabel {
public:
    static constexpr int kControlId = 4002;

    explicit CMapTipWnd(QWidget* parent);

    // The text sizes the tip to width x height, or to the text when either
    // is 0; the tip moves to (x, y) only when both are non-zero.
    void SetTip(const std::string& text, int x, int y, int fixedWidth, int fixedHeight);
    // Moves the tip there, kept inside the parent, and shows it.
    void ShowAt(int x, int y);
    const std::string& GetTip() const { return m_text; }

private:
    std::string m_text;
};
