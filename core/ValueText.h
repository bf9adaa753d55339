#pragma once
// printf-style text of the value classes' fixed display formats.

#include <string>

std::string ValueText(const char* format, ...) __attribute__((format(printf, 1, 2)));
