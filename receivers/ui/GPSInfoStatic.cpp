#include "GPSInfoStatic.h"

#include "SatelliteDrawing.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QPainter>

#include <algorithm>

namespace {

// The text's offset from the readout's top and left edges.
constexpr int kTextMargin = 2;
// The height of a readout of one line, as laid out in the pages.
constexpr int kLineReadoutHeight = 22;
constexpr int kPageMargin = 2;
constexpr int kBoxMargin = 4;

} // namespace

CGPSInfoStatic::CGPSInfoStatic(const QString& text, QWidget* parent) : QWidget(parent), m_text(text)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void CGPSInfoStatic::NarrowPageMargins(QLayout& page)
{
    page.setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
}

void CGPSInfoStatic::NarrowBoxMargins(QGridLayout& box)
{
    box.setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
    box.setHorizontalSpacing(kBoxMargin);
}

void CGPSInfoStatic::SetText(const QString& text)
{
    const bool grows = TextWidth(text) > TextWidth(m_text);
    const bool wasWrapped = TextWidth(m_text) > width();
    m_text = text;
    // A longer text may need another line, and one gone shorter frees it.
    if (grows || wasWrapped)
        updateGeometry();
    update();
}

void CGPSInfoStatic::SetWidestText(const QString& text)
{
    m_widest = text;
    updateGeometry();
}

int CGPSInfoStatic::TextWidth(const QString& text) const
{
    return QFontMetrics(SatelliteFont()).horizontalAdvance(text) + 2 * kTextMargin;
}

QSize CGPSInfoStatic::minimumSizeHint() const
{
    return {m_widest.isEmpty() ? 0 : TextWidth(m_widest), kLineReadoutHeight};
}

QSize CGPSInfoStatic::sizeHint() const
{
    return {std::max(TextWidth(m_widest), TextWidth(m_text)), kLineReadoutHeight};
}

int CGPSInfoStatic::heightForWidth(int width) const
{
    if (TextWidth(m_text) <= width)
        return kLineReadoutHeight;
    const QRect lines = QFontMetrics(SatelliteFont())
                            .boundingRect(QRect(0, 0, std::max(1, width - 2 * kTextMargin), 10000),
                                          Qt::AlignLeft | Qt::TextWordWrap, m_text);
    return std::max(kLineReadoutHeight, lines.height() + 2 * kTextMargin);
}

void CGPSInfoStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setFont(SatelliteFont());
    painter.setPen(Qt::black);
    const int textWidth = painter.fontMetrics().horizontalAdvance(m_text);
    if (textWidth < width()) {
        painter.drawText(QPoint(width() / 2 - textWidth / 2, kTextMargin + painter.fontMetrics().ascent()), m_text);
        return;
    }
    painter.drawText(rect().adjusted(kTextMargin, kTextMargin, -kTextMargin, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
}
