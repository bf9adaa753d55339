#include "PlateButtons.h"

#include "IconList.h"
#include "ShellGlobals.h"
#include "ToolBarWnd.h"

namespace {

const CGDImage* FindIcon(const char* name)
{
    const CIconList* icons = ShellGlobals().icons;
    return icons ? icons->FindImage(name) : nullptr;
}

} // namespace

CToolBarWnd* MakePlateToolBar(QWidget* parent, std::span<const SPlateButton> buttons,
                              std::function<void(int)> onClick)
{
    auto* toolBar = new CToolBarWnd(FindIcon("toolbarbackground.png"), parent);
    toolBar->setObjectName("ToolBarWnd");
    for (const SPlateButton& button : buttons)
        toolBar->AddButton(FindIcon(button.image), button.id, button.tooltip);
    toolBar->SetClickHandler(std::move(onClick));
    return toolBar;
}
