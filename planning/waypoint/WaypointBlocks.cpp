#include "WaypointBlocks.h"

#include "SanitizerBuild.h"
#include "Waypoint.h"

#include <new>

namespace waypoint_blocks {

#ifdef QZ_SANITIZED

void* Take(std::size_t size)
{
    return ::operator new(size);
}

void Give(void* block, std::size_t)
{
    ::operator delete(block);
}

#else

namespace {

// Enough for the waypoints of the widest map layer's box and a route or two
// besides: under 2 MB a thread.
constexpr int kMostKept = 4096;

struct SKeptBlock {
    SKeptBlock* next;
};

// Plain data, so that it stands until the thread's end, after the release
// below has run; blocks given back after that are freed at once.
struct SShelf {
    SKeptBlock* first = nullptr;
    int count = 0;
    bool releaseArmed = false;
    bool closed = false;
};
thread_local SShelf shelf;

// Frees the thread's kept blocks as it ends. Made only in the threads that
// keep a block.
struct SRelease {
    SRelease() { shelf.releaseArmed = true; }
    ~SRelease()
    {
        while (shelf.first) {
            SKeptBlock* block = shelf.first;
            shelf.first = block->next;
            ::operator delete(block);
        }
        shelf.count = 0;
        shelf.closed = true;
    }
};
thread_local SRelease release;

} // namespace

void* Take(std::size_t size)
{
    if (size != sizeof(CWaypoint) || !shelf.first)
        return ::operator new(size);
    SKeptBlock* block = shelf.first;
    shelf.first = block->next;
    --shelf.count;
    return block;
}

void Give(void* block, std::size_t size)
{
    if (!block)
        return;
    if (size != sizeof(CWaypoint) || shelf.closed || shelf.count >= kMostKept) {
        ::operator delete(block);
        return;
    }
    if (!shelf.releaseArmed)
        static_cast<void>(&release);   // the first use makes it
    shelf.first = new (block) SKeptBlock{shelf.first};
    ++shelf.count;
}

#endif

} // namespace waypoint_blocks
