#pragma once
// A scratch folder for fuzz programs whose readers take files: made once per
// process (a copy of the sample data set when asked), removed at exit. The
// program's text log goes nowhere, so a run of millions of inputs leaves no
// log behind.

#include "AppDataPaths.h"

#include <string>

// The folder; the first call makes it.
const std::string& FuzzFolder(bool withSampleData = false);
// A program installed at root whose user folders all lie below root, so that
// nothing reads or writes the user's home.
SAppFolderSources FolderSourcesBelow(const std::string& root);
// Writes bytes as the file at path under the folder.
void WriteFuzzFile(const std::string& relativePath, const unsigned char* data, std::size_t size);
