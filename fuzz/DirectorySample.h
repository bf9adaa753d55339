#pragma once
// A small directory region with a row in every table, a fuel report and a
// picture in each picture file: the directory fuzzer's baseline and seeds.

#include "DirectoryFileWriter.h"

#include <string>

// The four files of the region, in the order the fuzzer's first byte picks
// them: the data file, the fuel file, the diagram and the airspace pictures.
const char* const kDirectoryFiles[4] = {"fg_WA.dat", "fgFuel_WA.dat", "fg_WA.img", "fg_WA.spc"};

// The content (after the container header) of file i of the region.
Bytes DirectorySampleContent(int file);
