#pragma once
// The blocks the navigation lists keep for as long as they are open, packed
// together in mappings of whole huge pages, so that the system fills them a
// huge page at a time (one fault for 2 MB) rather than a small page at a time,
// while a list's blocks of under 2 MB share huge pages instead of each
// holding one. Freed space is taken again by later blocks; a mapping whose
// blocks are all freed is given back to the system, and so are the whole
// huge pages of any other freed stretch. Safe from any thread.

#include "DefaultInitAllocator.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

// A block of at least bytes, aligned for any type; throws std::bad_alloc
// when the system has no room.
void* TakePooledBlock(std::size_t bytes);
// Gives back a block of TakePooledBlock, with the size it was taken with.
void GivePooledBlock(void* block, std::size_t bytes);
// The bytes of the pool's mappings and the bytes of its blocks in use.
std::size_t GetPooledMappedBytes();
std::size_t GetPooledUsedBytes();

// Leaves new items default-initialised, as CDefaultInitAllocator, and takes
// blocks of at least leastPooledBytes from the pool; smaller ones come from
// the heap.
template <typename T, std::size_t leastPooledBytes = kMappedBlockBytes>
class CPooledBlockAllocator : public CDefaultInitAllocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = CPooledBlockAllocator<U, leastPooledBytes>;
    };

    CPooledBlockAllocator() = default;
    template <typename U>
    CPooledBlockAllocator(const CPooledBlockAllocator<U, leastPooledBytes>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count < leastPooledBytes / sizeof(T))
            return std::allocator<T>::allocate(count);
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(TakePooledBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count)
    {
        if (count < leastPooledBytes / sizeof(T))
            std::allocator<T>::deallocate(block, count);
        else
            GivePooledBlock(block, count * sizeof(T));
    }
};

// A block of a navigation file's bytes that a list keeps.
using PooledNavBytes = std::vector<unsigned char, CPooledBlockAllocator<unsigned char>>;
