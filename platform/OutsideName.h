#pragma once
// Names taken from outside input (a catalogue's folders, a package's entries)
// are joined to the program's own folders; they must never lead out of them.

#include <string>

// Whether a "\"- or "/"-separated relative path stays inside the folder it is
// joined to: not absolute, no drive, no ".." component. The empty path names
// the folder itself.
bool StaysInsideFolder(const std::string& relative);
