#pragma once
// Qt's context of the window system's API made current on the calling
// thread, as Qt leaves it between frames on the thread where it composes a
// window through GL (a window that holds a web view): the GL library then
// refuses the program's own contexts there until Qt's goes.

#include <QOffscreenSurface>
#include <QOpenGLContext>

class QtComposingContext {
public:
    QtComposingContext()
    {
        m_surface.create();
        m_made = m_context.create() && m_context.makeCurrent(&m_surface);
    }
    ~QtComposingContext()
    {
        if (QOpenGLContext::currentContext() == &m_context)
            m_context.doneCurrent();
    }
    QtComposingContext(const QtComposingContext&) = delete;
    QtComposingContext& operator=(const QtComposingContext&) = delete;

    // False where Qt has no GL (no X server): the case cannot be shown there.
    bool WasMade() const { return m_made; }

private:
    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
    bool m_made = false;
};
