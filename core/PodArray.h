#pragma once
// A growable array of plain records that grows in place: the allocator can
// extend a large block without copying it or touching its pages again, which
// keeps the index of a many-megabyte document cheap to build. Elements added
// by growing are uninitialised until the owner writes them.

#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

template <typename T>
class CPodArray {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved as bytes");

public:
    CPodArray() = default;
    CPodArray(const CPodArray& other) { *this = other; }
    CPodArray& operator=(const CPodArray& other)
    {
        if (this != &other) {
            SetSize(other.m_size);
            if (m_size)
                std::memcpy(m_data, other.m_data, m_size * sizeof(T));
        }
        return *this;
    }
    ~CPodArray() { std::free(m_data); }

    int GetSize() const { return m_size; }
    T& operator[](int index) { return m_data[index]; }
    const T& operator[](int index) const { return m_data[index]; }

    // Grows or shrinks to size elements; the first min(old, new) keep their values.
    void SetSize(int size)
    {
        if (size == m_size)
            return;
        void* grown = std::realloc(m_data, static_cast<size_t>(size > 0 ? size : 1) * sizeof(T));
        if (!grown)
            throw std::bad_alloc();
        m_data = static_cast<T*>(grown);
        m_size = size;
    }

private:
    T* m_data = nullptr;
    int m_size = 0;
};
