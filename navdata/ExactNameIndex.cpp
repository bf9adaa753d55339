#include "ExactNameIndex.h"

#include <algorithm>

void CExactNameIndex::Build(const std::vector<std::string>& names)
{
    Clear();
    m_bSorted = std::is_sorted(names.begin(), names.end());
    if (!m_bSorted)
        return;
    m_firstEntries.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        m_firstEntries.emplace(names[i], static_cast<int>(i));
}

void CExactNameIndex::Clear()
{
    m_bSorted = false;
    m_firstEntries.clear();
}

int CExactNameIndex::FindFirst(std::string_view text) const
{
    if (!m_bSorted)
        return kNotIndexed;
    const auto found = m_firstEntries.find(text);
    return found == m_firstEntries.end() ? kNotFound : found->second;
}
