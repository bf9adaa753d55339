#pragma once
// What a hung program still holds, told on standard error before the walk
// ends it: the windows that keep Qt from quitting (a window hidden but never
// closed, one shown after the main window closed) and where each of its threads
// stands.

// From now on, logs every window shown: one shown after the main window
// closed cancels the quit that closing asked for. Main thread only.
void LogWindowsShown();

// The top-level windows of the window system and the shown top-level
// widgets, each with its type, visibility and transient parent. Main thread
// only.
void ReportWindows();

// Every thread's stack, read by gdb attached from outside; nothing when gdb
// is not there or may not attach. Any thread.
void ReportThreadStacks();
