#pragma once
// The heap of the thread building a map, readied for the build. A build
// makes thousands of small pictures, labels and tips; on a heap that has not
// held them before, every new page is faulted in on its first write, which a
// virtual machine makes dear (a window's first build spent most of its time
// so, and readying the pages in the kernel ahead does not spare the write
// fault there). Readied, the build's new memory lies on huge pages the system
// maps at once, and it stays with the thread's heap for the builds after it
// instead of going back to the system after each one.
//
// A block of the build's size is taken and given back but for its part
// before the first huge page, which stays held and untouched, so that the
// heap's free memory begins at the huge pages.

// Cheap on a heap that is ready already; safe on any thread.
void ReadyBuildHeap();

#include "FreeMemoryGiveBack.h"

#include <cstddef>

// The whole pages inside a block about to be freed go back to the system
// now rather than at the heap's next trim: for memory that nothing on its
// heap will take again soon, such as a tile's decoded picture once its
// texture holds the texels.
void GiveBackPagesOf(const void* block, std::size_t bytes);
