#pragma once
// An allocator whose resize leaves new bytes as they come from the heap
// rather than zero-filling them: for blocks that a file read fills at once.
// Large blocks are mapped from the system on a huge-page boundary, so that
// filling one takes a page fault per whole 2 MB of it rather than one per 4 kB,
// and their pages are put in as they are mapped.

#include "HugePageBlock.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

// Blocks of at least this many bytes are mapped rather than taken from the
// heap (which maps blocks this large too, but in small pages).
constexpr std::size_t kMappedBlockBytes = 128 * 1024;

template <typename T>
class CDefaultInitAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = CDefaultInitAllocator<U>;
    };

    CDefaultInitAllocator() = default;
    template <typename U>
    CDefaultInitAllocator(const CDefaultInitAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count < kMappedBlockBytes / sizeof(T))
            return std::allocator<T>::allocate(count);
        if (count > std::size_t(-1) / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(MapHugePageBlock(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count)
    {
        if (count < kMappedBlockBytes / sizeof(T))
            std::allocator<T>::deallocate(block, count);
        else
            UnmapHugePageBlock(block, count * sizeof(T));
    }

    template <typename U>
    void construct(U* at)
    {
        ::new (static_cast<void*>(at)) U;
    }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args)
    {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};
