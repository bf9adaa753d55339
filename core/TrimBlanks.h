#pragma once
// Text without the blanks, tabs and line ends around it, as read from files,
// downloads and device answers.

#include <string>

std::string TrimBlanks(const std::string& text);
