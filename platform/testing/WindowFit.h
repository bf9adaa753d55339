#pragma once
// How the window tests tell that a window fits a pilot's lowest screen, and
// which window classes a ui library declares, so that each library's table of
// measured windows can be checked for one left out.

#include <QSize>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QWidget;

// What a window has of a 1280 x 720 screen once its frame (title bar and
// borders) is taken off.
QSize LowScreenRoom();

// The smallest size the window can be given once laid out: its layout's
// minimum, the size a fixed-size window keeps, or for a window placing its
// controls by hand the least size it takes.
QSize SmallestWindowSize(QWidget& window);

// Success when the window's smallest size is within LowScreenRoom(); the
// failure names the window's title and its smallest size.
::testing::AssertionResult FitsLowScreen(QWidget& window);

// The classes the headers of `folder` (not its sub-folders) declare deriving
// from one of `bases`, directly or through another class so declared there.
std::set<std::string> WindowClassesDeclaredIn(const std::string& folder, const std::set<std::string>& bases);

// One entry of a library's table of windows: its class, and how to make one
// as the program opens it. `which` tells apart windows of one class.
struct SWindowToMeasure {
    const char* className;
    std::function<std::unique_ptr<QWidget>()> make;
    std::string which = {};
};

// A dialog made ready as the program opens it (its controls filled), given
// first what it edits or shows.
template <class Dialog>
std::unique_ptr<QWidget> ReadyDialog(std::unique_ptr<Dialog> dialog, const std::function<void(Dialog&)>& give = {})
{
    if (give)
        give(*dialog);
    dialog->Create();
    return dialog;
}

// Makes each window of the table and expects it to fit a low screen; then
// expects the table to name every window class the headers of `folder`
// declare (see WindowClassesDeclaredIn), but for `notWindows`: bases that are
// no window of their own. The table may name more, such as a top-level
// window over a plain widget.
void ExpectEveryWindowFits(const std::vector<SWindowToMeasure>& windows, const std::string& folder,
                           const std::set<std::string>& notWindows = {},
                           const std::set<std::string>& bases = {"CDialog", "QDialog", "QMainWindow"});
