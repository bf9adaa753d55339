#pragma once
// The airport directory's data set as the application loads it: the
// program hands this hook to the application, which cannot link the
// directory itself.

#include "DirectoryDataHook.h"

SDirectoryDataHook MakeDirectoryDataHook();
