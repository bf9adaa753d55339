#pragma once
// One readout of the GPS pages: its text at 12 points on white, centred, or
// from the left edge when it is wider than the readout.

#include <QString>
#include <QWidget>

class CGPSInfoStatic : public QWidget {
public:
    explicit CGPSInfoStatic(const QString& text, QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
