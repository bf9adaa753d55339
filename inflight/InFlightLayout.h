#pragma once
// Where the in-flight window puts its parts: the page tabs across the top,
// the soft-key strip along the right edge (the bottom edge on a portrait
// screen), the main menu and the page menu beside the strip, the GPS banner
// under the tabs and the page area that is left.

#include "CockpitRect.h"

struct SInFlightLayoutInput {
    int width = 0;
    int height = 0;
    bool pageTabs = false;
    bool bannerShown = false;
    bool barHidden = false;
    // The main menu's buttons stacked in one column, and the pages listed in
    // the page menu.
    int mainMenuHeight = 0;
    int pageCount = 0;
};

struct SInFlightLayout {
    int strip = 0;   // the soft-key strip's width (landscape) or height
    SCockpitRect tabs;
    SCockpitRect softKeys;
    SCockpitRect mainMenu;
    SCockpitRect pageMenu;
    SCockpitRect banner;
    int mainMenuColumns = 1;
    int pageMenuColumns = 1;
    int pageWidth = 0;
    int pageHeight = 0;
    int pageTop = 0;
};

// Columns of 45-pixel buttons that stack to totalHeight, in a window height high.
int StatusColumns(int totalHeight, int height);
// Columns of the page menu, which keeps 90 pixels for Reset and Close.
int PageMenuColumns(int pageCount, int height);

SInFlightLayout LayOutInFlight(const SInFlightLayoutInput& input);
