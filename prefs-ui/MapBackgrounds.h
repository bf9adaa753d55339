#pragma once
// The map's backgrounds (its chart types): the number the display
// preferences keep and the name the pilot picks it by, in the order they
// are offered. The portable layout carries only some of them.

#include <string>
#include <vector>

struct SMapBackground {
    int code;
    const char* name;
    bool portable;   // offered in the portable layout too
};

// Every background, in the order offered.
const std::vector<SMapBackground>& MapBackgrounds();
// The names offered in the layout.
std::vector<std::string> MapBackgroundNames(bool portable);
// The name of a number; empty for a number no background has.
std::string MapBackgroundName(int code);
// The number of a name; 0 (none) for a name no background has.
int MapBackgroundCode(const std::string& name);
