#include "GLComposedWindow.h"

#include "QtContextReleaser.h"

#include <QOpenGLWidget>

void MakeGLComposed(QWidget* window)
{
    InstallQtContextReleaser();
    auto* composer = new QOpenGLWidget(window);
    composer->setObjectName("GLComposer");
    composer->hide();
}
