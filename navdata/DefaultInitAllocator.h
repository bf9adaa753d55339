#pragma once
// An allocator whose resize leaves new bytes as they come from the heap
// rather than zero-filling them: for blocks that a file read fills at once.

#include <memory>
#include <utility>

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
