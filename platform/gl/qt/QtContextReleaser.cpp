#include "QtContextReleaser.h"

#include "GLContext.h"

#include <QOpenGLContext>

namespace {

void ReleaseQtContext()
{
    if (QOpenGLContext* current = QOpenGLContext::currentContext())
        current->doneCurrent();
}

} // namespace

void InstallQtContextReleaser()
{
    CGLContext::SetForeignContextReleaser(&ReleaseQtContext);
}
