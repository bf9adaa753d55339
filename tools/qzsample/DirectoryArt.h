#pragma once
// The airport directory's installed pictures and style sheet below
// "Services/ZuriraZaruv/": the tab buttons and boxed-section headers the
// pages draw, the footer, the print style sheet, the help pictures the help
// menu opens and the location pictures of the sample businesses. The help
// pictures stand for the pages of a printed pilot's guide: each is a short
// page of our own text, marked as a sample that is not for navigation.

#include <string>

// Writes them below the data root; false, with the file in error, when one
// cannot be written.
bool WriteDirectoryArt(const std::string& dataRoot, std::string& error);

// The pictures the plates, directory and scanned-chart panes show when their
// data is not installed, below "Services/Quazel/images/".
bool WritePlaceholderArt(const std::string& dataRoot, std::string& error);
