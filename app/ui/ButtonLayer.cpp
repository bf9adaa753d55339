/*
 * Draws a button's four faces ahead of time as images and paints whichever one the current state
 * calls for. A new size or caption draws them all again, while a change of state only picks
 * another image. A press sets both m_pointerDown and m_pressed; sliding off the button and back
 * changes m_pressed alone. The release counts as a click only if both still hold and the button is
 * enabled, and the command id then goes to the owner's handler.
 */
#include "ButtonLayer.h"

#include "QtText.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kCaptionMarginPx = 5;
constexpr int kFitMarginPx = 2;
constexpr int kPressedOffsetPx = 2;
constexpr int kLineGapPx = 3;
constexpr QRgb kStipple = 0xC0C0C0;

QImage Inverted(const QImage& face)
{
    QImage inverted = face;
    inverted.invertPixels();
    return inverted;
}

// Greys every second pixel, shifted by one on odd rows: row 0 takes pixels 0, 2, 4 and row 1 takes
// 1, 3, 5, which gives a checkerboard.
QImage Stippled(const QImage& face)
{
    QImage stippled = face;
    for (int y = 0; y < stippled.height(); ++y)
        for (int x = y % 2; x < stippled.width(); x += 2)
            stippled.setPixel(x, y, 0xFF000000 | kStipple);
    return stippled;
}

} // namespace

CButtonLayer::CButtonLayer(const std::string& caption, const std::string& secondLine, int commandId, bool autoFit,
                           QWidget* parent)
    : QWidget(parent), m_caption(caption), m_secondLine(secondLine), m_commandId(commandId), m_autoFit(autoFit)
{
    setCursor(Qt::ArrowCursor);
    show();
}

// The caption is part of the stored images, so they must be drawn again; a repaint alone would
// show the old text.
void CButtonLayer::SetCaption(const std::string& caption)
{
    m_caption = caption;
    Render();
}

void CButtonLayer::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    update();
}

QFont CButtonLayer::CaptionFont(int size) const
{
    QFont font("Arial");
    font.setPointSize(std::max(1, size));
    font.setBold(true);
    return font;
}

// Climbs from the current size one point at a time until the text no longer fits, then keeps the
// size before. Starting at 13, if 16 fits and 17 does not, the loop stops at 17 and 16 is kept.
void CButtonLayer::FitFontSize()
{
    const int width = this->width() - 2 * kFitMarginPx;
    const int height = this->height() - 2 * kFitMarginPx;
    // At 4 pixels or less the two margins leave no room for text, so the size stays as it was.
    if (this->width() <= 4 || this->height() <= 4)
        return;
    const auto fits = [&](int size) {
        const QFontMetrics metrics(CaptionFont(size));
        const QSize first = metrics.size(Qt::TextSingleLine, ToQString(m_caption));
        if (m_secondLine.empty())
            return first.width() <= width && first.height() <= height;
        // Two lines must fit together: the wider one sets the width, and their heights add up.
        const QSize second = metrics.size(Qt::TextSingleLine, ToQString(m_secondLine));
        return std::max(first.width(), second.width()) <= width && first.height() + second.height() <= height;
    };
    int size = m_fontSize;
    while (fits(size))
        ++size;
    m_fontSize = std::max(1, size - 1);
}

QImage CButtonLayer::RenderFace(QRgb colour) const
{
    const int w = width();
    const int h = height();
    QImage face(w, h, QImage::Format_RGB32);
    face.fill(colour);
    QPainter painter(&face);
    const auto line = [&painter](QRgb rgb, int x1, int y1, int x2, int y2) {
        painter.setPen(QColor::fromRgb(rgb));
        painter.drawLine(x1, y1, x2, y2);
    };
    line(0xFFFFFF, 0, 0, w - 1, 0);
    line(0xFFFFFF, 0, 0, 0, h - 1);
    line(0x000000, w - 1, 1, w - 1, h - 1);
    line(0x000000, 1, h - 1, w - 1, h - 1);
    line(0xC0C0C0, 1, 1, w - 2, 1);
    line(0xC0C0C0, 1, 1, 1, h - 2);
    line(0x404040, w - 2, 2, w - 2, h - 2);
    line(0x404040, 2, h - 2, w - 2, h - 2);

    const int offset = m_pressed ? kPressedOffsetPx : 0;
    const int textWidth = w - 2 * kCaptionMarginPx;
    const int textHeight = h - 2 * kCaptionMarginPx;
    painter.setFont(CaptionFont(m_fontSize));
    painter.setPen(Qt::white);
    const QFontMetrics metrics = painter.fontMetrics();
    const QString caption = ToQString(m_caption);
    const QSize first = metrics.size(Qt::TextSingleLine, caption);
    // With a width of 100 and no offset the text area is 90 wide, and the centre falls at 5 + 45 =
    // 50.
    const int centreX = kCaptionMarginPx + offset + textWidth / 2;
    const int middleY = kCaptionMarginPx + offset + textHeight / 2;
    if (m_secondLine.empty()) {
        painter.drawText(QRect(centreX - first.width() / 2, middleY - first.height() / 2, first.width(), first.height()),
                         Qt::AlignLeft | Qt::AlignTop, caption);
        return face;
    }
    const QString second = ToQString(m_secondLine);
    const QSize next = metrics.size(Qt::TextSingleLine, second);
    // The first line ends 3 pixels above the middle and the second starts 3 below it, a gap of 6
    // pixels.
    painter.drawText(QRect(centreX - first.width() / 2, middleY - first.height() - kLineGapPx, first.width(),
                           first.height()),
                     Qt::AlignLeft | Qt::AlignTop, caption);
    painter.drawText(QRect(centreX - next.width() / 2, middleY + kLineGapPx, next.width(), next.height()),
                     Qt::AlignLeft | Qt::AlignTop, second);
    return face;
}

// The order matters: the font size is settled before any face is drawn with it, and the pressed
// and disabled faces are made from the finished normal one.
void CButtonLayer::Render()
{
    if (width() <= 0 || height() <= 0)
        return;
    if (m_autoFit)
        FitFontSize();
    m_normal = RenderFace(kFaceColour);
    m_checkedFace = RenderFace(kCheckedColour);
    m_pressedFace = Inverted(m_normal);
    m_disabled = Stippled(m_normal);
    update();
}

// Pressed wins over disabled, and disabled over checked, so a checked button that is disabled
// shows stippled rather than green.
const QImage& CButtonLayer::GetShownFace() const
{
    if (m_pressed && !m_pressedFace.isNull())
        return m_pressedFace;
    if (!m_enabled)
        return m_disabled;
    if (m_checked)
        return m_checkedFace;
    return m_normal;
}

void CButtonLayer::paintEvent(QPaintEvent*)
{
    if (m_normal.isNull())
        Render();
    QPainter painter(this);
    painter.drawImage(0, 0, GetShownFace());
}

void CButtonLayer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Render();
}

void CButtonLayer::mousePressEvent(QMouseEvent* event)
{
    if (!m_enabled || event->button() != Qt::LeftButton)
        return;
    m_pointerDown = true;
    m_pressed = true;
    repaint();
}

void CButtonLayer::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pointerDown)
        return;
    // Only a press that began on this button is followed; sliding off shows it released, and
    // sliding back shows it pressed again.
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != m_pressed) {
        m_pressed = inside;
        update();
    }
}

void CButtonLayer::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Worked out before DropPress clears both flags. The handler runs last, when the button is
    // already back in its released state.
    const bool click = m_enabled && m_pointerDown && m_pressed;
    DropPress();
    if (click && m_onClick)
        m_onClick(m_commandId);
}

void CButtonLayer::hideEvent(QHideEvent* event)
{
    // A hidden button never hears its release.
    DropPress();
    QWidget::hideEvent(event);
}

void CButtonLayer::DropPress()
{
    if (!m_pointerDown && !m_pressed)
        return;
    m_pressed = false;
    m_pointerDown = false;
    update();
}
