/*
 * Keeps a tree of rows as one flat list in which a row's subtree follows it directly. No child
 * lists exist: a subtree ends at the first row whose level is not deeper than its root's, and
 * inserting, deleting and hiding all rest on that. After rows are added, removed, expanded or
 * collapsed, Layout must run again before RowAt fits the list.
 */
#include "InflightListItems.h"

#include "InflightListItem.h"

CInflightListItems::~CInflightListItems()
{
    DeleteAll();
}

CInflightListItem* CInflightListItems::AddItem(const std::string& text)
{
    return InsertItem(text, nullptr, 0, 0);
}

CInflightListItem* CInflightListItems::InsertItem(const std::string& text, CInflightListItem* parent,
                                                  std::intptr_t data, int hasChildren)
{
    int at = GetSize();
    if (parent) {
        const int parentIndex = IndexOf(parent);
        if (parentIndex < 0)
            return nullptr;
        at = parentIndex + 1;
        // Steps over the whole existing subtree. With levels 0, 1, 2, 0 and the first row as
        // parent, at goes from 1 to 3, just before the second top-level row.
        while (at < GetSize() && GetItem(at)->GetLevel() > parent->GetLevel())
            ++at;
    }
    auto* item = new CInflightListItem(text, parent, data);
    item->m_hasChildren = hasChildren;
    InsertAt(at, item);
    return item;
}

int CInflightListItems::DeleteChildItems(CInflightListItem* item)
{
    const int index = IndexOf(item);
    if (index >= 0) {
        // The index stays the same because each removal moves the next row into its place; item
        // itself is kept.
        while (index + 1 < GetSize() && GetItem(index + 1)->GetLevel() > item->GetLevel()) {
            delete GetItem(index + 1);
            RemoveAt(index + 1);
        }
    }
    return GetSize();
}

CInflightListItem* CInflightListItems::GetItem(int index) const
{
    return index >= 0 && index < GetSize() ? static_cast<CInflightListItem*>(GetAt(index)) : nullptr;
}

int CInflightListItems::IndexOf(const CInflightListItem* item) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetAt(i) == item)
            return i;
    }
    return -1;
}

int CInflightListItems::FindItemByData(std::intptr_t data) const
{
    for (int i = 0; i < GetSize(); ++i) {
        if (GetItem(i)->m_data == data)
            return i;
    }
    return -1;
}

std::vector<int> CInflightListItems::VisibleRows() const
{
    std::vector<int> rows;
    int closedLevel = -1;   // -1: no closed branch above
    for (int i = 0; i < GetSize(); ++i) {
        const CInflightListItem* item = GetItem(i);
        // Hidden rows are skipped before they can change closedLevel, so an expanded row inside a
        // collapsed branch does not reveal its children.
        if (closedLevel >= 0 && item->GetLevel() > closedLevel)
            continue;
        rows.push_back(i);
        // A leaf that is not expanded also sets closedLevel, harmlessly, as no deeper row follows
        // it.
        closedLevel = item->m_expanded ? -1 : item->GetLevel();
    }
    return rows;
}

int CInflightListItems::RowAt(int y) const
{
    for (int index : VisibleRows()) {
        const CInflightListItem* item = GetItem(index);
        // The lower edge belongs to the next row: with a top of 0 and a height of 40, y 40 is
        // already the second row.
        if (y >= item->m_top && y < item->m_top + item->m_height)
            return index;
    }
    return -1;
}
