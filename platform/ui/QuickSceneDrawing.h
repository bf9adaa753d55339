#pragma once
// Web pages are drawn by Qt Quick inside their views. Drawn through OpenGL,
// each view holds a GL context and a target of its own size, and Qt then
// composes the whole window the view sits in through GL, window-sized
// copies and a context of its own: about 20 MB for the main window once a
// web tab has shown, 15 MB for the cockpit. Drawn in software, a view paints
// into its window as any widget does, and no window changes how it is
// composed when its first web view appears.
//
// Nothing of Qt's then draws through GL: the maps draw in contexts of their
// own, and the web engine's pages are composed in software. Yet the web
// engine makes Qt's shared GL context as the application starts, for views
// that would share their textures with it (3 to 6 MB of the GL driver's,
// held for the whole run). Qt's shared context is taken up beforehand by an
// empty one that makes no driver context.

// Call before the application object is made: Qt Quick chooses how it draws
// once, for every scene of the run.
void DrawQuickScenesInSoftware();
