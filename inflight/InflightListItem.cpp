#include "InflightListItem.h"

CInflightListItem::CInflightListItem(const std::string& text, CInflightListItem* parent, std::intptr_t data)
    : m_data(data), m_texts{text}, m_pParent(parent), m_level(parent ? parent->GetLevel() + 1 : 0)
{
}

void CInflightListItem::SetText(int column, const std::string& text)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(m_texts.size()))
        m_texts.resize(column + 1);
    m_texts[column] = text;
}

std::string CInflightListItem::GetText(int column) const
{
    return column >= 0 && column < static_cast<int>(m_texts.size()) ? m_texts[column] : "";
}
