#pragma once
// The memory of waypoints. Searches and map layers make and drop them by the
// hundred (a one-degree box of the map holds about a hundred), and past its
// small per-thread cache the system allocator sorts every such block into its
// bins and merges it with its neighbours. Each thread keeps instead the
// blocks of the waypoints it deleted, up to a bound, for the next ones it
// makes. A waypoint may be deleted by another thread than made it: its block
// then serves that thread. Sanitized builds use the system allocator alone,
// so that a waypoint used after its deletion is still caught.

#include <cstddef>

namespace waypoint_blocks {

// A block of the size, kept or new.
void* Take(std::size_t size);
// Keeps the block for the thread's next waypoint of that size, or frees it.
void Give(void* block, std::size_t size);

} // namespace waypoint_blocks
