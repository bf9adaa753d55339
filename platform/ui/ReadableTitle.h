#pragma once
// A window narrow enough to fit its fields can leave a window manager's
// title bar too short for its title, which the manager then cuts in the
// middle ("Enter DU... ss Code").

class QWidget;

// Keeps the window at least as wide as its title needs in a title bar: the
// title in bold beside the bar's icon and three buttons, with their gaps.
void KeepTitleReadable(QWidget& window);
