#pragma once
// Web pages are drawn by Qt Quick inside their views. Drawn through OpenGL,
// each view holds a GL context and a target of its own size, and Qt then
// composes the whole window the view sits in through GL, window-sized
// copies and a context of its own: about 20 MB for the main window once a
// web tab has shown, 15 MB for the cockpit. Drawn in software, a view paints
// into its window as any widget does, and no window changes how it is
// composed when its first web view appears.

#include <QQuickWindow>

// Call before the application object is made: Qt Quick chooses how it draws
// once, for every scene of the run.
inline void DrawQuickScenesInSoftware()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
