#include "ShortenedLabel.h"

#include <QFontMetrics>

CShortenedLabel::CShortenedLabel(const QString& text, QWidget* parent) : QLabel(parent)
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
    setText(metrics.elidedText(m_whole, Qt::ElideRight, room));
    setToolTip(m_whole);
}
