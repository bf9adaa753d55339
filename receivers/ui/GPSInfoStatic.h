#pragma once
// One readout of the GPS pages: its text at 12 points on white, centred, or
// from the left edge when it is wider than the readout. A text wider than
// the readout goes on as many lines as it needs, broken at its blanks (a
// long facility name), so no readout shows a text cut.

#include <QString>
#include <QWidget>

class QGridLayout;
class QLayout;

class CGPSInfoStatic : public QWidget {
public:
    explicit CGPSInfoStatic(const QString& text, QWidget* parent = nullptr);

    // The margins of a page of readouts and of its group boxes: the pane
    // that holds them is narrow (155 pixels as it first opens), and the
    // margins give their room to the readouts.
    static void NarrowPageMargins(QLayout& page);
    static void NarrowBoxMargins(QGridLayout& box);

    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }
    // The widest text the readout is to show on one line ("W 888° 88'"): it
    // is never laid out narrower than that.
    void SetWidestText(const QString& text);
    // The width the text takes on one line, the margins included.
    int TextWidth(const QString& text) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_widest;
};
