/*
 * Builds a plate window's toolbar from a table of buttons, looking up each picture in the shell's
 * icons and handing clicks to the caller's function.
 */
#include "PlateButtons.h"

#include "ShellGlobals.h"
#include "ToolBarWnd.h"

CToolBarWnd* MakePlateToolBar(QWidget* parent, std::span<const SPlateButton> buttons,
                              std::function<void(int)> onClick)
{
    auto* toolBar = new CToolBarWnd(FindShellIcon("toolbarbackground.png"), parent);
    toolBar->setObjectName("ToolBarWnd");
    for (const SPlateButton& button : buttons)
        toolBar->AddButton(FindShellIcon(button.image), button.id, button.tooltip);
    toolBar->SetClickHandler(std::move(onClick));
    return toolBar;
}
