#pragma once
// A window that may come to hold web views is composed through OpenGL from
// its first showing. Qt composes a window that holds GL content (a web view,
// a GL widget) through OpenGL, and a window first shown for plain painting is
// made again when its first web view appears: black for seconds, then stale
// pieces of what it showed before.

class QWidget;

// Gives the window a hidden GL widget, so that it is shown composed from the
// start, and lets the maps and keys that draw through the program's own GL
// contexts take the main thread from the window's context between frames.
void MakeGLComposed(QWidget* window);
