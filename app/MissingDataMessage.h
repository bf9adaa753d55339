#pragma once
// What the pilot is told once loading ends when navigation data is missing
// or damaged: which folder or file and what is wrong with it. The program
// goes on with whatever did load.

#include <string>
#include <vector>

// Empty when the data root held navigation points and no data file was bad;
// badFiles as the data loader gives them ("<file>: <what is wrong>").
std::string MissingDataMessage(const std::string& dataRoot, bool navigationPoints,
                               const std::vector<std::string>& badFiles);
