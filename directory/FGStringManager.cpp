#include "FGStringManager.h"

#include "DataBlockReader.h"

#include <algorithm>

bool CFGStringManager::Read(CDataBlockReader& in, const std::string& what)
{
    std::int32_t size = 0;
    return in.Block(size, 1, m_pool, false, what);
}

std::string CFGStringManager::GetString(std::int32_t offset) const
{
    if (offset < 0 || std::size_t(offset) >= m_pool.size())
        return {};
    const auto start = m_pool.begin() + offset;
    return std::string(start, std::find(start, m_pool.end(), 0));
}
