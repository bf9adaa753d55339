/*
 * Runs a button that repeats while it is held. A left press starts the timer, each tick sends the
 * command, and a release over the button stops the timer and sends it once more. m_bHeld says that
 * a press began here and still lasts, m_bPressed that the pointer is also over the button; a
 * command needs both. The picture is prepared whenever the state, size or name changes, so
 * painting only copies it.
 */
#include "ButtonRepeatEx.h"

#include "GDImage.h"
#include "GDImageQt.h"
#include "RendererGlobals.h"
#include "WindowTimers.h"

#include <QMouseEvent>
#include <QPainter>

CButtonRepeatEx::CButtonRepeatEx(QWidget* parent, int id)
    : QWidget(parent), m_nId(id), m_pTimers(std::make_unique<CWindowTimers>([this](UINT) {
          // The timer keeps running while the pointer is dragged off, so each tick has to check
          // the flags itself.
          if (m_bHeld && m_bPressed)
              SendCommand();
      }))
{
    setObjectName(QString::number(id));
    setCursor(Qt::ArrowCursor);
}

CButtonRepeatEx::~CButtonRepeatEx() = default;

void CButtonRepeatEx::SetImage(const std::string& name)
{
    m_strImage = name;
    Render();
}

void CButtonRepeatEx::Render()
{
    const CGDImage* source = FindIconImage(m_strImage);
    // A name the store lacks leaves the button blank.
    if (width() <= 0 || height() <= 0 || !source) {
        m_pPicture.reset();
        update();
        return;
    }
    // The inversion and resizing work on a copy, because the store's picture is shared.
    auto picture = std::make_unique<CGDImage>();
    picture->CopyFrom(*source);
    if (m_bPressed)
        picture->Invert();
    picture->ResizeSmooth({width(), height()});
    m_pPicture = std::move(picture);
    update();
}

void CButtonRepeatEx::SendCommand() const
{
    if (m_onCommand)
        m_onCommand(m_nId);
}

void CButtonRepeatEx::paintEvent(QPaintEvent*)
{
    if (!m_pPicture)
        return;
    QPainter painter(this);
    PaintGDImage(painter, QPoint(0, 0), *m_pPicture);
}

void CButtonRepeatEx::resizeEvent(QResizeEvent*)
{
    Render();
}

// Sends nothing itself: a short tap gets its one command from the release. A hold of 350 ms gives
// about three repeats and then the release's command.
void CButtonRepeatEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bHeld = true;
    m_bPressed = true;
    Render();
    // Paints at once instead of waiting for the event loop, so that even a quick tap is seen.
    repaint();
    m_hold.Start();
    m_pTimers->SetTimer(kRepeatTimerId, kRepeatMs);
}

void CButtonRepeatEx::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bHeld)
        return;
    const bool over = rect().contains(event->position().toPoint());
    if (over != m_bPressed) {
        m_bPressed = over;
        Render();
    }
}

void CButtonRepeatEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_hold.Stop();
    m_pTimers->KillTimer(kRepeatTimerId);
    // Decided before m_bPressed is cleared, which must happen before Render so that the button is
    // drawn released.
    const bool send = m_bHeld && m_bPressed;
    m_bPressed = false;
    Render();
    if (send)
        SendCommand();
    m_bHeld = false;
}

void CButtonRepeatEx::hideEvent(QHideEvent* event)
{
    // A hidden button never hears its release: without this it would go on
    // repeating its command until the next press.
    LetGo();
    QWidget::hideEvent(event);
}

void CButtonRepeatEx::LetGo()
{
    m_hold.Stop();
    m_pTimers->KillTimer(kRepeatTimerId);
    if (m_bHeld || m_bPressed) {
        m_bHeld = false;
        m_bPressed = false;
        Render();
    }
}
