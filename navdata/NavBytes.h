#pragma once
// A block of a navigation file's bytes that a file read fills: left unfilled
// until then.

#include "DefaultInitAllocator.h"

#include <vector>

using NavBytes = std::vector<unsigned char, CDefaultInitAllocator<unsigned char>>;
