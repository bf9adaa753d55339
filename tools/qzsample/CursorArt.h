#pragma once
// Draws the six mouse cursors of the map and image windows (open hand, closed
// hand, route editing, ruler, zoom in, zoom out) and writes each as the
// Windows cursor file the program reads beside its icon package.

#include <string>

// False when a file cannot be written; folder is the icon package's folder.
bool WriteCursorFiles(const std::string& folder);
