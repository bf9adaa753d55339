#include "NameTexts.h"

#include <algorithm>

namespace {

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

} // namespace

void CNameTexts::Reserve(size_t count, size_t bytes)
{
    m_spans.reserve(count);
    m_block.reserve(bytes);
}

void CNameTexts::Add(std::string_view text)
{
    m_spans.push_back({static_cast<std::uint32_t>(m_block.size()), static_cast<std::uint32_t>(text.size())});
    m_block.append(text);
}

void CNameTexts::Clear()
{
    m_spans.clear();
    m_block.clear();
}

bool CNameTexts::IsSorted() const
{
    for (size_t i = 1; i < GetCount(); ++i)
        if (At(i) < At(i - 1))
            return false;
    return true;
}

bool CNameTexts::HasLowerCase() const
{
    return std::any_of(m_block.begin(), m_block.end(), IsLower);
}

CNameTexts CNameTexts::UpperCased() const
{
    CNameTexts upper;
    upper.m_spans = m_spans;
    upper.m_block = m_block;
    for (char& c : upper.m_block)
        if (IsLower(c))
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}
