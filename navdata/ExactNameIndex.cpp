#include "ExactNameIndex.h"

#include "NameEntries.h"

#include <cstdint>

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
    // Equal names stand together: only the first of a run is listed.
    for (size_t i = 0, next = 0; i < names.GetCount(); i = next) {
        const std::string_view text = names.At(i);
        for (next = i + 1; next < names.GetCount() && names.At(next) == text; ++next) {
        }
        const std::uint32_t hash = Hash(text);
        size_t at = hash & mask;
        while (m_slots[at].entry != kNotFound)
            at = (at + 1) & mask;
        SSlot& slot = m_slots[at];
        slot.hash = hash;
        slot.entry = static_cast<std::int32_t>(i);
        slot.runCount = next - i <= UINT8_MAX ? std::uint8_t(next - i) : 0;
        if (next - i == 1) {
            const CNameEntries::CNumbers numbers = names.NumbersOf(i, text.size());
            if (numbers.size() == 1 && *numbers.begin() <= DWORD(INT32_MAX))
                slot.onlyRecord = std::int32_t(*numbers.begin());
        }
        if (text.size() <= kHeldBytes) {
            text.copy(slot.text, text.size());
            slot.textBytes = std::uint8_t(text.size());
        }
    }
}

void CExactNameIndex::Clear()
{
    m_pNames = nullptr;
    m_slots.clear();
}

CExactNameIndex::SRun CExactNameIndex::FindRun(std::string_view text) const
{
    if (!m_pNames)
        return {kNotIndexed, 0};
    const std::uint32_t hash = Hash(text);
    const size_t mask = m_slots.size() - 1;
    for (size_t at = hash & mask; m_slots[at].entry != kNotFound; at = (at + 1) & mask) {
        const SSlot& slot = m_slots[at];
        if (slot.hash != hash)
            continue;
        const bool equal = slot.textBytes == kNotHeld ? m_pNames->At(size_t(slot.entry)) == text
                                                      : std::string_view(slot.text, slot.textBytes) == text;
        if (!equal)
            continue;
        if (slot.runCount)
            return {slot.entry, slot.runCount, slot.onlyRecord};
        int count = 1;
        while (size_t(slot.entry + count) < m_pNames->GetCount() && m_pNames->At(size_t(slot.entry + count)) == text)
            ++count;
        return {slot.entry, count};
    }
    return {kNotFound, 0};
}
