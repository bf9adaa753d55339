#pragma once
// Saving a whole text file through a temporary file, synced to disk and then
// renamed into place (CAtomicFile), so a failed write or a crash never leaves
// a half-written file where the old one was.

#include <string>

// Writes text to path (a program path, "\"-separated or not). False, with no
// temporary file left behind and the old file untouched, when the file could
// not be written; then reason, when given, says why (CFileException::GetReason).
bool SaveTextFile(const std::string& path, const std::string& text, std::string* reason = nullptr);
