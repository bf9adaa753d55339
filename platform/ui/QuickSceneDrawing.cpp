#include "QuickSceneDrawing.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWindow>

// Qt's own setter of its shared context, exported for the web engine, which
// declares it the same way.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace {

void DropUnusedShare()
{
    QOpenGLContext* share = QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
    delete share;
}

} // namespace

void DrawQuickScenesInSoftware()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    if (QOpenGLContext::globalShareContext())
        return;
    // Never created, it holds no driver context. It goes as the application
    // object goes, while Qt's per-thread data that a context's end reads is
    // still there.
    qt_gl_set_global_share_context(new QOpenGLContext);
    qAddPostRoutine(DropUnusedShare);
}
