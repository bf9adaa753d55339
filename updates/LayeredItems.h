#pragma once
// Data sets spread over several levels (terrain, satellite imagery) are
// checked and installed level by level: each level name stands in for the
// item's file stem.

#include <string>
#include <vector>

// The level names of an item id in order; null for an item of one file set.
const std::vector<std::string>* GetItemLevels(int itemId);
