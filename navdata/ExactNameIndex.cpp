#include "ExactNameIndex.h"

#include "NameEntries.h"


std::uint32_t CExactNameIndex::Hash(std::string_view text)
{
    // FNV-1a: identifiers are a few bytes, for which it is cheaper than the
    // library's hash; the last step mixes the high bits into the slot bits.
    std::uint32_t hash = 2166136261u;
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash ^ (hash >> 16);
}

void CExactNameIndex::Build(const CNameEntries& names)
{
    Clear();
    if (!names.IsSorted())
        return;
    m_pNames = &names;
    size_t size = 16;
    while (size < 2 * names.GetCount())
        size *= 2;
    m_slots.assign(size, SSlot());
    const size_t mask = size - 1;
    for (size_t i = 0; i < names.GetCount(); ++i) {
        // Equal names stand together: only the first of a run is listed.
        if (i > 0 && names.At(i) == names.At(i - 1))
            continue;
        const std::uint32_t hash = Hash(names.At(i));
        size_t at = hash & mask;
        while (m_slots[at].entry != kNotFound)
            at = (at + 1) & mask;
        m_slots[at] = {hash, static_cast<std::int32_t>(i)};
    }
}

void CExactNameIndex::Clear()
{
    m_pNames = nullptr;
    m_slots.clear();
}

int CExactNameIndex::FindFirst(std::string_view text) const
{
    if (!m_pNames)
        return kNotIndexed;
    const std::uint32_t hash = Hash(text);
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask; m_slots[at].entry != kNotFound; at = (at + 1) & mask)
        if (m_slots[at].hash == hash && m_pNames->At(size_t(m_slots[at].entry)) == text)
            return m_slots[at].entry;
    return kNotFound;
}
