#include "ShortenedLabel.h"

#include <QFontMetrics>

CShortenedLabel::CShortenedLabel(const QString& text, QWidget* parent, Qt::TextElideMode cut)
    : QLabel(parent), m_cut(cut)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    SetWholeText(text);
}

void CShortenedLabel::SetWholeText(const QString& text)
{
    m_whole = text;
    Shorten();
}

QSize CShortenedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void CShortenedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Shorten();
}

void CShortenedLabel::Shorten()
{
    const int room = contentsRect().width() - 2 * margin();
    const QFontMetrics metrics(font());
    if (metrics.horizontalAdvance(m_whole) <= room) {
        setText(m_whole);
        setToolTip({});
        return;
    }
    setText(metrics.elidedText(m_whole, m_cut, room));
    setToolTip(m_whole);
}
