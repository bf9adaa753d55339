/*
 * Stores a row's texts and pictures by column. Texts sit in a vector indexed by column, while
 * pictures are column and pointer pairs, since few columns need one. The level is worked out from
 * the parent once, at construction.
 */
#include "InflightListItem.h"

#include <algorithm>

CInflightListItem::CInflightListItem(const std::string& text, CInflightListItem* parent, std::intptr_t data)
    : m_data(data), m_texts{text}, m_pParent(parent), m_level(parent ? parent->GetLevel() + 1 : 0)
{
}

void CInflightListItem::SetText(int column, const std::string& text)
{
    if (column < 0)
        return;
    // Setting column 3 on a row with one text grows the vector to 4 and leaves columns 1 and 2
    // empty.
    if (column >= static_cast<int>(m_texts.size()))
        m_texts.resize(column + 1);
    m_texts[column] = text;
}

std::string CInflightListItem::GetText(int column) const
{
    return column >= 0 && column < static_cast<int>(m_texts.size()) ? m_texts[column] : "";
}

void CInflightListItem::SetImage(int column, const CGDImage* image)
{
    // Replacing in place keeps one picture per column, which RemoveImage relies on when it erases
    // a single entry.
    for (auto& [imageColumn, picture] : m_images) {
        if (imageColumn == column) {
            picture = image;
            return;
        }
    }
    m_images.emplace_back(column, image);
}

const CGDImage* CInflightListItem::GetImage(int column) const
{
    for (const auto& [imageColumn, picture] : m_images) {
        if (imageColumn == column)
            return picture;
    }
    return nullptr;
}

void CInflightListItem::RemoveImage(int column)
{
    const auto found = std::find_if(m_images.begin(), m_images.end(),
                                    [column](const auto& entry) { return entry.first == column; });
    if (found != m_images.end())
        m_images.erase(found);
}
