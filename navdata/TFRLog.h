#pragma once
// One line in the program's log about TFR data that could not be used. The
// TFR download thread writes it too, so it may be called from any thread.

#include <string>

void WriteTFRLog(const std::string& problem);
