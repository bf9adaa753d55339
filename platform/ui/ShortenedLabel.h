#pragma once
// A one-line label in a column narrower than some of its texts (an airport's
// name beside its identifier): it shows as much of the text as its width
// holds, with an ellipsis where it is cut (at its end, or at its start where
// the text's end is what matters), and then gives the whole text as its tip.

#include <QLabel>

class CShortenedLabel : public QLabel {
public:
    explicit CShortenedLabel(const QString& text, QWidget* parent = nullptr, Qt::TextElideMode cut = Qt::ElideRight);

    void SetWholeText(const QString& text);
    const QString& GetWholeText() const { return m_whole; }

    // Any width will do: the text is shortened to it.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Shorten();

    QString m_whole;
    Qt::TextElideMode m_cut;
};
