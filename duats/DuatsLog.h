#pragma once
// One line in the program's text log about the DUATS service. Never given a
// secret: callers log what happened, not what was sent.

#include <string>

void LogDuats(const std::string& text);
