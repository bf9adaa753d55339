#include "QtContextReleaser.h"

#include "GLContext.h"

#include <QOpenGLContext>

#include <atomic>
#include <thread>

namespace {

// Qt composes on the thread that installed the releaser; the threads that
// build maps in contexts of their own never touch Qt.
std::atomic<std::thread::id> g_composingThread;

bool ReleaseQtContext()
{
    if (std::this_thread::get_id() != g_composingThread.load())
        return false;
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (!current)
        return false;
    current->doneCurrent();
    return true;
}

} // namespace

void InstallQtContextReleaser()
{
    g_composingThread = std::this_thread::get_id();
    CGLContext::SetForeignContextReleaser(&ReleaseQtContext);
}
