#pragma once
// Data sets spread over several levels (terrain, satellite imagery) are
// checked and installed level by level: each level name stands in for the
// item's file stem.

#include <string>
#include <vector>

// The stems an item's files are looked for by: a layered item's levels in
// order when no stem is given; otherwise the stem given, or else the item's
// own file name.
std::vector<std::string> GetItemStems(int itemId, const std::string& stem, const std::string& fileName);
