#pragma once
// A page that Qt Quick draws inside a widget (a web view's page) keeps, by
// Qt's default, its scene while it is hidden, and drawn in software the
// widget keeps its own window-sized picture of it too: every web page ever
// shown in a tab of the window would hold them for the rest of the run.

class QWidget;

// Lets every Qt Quick widget inside host (those there now, and those a web
// view makes later, one for each page process) let its scene go whenever it
// is hidden, and its picture with it. Shown again, it makes them anew and
// draws the same content: what the page holds lives in the page, not in the
// scene.
void ReleaseQuickScenesWhileHidden(QWidget& host);
