#pragma once
// The label part of a number or choice row of the level pages: the setting's
// name in a box left of the eight level editors, which the row lays out from
// x = 140 in columns of 46 pixels.

#include <QWidget>

#include <vector>

class CPrefsLabelRow : public QWidget {
public:
    static constexpr int kLevelCount = 8;

    void SetRow(const QString& label, bool heading);

protected:
    explicit CPrefsLabelRow(QWidget* parent) : QWidget(parent) {}
    // Places the editors, one per level, in their columns.
    void PlaceEditors(const std::vector<QWidget*>& editors, int editorHeight);
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_label;
    bool m_heading = false;
};
