#include "DefaultInitAllocator.h"

#include <sys/mman.h>

void* MapFilledBlock(std::size_t bytes)
{
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (block == MAP_FAILED)
        throw std::bad_alloc();
    return block;
}

void UnmapFilledBlock(void* block, std::size_t bytes)
{
    munmap(block, bytes);
}
