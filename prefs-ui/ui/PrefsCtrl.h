#pragma once
// A flag row of the level pages: the setting's label, then one cell per zoom
// level with an "X" where the layer is drawn. A click on a cell's middle band
// switches that level; on its left box it sets every level from 1 up to it
// alike, on its right box every level from it up to the last.

#include <QWidget>

#include <array>

class CPrefsCtrl : public QWidget {
public:
    static constexpr int kLevelCount = 8;
    using Levels = std::array<int, kLevelCount>;

    explicit CPrefsCtrl(QWidget* parent = nullptr);

    // hasCells 0 makes a label-only heading row; highlightedLevel (1-based,
    // 0 none) has its middle band tinted.
    void SetRow(const QString& label, bool heading, int highlightedLevel, bool hasCells);
    void SetLevels(const Levels& levels);
    const Levels& GetLevels() const { return m_levels; }

    // The click at x within the row applied to the levels; false when it hit no cell.
    static bool ApplyClick(int x, Levels& levels);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_label;
    bool m_heading = false;
    int m_highlightedLevel = 0;
    bool m_hasCells = true;
    Levels m_levels{};
};
