#include "GLComposedWindow.h"

#include "QtContextReleaser.h"

#include <QGuiApplication>
#include <QOpenGLWidget>

namespace {

// The platforms that draw windows into memory only compose nothing through
// GL; Qt has no GL widget there.
bool ComposesThroughGL()
{
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

} // namespace

void MakeGLComposed(QWidget* window)
{
    if (!ComposesThroughGL())
        return;
    InstallQtContextReleaser();
    auto* composer = new QOpenGLWidget(window);
    composer->setObjectName("GLComposer");
    composer->hide();
}
