/*
 * Draws a strip of picture buttons and turns mouse presses on them into command ids. AddButton
 * places each button to the right of the last and stores its picture twice, in colour and greyed;
 * painting, hit testing and tooltips all read that one list. A press sinks the button and
 * remembers its earlier state, moves switch between the two, and the release puts the earlier
 * state back before the click handler runs. m_pressed links these steps: it is an index into the
 * list, or -1 when no press is under way. The owner changes states by command id, and each change
 * asks for a repaint.
 */
#include "ToolBarWnd.h"

#include "GDImage.h"
#include "GDImageQt.h"
#include "QtText.h"
#include "ScreenTip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Button pictures use this colour for "no paint".
constexpr int kButtonTransparent = 0xFAFAFF;
const QColor kSeparatorGrey(0x80, 0x80, 0x80);

QImage Greyed(const QImage& image)
{
    // The loop below reads each row as QRgb values, which needs this 32-bit format. The conversion
    // also leaves the caller's picture unchanged.
    QImage grey = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            // Washed-out grey: a disabled button still shows what it is.
            const int level = 128 + qGray(row[x]) / 2;
            // Black becomes 128, a grey of 100 becomes 178 and white stays 255. Alpha is kept, so
            // the see-through parts remain so.
            row[x] = qRgba(level, level, level, qAlpha(row[x]));
        }
    }
    return grey;
}

} // namespace

CToolBarWnd::CToolBarWnd(const CGDImage* background, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ToolBarWnd"));
    if (background && background->HasImage())
        m_background = GDImageToQImage(*background);
}

void CToolBarWnd::AddButton(const CGDImage* image, int commandId, const std::string& tooltip)
{
    if (!image || !image->HasImage())
        return;
    // The transparent colour is set on a copy, because the caller's picture is const and stays as
    // it is.
    CGDImage keyed;
    keyed.CopyFrom(*image);
    keyed.SetTransparentColor(kButtonTransparent);
    SItem item;
    item.image = GDImageToQImage(keyed);
    // Made once here, so painting a disabled button costs no pixel work.
    item.greyed = Greyed(item.image);
    item.x = m_nextX;
    item.commandId = commandId;
    item.tooltip = tooltip;
    // With pictures 24 wide the buttons start at 0, 27 and 54.
    m_nextX += item.image.width() + kSpacingPx;
    m_items.push_back(std::move(item));
    update();
}

void CToolBarWnd::SetButtonState(int commandId, int state)
{
    // An unknown id changes nothing. Where two buttons share an id, FindItem gives the first.
    if (SItem* item = FindItem(commandId))
        item->state = state;
    update();
}

void CToolBarWnd::SetButtonEnabled(int commandId, bool enabled)
{
    if (SItem* item = FindItem(commandId))
        item->enabled = enabled;
    update();
}

// Counts the gap after the last button too: two pictures of 24 give 54.
int CToolBarWnd::GetTotalWidth() const
{
    int width = 0;
    for (const SItem& item : m_items)
        width += item.image.width() + kSpacingPx;
    return width;
}

int CToolBarWnd::HitTest(int x, int y) const
{
    // Only the button area responds, even where the owner has made the window taller.
    if (y < 0 || y >= kButtonAreaPx)
        return -1;
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
        const SItem& item = m_items[i];
        // A 24 wide button at 0 takes x from 0 to 27, while the next one starts at 27; the search
        // goes from the left, so pixel 27 belongs to the first.
        if (item.x <= x && x < item.x + item.image.width() + kSpacingPx + 1)
            return i;
    }
    return -1;
}

int CToolBarWnd::GetButtonState(int commandId) const
{
    const SItem* item = FindItem(commandId);
    // An unknown id reads as 0, the state a new button has.
    return item ? item->state : 0;
}

bool CToolBarWnd::IsButtonEnabled(int commandId) const
{
    const SItem* item = FindItem(commandId);
    return item && item->enabled;
}

QPoint CToolBarWnd::GetButtonCentre(int commandId) const
{
    const SItem* item = FindItem(commandId);
    // The extra pixel matches paintEvent, which draws a raised face at x + 1. An unknown id gives
    // (-1, -1), a point outside the window.
    return item ? QPoint(item->x + 1 + item->image.width() / 2, item->image.height() / 2) : QPoint(-1, -1);
}

bool CToolBarWnd::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = HitTest(help->pos().x(), help->pos().y());
        // Between buttons an open tooltip is taken down. The event counts as handled either way,
        // so the base class does not see it.
        if (index >= 0)
            ShowScreenTip(this, help->globalPos(), ToQString(m_items[index].tooltip));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void CToolBarWnd::paintEvent(QPaintEvent*)
{
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_background);
    for (const SItem& item : m_items) {
        const int w = item.image.width();
        const QImage& face = item.enabled ? item.image : item.greyed;
        if (item.state == 1) {
            // Sunk: dark edge on the left, light on the right, face moved by a pixel.
            painter.setPen(Qt::black);
            // This column is also the left neighbour's right edge: for pictures 24 wide, both are
            // at 26. Items are painted from left to right, so the sunk button's dark line covers
            // the neighbour's.
            painter.drawLine(item.x - 1, 0, item.x - 1, kButtonAreaPx - 1);
            painter.drawLine(item.x, 0, item.x, kButtonAreaPx - 1);
            painter.setPen(Qt::white);
            painter.drawLine(item.x + w + 2, 0, item.x + w + 2, kButtonAreaPx - 1);
            painter.drawImage(item.x + 2, 1, face);
        } else {
            painter.setPen(kSeparatorGrey);
            painter.drawLine(item.x + w + 2, 0, item.x + w + 2, kButtonAreaPx - 1);
            painter.drawImage(item.x + 1, 0, face);
        }
    }
}

void CToolBarWnd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QToolTip::hideText();
    const int index = HitTest(event->position().toPoint().x(), event->position().toPoint().y());
    // A press on a disabled button or beside the buttons leaves -1, so the moves and the release
    // that follow do nothing.
    m_pressed = index >= 0 && m_items[index].enabled ? index : -1;
    if (m_pressed >= 0) {
        // Saved before the button is sunk, as move, release and hide all go back to it.
        m_stateBeforePress = m_items[m_pressed].state;
        m_items[m_pressed].state = 1;
    }
    update();
}

void CToolBarWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed < 0)
        return;
    // Sliding off shows the earlier state and sliding back sinks the button again. A button that
    // was already sunk for its mode looks the same throughout.
    m_items[m_pressed].state = IsOver(m_pressed, event->position().toPoint()) ? 1 : m_stateBeforePress;
    update();
}

void CToolBarWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0)
        return;
    const int index = m_pressed;
    // The press is over before the handler is called. The handler may set button states or hide
    // the toolbar, and restoring the old state after it would overwrite what it set.
    m_pressed = -1;
    // A mode button keeps showing its mode; the owner sets the states a click changes.
    m_items[index].state = m_stateBeforePress;
    update();
    // A release off the button gives no click, so a press can be called off by sliding away.
    if (IsOver(index, event->position().toPoint()) && m_onClick)
        m_onClick(m_items[index].commandId);
}

void CToolBarWnd::hideEvent(QHideEvent* event)
{
    // A hidden toolbar never hears the release of a press: the button goes
    // back to the state it had, as a release off it would leave it.
    if (m_pressed >= 0) {
        m_items[m_pressed].state = m_stateBeforePress;
        m_pressed = -1;
        update();
    }
    QWidget::hideEvent(event);
}

CToolBarWnd::SItem* CToolBarWnd::FindItem(int commandId)
{
    for (SItem& item : m_items)
        if (item.commandId == commandId)
            return &item;
    return nullptr;
}

const CToolBarWnd::SItem* CToolBarWnd::FindItem(int commandId) const
{
    // Shares the one search; the other overload only reads the list, so casting const away changes
    // nothing.
    return const_cast<CToolBarWnd*>(this)->FindItem(commandId);
}

bool CToolBarWnd::IsOver(int index, QPoint point) const
{
    // Goes through HitTest, so a pixel shared by two buttons counts for the same one at press and
    // at release.
    return HitTest(point.x(), point.y()) == index;
}
