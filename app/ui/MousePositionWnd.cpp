#include "MousePositionWnd.h"

#include "QtText.h"
#include "Token.h"

#include <QPainter>

namespace {

const QColor kBackground(212, 208, 200);
constexpr int kTopLineY = 5;
constexpr int kBottomLineY = 25;
constexpr int kFontPoints = 12;

std::string Trimmed(const std::string& text)
{
    const char* const space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace

void CMousePositionWnd::SetPositionText(const std::string& text)
{
    const CTokenList parts(text, ',');
    if (parts.GetSize() != 2)
        return;
    m_strTop = Trimmed(parts.GetToken(0));
    m_strBottom = Trimmed(parts.GetToken(1));
    update();
}

void CMousePositionWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(kFontPoints);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    for (const auto& [line, top] : {std::pair{&m_strTop, kTopLineY}, std::pair{&m_strBottom, kBottomLineY}}) {
        const QString text = ToQString(*line);
        const int x = (width() - metrics.horizontalAdvance(text)) / 2;
        painter.drawText(x, top + metrics.ascent(), text);
    }
}
