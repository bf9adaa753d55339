/*
 * Holds the pool as raw bytes and cuts texts out of it on request, each as a new string.
 */
#include "FGStringManager.h"

#include "DataBlockReader.h"

#include <cstddef>
#include <cstring>

bool CFGStringManager::Read(CDataBlockReader& in, const std::string& what)
{
    std::int32_t size = 0;
    return in.Block(size, 1, m_pool, false, what);
}

std::string CFGStringManager::GetString(std::int32_t offset) const
{
    if (offset < 0 || std::size_t(offset) >= m_pool.size())
        return {};
    const auto* start = reinterpret_cast<const char*>(m_pool.data() + offset);
    const std::size_t left = m_pool.size() - std::size_t(offset);
    // The search is held to the bytes left: in a pool of "AB", a zero byte and "CD", offset 3
    // gives "CD".
    const void* end = std::memchr(start, 0, left);
    return std::string(start, end ? std::size_t(static_cast<const char*>(end) - start) : left);
}
