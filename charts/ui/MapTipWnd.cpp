#include "MapTipWnd.h"

#include "QtText.h"

#include <algorithm>

CMapTipWnd::CMapTipWnd(QWidget* parent) : QLabel(parent)
{
    setObjectName("ToolTipWnd");
    setGeometry(0, 0, 100, 100);
    setAutoFillBackground(true);
    setStyleSheet("background-color: #ffffe1; color: black; border: 1px solid black;");
    QFont tipFont("Arial");
    tipFont.setPixelSize(16);
    setFont(tipFont);
    SetTip("This is a tip window", 0, 0, 0, 0);
    hide();
}

void CMapTipWnd::SetTip(const std::string& text, int x, int y, int fixedWidth, int fixedHeight)
{
    m_text = text;
    setText(ToQString(text));
    if (fixedWidth > 0 && fixedHeight > 0) {
        resize(fixedWidth, fixedHeight);
    } else {
        const QSize measured = fontMetrics().size(0, text.empty() ? QString(" ") : ToQString(text));
        resize(measured.width() + 4 + 2, measured.height() + 2 + 2);
    }
    if (x != 0 && y != 0)
        move(x, y);
}

void CMapTipWnd::ShowAt(int x, int y)
{
    if (QWidget* owner = parentWidget()) {
        x = std::max(0, std::min(x, owner->width() - width()));
        y = std::max(0, std::min(y, owner->height() - height()));
    }
    move(x, y);
    show();
    raise();
}
