#pragma once
// The program names files with "\"-separated paths, in code and in its data
// files ("Local\UserPts.DAT", "\Services\Quazel\subdata.dat"). These helpers
// turn such a path into a Linux one.

#include <string>

// Replaces every '\' by '/'. Drive letters ("C:") are dropped.
std::string ToNativeSeparators(const std::string& programPath);

// ToNativeSeparators, then, where the path does not exist as written, each
// component not on disk as written matched without regard to case against what
// is (data sets made on a case-blind file system name their files in any
// case). Components that match nothing are kept as written, so the result can
// name a new file.
std::string NativePath(const std::string& programPath);

// Joins a folder and a "\"- or "/"-separated relative path with one '/'.
std::string JoinPath(const std::string& folder, const std::string& relative);
