#pragma once
// Case changes of identifiers and folder names (plain ASCII).

#include <string>

std::string UpperText(std::string text);
std::string LowerText(std::string text);
