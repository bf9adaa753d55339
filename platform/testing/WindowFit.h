#pragma once
// How the window tests tell that a window fits a pilot's lowest screen, and
// which window classes a ui library declares, so that each library's table of
// measured windows can be checked for one left out.

#include <QSize>

#include <gtest/gtest.h>

#include <set>
#include <string>

class QWidget;

// What a window has of a 1280 x 720 screen once its frame (title bar and
// borders) is taken off.
QSize LowScreenRoom();

// The smallest size the window can be given once laid out: its layout's
// minimum, the size a fixed-size window keeps, or for a window placing its
// controls by hand the extent of its controls.
QSize SmallestWindowSize(QWidget& window);

// Success when the window's smallest size is within LowScreenRoom(); the
// failure names the window's title and its smallest size.
::testing::AssertionResult FitsLowScreen(QWidget& window);

// The classes the headers of `folder` (not its sub-folders) declare deriving
// from one of `bases`, directly or through another class so declared there.
std::set<std::string> WindowClassesDeclaredIn(const std::string& folder, const std::set<std::string>& bases);
