#pragma once
// The action log of a chaos run: one line per step, written straight to the
// file (no buffer), so a crash loses none. The run script prints its tail.

#include <string>

// Opens (appends to) the log; without one, lines go to standard error.
void OpenChaosLog(const std::string& path);
// Writes one line; safe from any thread.
void ChaosLogLine(const std::string& line);
