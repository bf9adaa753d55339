/*
 * Splits the reported position text at its comma into two lines and paints them centred, one above
 * the other, on the dialog background.
 */
#include "MousePositionWnd.h"

#include "QtText.h"
#include "RgbColours.h"
#include "Token.h"
#include "TrimBlanks.h"

#include <QPainter>

namespace {

constexpr int kTopLineY = 5;
constexpr int kBottomLineY = 25;
constexpr int kFontPoints = 12;

} // namespace

void CMousePositionWnd::SetPositionText(const std::string& text)
{
    const CTokenList parts(text, ',');
    if (parts.GetSize() != 2)
        return;
    m_strTop = TrimBlanks(parts.GetToken(0));
    m_strBottom = TrimBlanks(parts.GetToken(1));
    update();
}

void CMousePositionWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(kDialogFace));
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(kFontPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    for (const auto& [line, top] : {std::pair{&m_strTop, kTopLineY}, std::pair{&m_strBottom, kBottomLineY}}) {
        const QString text = ToQString(*line);
        // In a window 200 pixels wide, a text 120 wide starts at x 40. The ascent is added below
        // because drawText places the baseline, not the top.
        const int x = (width() - metrics.horizontalAdvance(text)) / 2;
        painter.drawText(x, top + metrics.ascent(), text);
    }
}
