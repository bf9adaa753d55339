#pragma once
// An aircraft's colours as one text: the colour codes joined with "/", in the
// order they were chosen, the primary colour first ("B/R").

#include <string>
#include <vector>

std::vector<std::string> SplitColorCodes(const std::string& colors);
// The colour text after the code was ticked (appended) or cleared (every
// part equal to it dropped).
std::string ToggleColorCode(const std::string& colors, const std::string& code, bool ticked);
