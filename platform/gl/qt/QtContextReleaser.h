#pragma once
// Lets the program's own GL contexts take over a thread on which Qt composes
// windows. A window that holds GL content (a web view, a GL widget) is
// composed through Qt's context of the window system's API, and Qt leaves
// that context current on the main thread between frames; while it is, the
// GL library refuses to make a context of another API current there, so the
// maps and keys drawn by EGL contexts would stay black.

// Sets the release of Qt's current context (through Qt, which then makes it
// current again before it next composes) as the contexts' foreign-context
// releaser, for the calling thread only (the one Qt composes on). Call once
// on the main thread; calling again changes nothing.
void InstallQtContextReleaser();
