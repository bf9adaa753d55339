#pragma once
// The blocks a directory region keeps while it is open come from the pool
// of list blocks, whatever their size: the 49 regions hold a few megabytes
// in a few hundred small blocks, which the heap would fill a small page at a
// time (a page fault per 4 kB when the data loader opens them in a fresh
// process) where the pool fills them a huge page at a time. New items are
// left default-initialised, so that a block a file read fills is not
// zero-filled first.

#include "BlockPool.h"
#include "SanitizerBuild.h"

#include <cstdint>
#include <vector>

#ifdef QZ_SANITIZED
// Under the sanitizers every block comes from the heap, which they watch: a
// read past a region's rows or texts is reported there, and never in the
// pool's mappings.
inline constexpr std::size_t kLeastPooledRegionBytes = SIZE_MAX;
#else
inline constexpr std::size_t kLeastPooledRegionBytes = 0;
#endif

template <typename T>
using RegionVector = std::vector<T, CPooledBlockAllocator<T, kLeastPooledRegionBytes>>;
