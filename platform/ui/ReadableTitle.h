#pragma once
// A window narrow enough to fit its fields can leave a window manager's
// title bar too short for its title, which the manager then cuts in the
// middle ("Enter DU... ss Code").

class QWidget;

// The width a title bar needs to show the window's title whole: the title
// in bold beside the bar's icon and three buttons, with their gaps.
int TitleBarWidth(const QWidget& window);

// Keeps the window at least as wide as its title needs in a title bar.
void KeepTitleReadable(QWidget& window);
