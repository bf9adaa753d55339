/*
 * Fills and sizes a label that shows a map tip, as plain text or as text drawn above a picture.
 * SetTip settles the content and the size. ShowAt clamps the position by that size, so it belongs
 * after SetTip.
 */
#include "MapTipWnd.h"

#include "QtText.h"

#include <QPainter>
#include <QPixmap>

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

void CMapTipWnd::SetTip(const std::string& text, int x, int y, int fixedWidth, int fixedHeight, const QImage& picture)
{
    m_text = text;
    m_pictureSize = {};
    // An empty text is measured as a space, so the tip keeps the height of a line.
    const QSize measured = fontMetrics().size(0, text.empty() ? QString(" ") : ToQString(text));
    if (picture.isNull()) {
        setText(ToQString(text));
        // A fixed size needs both numbers positive, and a tip with a picture ignores it.
        if (fixedWidth > 0 && fixedHeight > 0)
            resize(fixedWidth, fixedHeight);
        else
            resize(measured.width() + 4 + 2, measured.height() + 2 + 2);
    } else {
        // The text, and under it the picture in a 1-pixel black frame, as
        // one picture within the tip's own border.
        QSize room(kMaxPictureWidth, kMaxPictureHeight);
        // Frame and border add 4 pixels to the picture's width, and 6 plus the text to its height,
        // so a picture filling this room leaves the tip 2 pixels smaller than the parent, unless
        // the text is wider.
        if (const QWidget* owner = parentWidget())
            room = room.boundedTo(QSize(owner->width() - 6, owner->height() - measured.height() - 8));
        // A picture that fits both ways is drawn unscaled. The 1 by 1 minimum keeps the target
        // size positive in a tiny parent.
        const QImage shown = picture.size().boundedTo(room) == picture.size()
                                 ? picture
                                 : picture.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
        m_pictureSize = shown.size();
        const int width = std::max(measured.width() + 4, shown.width() + 2);
        const int height = measured.height() + 2 + shown.height() + 2;
        QPixmap canvas(width, height);
        canvas.fill(QColor(0xff, 0xff, 0xe1));
        QPainter painter(&canvas);
        painter.setFont(font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(2, 1, width - 4, measured.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         ToQString(text));
        painter.fillRect(QRect(0, measured.height() + 2, shown.width() + 2, shown.height() + 2), Qt::black);
        painter.drawImage(1, measured.height() + 3, shown);
        painter.end();
        setPixmap(canvas);
        resize(width + 2, height + 2);
    }
    // A zero in either coordinate leaves the tip where it is.
    if (x != 0 && y != 0)
        move(x, y);
}

void CMapTipWnd::ShowAt(int x, int y)
{
    if (QWidget* owner = parentWidget()) {
        // In a parent 200 wide, a tip 150 wide asked for at 120 goes to 50. The outer max wins for
        // a tip wider than the parent, which then starts at 0.
        x = std::max(0, std::min(x, owner->width() - width()));
        y = std::max(0, std::min(y, owner->height() - height()));
    }
    move(x, y);
    show();
    raise();
}
