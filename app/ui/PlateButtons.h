#pragma once
// The toolbars of the plate windows: picture buttons from the icon store
// over the toolbar background.

#include <functional>
#include <span>

class CToolBarWnd;
class QWidget;

struct SPlateButton {
    int id;
    const char* image;
    const char* tooltip;
};

// A toolbar named "ToolBarWnd" in the parent with the buttons in order; a
// click calls onClick with the button's id.
CToolBarWnd* MakePlateToolBar(QWidget* parent, std::span<const SPlateButton> buttons,
                              std::function<void(int)> onClick);
