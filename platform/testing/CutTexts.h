#pragma once
// The texts of a window that are not shown whole at its fonts, as the pilot
// first sees the window at the size it opens: its title and those of the
// tool windows it shows in a window manager's title bar, labels, buttons, group titles, tabs, the entries of
// lists and choice lists, and the headers and cells of tables and trees.
// A text drawn shortened ("...") counts as shown where its control gives
// the whole text as a tip.

#include "WindowFit.h"

#include <map>
#include <string>
#include <vector>

class QWidget;

// Each text cut, with the control showing it and the widths it needs and has.
std::vector<std::string> CutTexts(QWidget& window);

// Makes each window of the table, shows it off the screen at the size it
// opens, and expects no text of it cut but those `left` names: window class
// to a text still cut there. Each of those must still be found cut, so the
// list is shortened as they are mended.
void ExpectEveryWindowShowsItsTextsWhole(const std::vector<SWindowToMeasure>& windows,
                                         const std::multimap<std::string, std::string>& left = {});
