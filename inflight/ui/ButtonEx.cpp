#include "ButtonEx.h"

#include "ButtonLooks.h"
#include "CockpitMessages.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "GLTexture.h"
#include "InflightButton.h"
#include "OpenGLOb.h"
#include "RendererGlobals.h"

#include <GL/gl.h>

#include <QMouseEvent>
#include <QPainter>

namespace {

// What shows between the buttons of a host.
const QColor kBackground(Qt::white);

// Every frame starts on a square viewport; one scale for both axes keeps the
// keys of a long strip where their rectangles are.
class CKeyStripGL : public COpenGLOb {
public:
    void CreateContext(int width, int height, bool) override { CreateSizedContext(width, height, true); }
};

// One drawing context serves every host: hosts are drawn one at a time on the
// main thread, and a context each would hold its own driver state, target and
// compiled shaders. It goes with the last host that drew.
std::shared_ptr<COpenGLOb> SharedKeyStripGL()
{
    static std::weak_ptr<COpenGLOb> shared;
    std::shared_ptr<COpenGLOb> gl = shared.lock();
    if (!gl) {
        gl = std::make_shared<CKeyStripGL>();
        shared = gl;
    }
    return gl;
}

}  // namespace

CButtonEx::CButtonEx(QWidget* parent, int id) : QWidget(parent), m_id(id)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (id >= 1)
        AddButton(id);
}

CButtonEx::~CButtonEx() = default;

void CButtonEx::AddButton(int id)
{
    m_buttons.AddButton(id);
}

void CButtonEx::SetButtonCaption(int id, unsigned colour, const std::string& line1, int size1,
                                 const std::string& line2, int size2)
{
    m_buttons.SetButtonCaption(id, colour, line1, size1, line2, size2);
    for (int i = 0; i < m_buttons.GetSize(); ++i) {
        const CInflightButton& button = *m_buttons.GetButton(i);
        if (button.m_id != id)
            continue;
        auto& looks = m_looks[i];
        if (!looks)
            looks = std::make_unique<CButtonLooks>();
        looks->Forget();
        break;
    }
    update();
}

void CButtonEx::SetButtonRect(int id, const SCockpitRect& rect)
{
    m_buttons.SetButtonRect(id, rect);
    update();
}

void CButtonEx::EnableButton(int id, int flag)
{
    m_buttons.EnableButton(id, flag);
    update();
}

void CButtonEx::SetButtonHighlight(int id, int flag)
{
    m_buttons.SetButtonHighlight(id, flag);
    update();
}

bool CButtonEx::IsButtonHighlighted(int id) const
{
    const CInflightButton* button = m_buttons.Find(id);
    return button && button->m_highlighted;
}

CGDImage* CButtonEx::LookOf(int index)
{
    const auto looks = m_looks.find(index);
    if (looks == m_looks.end())
        return nullptr;
    return looks->second->Choose(*m_buttons.GetButton(index));
}

void CButtonEx::Compose(QPainter& painter)
{
    if (m_buttons.GetSize() == 1)
        m_buttons.GetButton(0)->m_rect = {0, 0, width(), height()};
    if (g_pMasterGLContext) {
        if (!m_pGL)
            m_pGL = SharedKeyStripGL();
        // Sized for this host; the context is made once.
        m_pGL->CreateContext(width(), height(), true);
        if (m_pGL->BeginFrame()) {
            glClearColor(1, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            for (int i = 0; i < m_buttons.GetSize(); ++i) {
                const CInflightButton& button = *m_buttons.GetButton(i);
                CGDImage* look = LookOf(i);
                if (!look)
                    continue;
                CGLTexture texture;
                texture.LoadFromImage(*look, 100, false);
                const RECT rect{button.m_rect.left, button.m_rect.top, button.m_rect.right, button.m_rect.bottom};
                m_pGL->DrawTexturedRect(texture, rect);
            }
            std::unique_ptr<CGDImage> frame(m_pGL->EndFrame(true));
            if (frame) {
                PaintGDImage(painter, QPoint(0, 0), *frame, -1);
                return;
            }
        }
    }
    for (int i = 0; i < m_buttons.GetSize(); ++i) {
        const CInflightButton& button = *m_buttons.GetButton(i);
        if (CGDImage* look = LookOf(i))
            painter.drawImage(QRect(button.m_rect.left, button.m_rect.top, button.m_rect.Width(), button.m_rect.Height()),
                              GDImageToQImage(*look, -1));
    }
}

void CButtonEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    if (width() > 0 && height() > 0)
        Compose(painter);
}

void CButtonEx::mousePressEvent(QMouseEvent* event)
{
    // A key of a page makes its tile the active one, as a touch beside it does.
    NotifyTilePressed(this);
    // Keys answer the left button (a touch) alone, as every button does.
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    if (m_buttons.GetSize() == 1)
        m_buttons.GetButton(0)->m_rect = {0, 0, width(), height()};
    if (m_buttons.PressAt(at.x(), at.y())) {
        m_hold.Start();
        update();
    }
}

void CButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (m_buttons.GetPressedId() >= 1 && m_buttons.TrackMouseAt(at.x(), at.y()))
        update();
}

void CButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_buttons.GetPressedId() < 1)
        return;
    m_hold.Stop();
    const QPoint at = event->position().toPoint();
    const int id = m_buttons.ReleaseAt(at.x(), at.y());
    update();
    if (id >= 1 && m_onCommand)
        m_onCommand(id);
}

void CButtonEx::hideEvent(QHideEvent* event)
{
    // A hidden key never hears its release: it shows released when it comes back.
    LetGo();
    // Hidden with its window (a page left, the direct-to window closed), the
    // host keeps no pictures of its keys: they are made again when it shows.
    // Minimised, it comes back as it was left.
    if (!event->spontaneous())
        for (auto& [index, looks] : m_looks)
            looks->Forget();
    QWidget::hideEvent(event);
}

void CButtonEx::LetGo()
{
    m_hold.Stop();
    // Off every button: no command.
    if (m_buttons.GetPressedId() >= 1) {
        m_buttons.ReleaseAt(-1, -1);
        update();
    }
}
