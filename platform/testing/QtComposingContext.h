#pragma once
// Qt's context of the window system's API made current on the calling
// thread: the GL library then refuses the program's own contexts, of another
// API, there until Qt's goes, and the maps cannot draw.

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
