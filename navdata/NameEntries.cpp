#include "NameEntries.h"

#include <algorithm>
#include <utility>

namespace {

bool IsLower(unsigned char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

void CNameEntries::Reserve(size_t count, size_t bytes)
{
    m_offsets.reserve(4 * count);
    m_block.reserve(bytes);
}

void CNameEntries::Take(NavBytes&& offsets, NavBytes&& block)
{
    m_offsets = std::move(offsets);
    m_block = std::move(block);
}

void CNameEntries::AppendWord(NavBytes& bytes, DWORD value)
{
    bytes.resize(bytes.size() + 4);
    PutUInt32(value, bytes.data() + bytes.size() - 4);
}

void CNameEntries::Add(std::string_view text)
{
    AppendWord(m_offsets, static_cast<DWORD>(m_block.size()));
    m_block.insert(m_block.end(), text.begin(), text.end());
    m_block.push_back(0);
    AppendWord(m_block, 0);
}

void CNameEntries::AddNumber(size_t entry, DWORD number)
{
    const size_t countAt = CountAt(entry);
    const DWORD count = GetUInt32(m_block.data() + countAt);
    const size_t at = countAt + 4 + 4 * size_t(count);
    const unsigned char bytes[4] = {};
    m_block.insert(m_block.begin() + std::ptrdiff_t(at), bytes, bytes + 4);
    PutUInt32(number, m_block.data() + at);
    PutUInt32(count + 1, m_block.data() + countAt);
    for (size_t e = 0; e < GetCount(); ++e)
        if (OffsetOf(e) >= at)
            PutUInt32(static_cast<DWORD>(OffsetOf(e) + 4), m_offsets.data() + 4 * e);
}

void CNameEntries::Clear()
{
    m_offsets.clear();
    m_block.clear();
}

std::vector<std::uint16_t> CNameEntries::TextLengths() const
{
    std::vector<std::uint16_t> lengths(GetCount());
    for (size_t e = 0; e < lengths.size(); ++e)
        lengths[e] = static_cast<std::uint16_t>(std::min<size_t>(At(e).size(), 0xFFFF));
    return lengths;
}

bool CNameEntries::IsSorted() const
{
    for (size_t e = 1; e < GetCount(); ++e)
        if (At(e) < At(e - 1))
            return false;
    return true;
}

bool CNameEntries::HasLowerCase() const
{
    for (size_t e = 0; e < GetCount(); ++e)
        if (std::ranges::any_of(At(e), [](char c) { return IsLower(static_cast<unsigned char>(c)); }))
            return true;
    return false;
}

CNameEntries CNameEntries::UpperCased() const
{
    CNameEntries upper;
    upper.m_offsets = m_offsets;
    upper.m_block = m_block;
    for (size_t e = 0; e < GetCount(); ++e) {
        unsigned char* text = upper.m_block.data() + OffsetOf(e);
        for (size_t i = 0; i < At(e).size(); ++i)
            if (IsLower(text[i]))
                text[i] = static_cast<unsigned char>(text[i] - 'a' + 'A');
    }
    return upper;
}
