#pragma once
// The rows of the cockpit's touch list in display order, each child after its
// parent, and which of them show: a row's children show only while it and all
// its ancestors are expanded.

#include "CoreList.h"
#include "InflightListItem.h"

#include <cstdint>
#include <string>
#include <vector>

class CInflightListItems : public CCoreList {
public:
    CInflightListItems() = default;
    ~CInflightListItems() override;
    CInflightListItems(const CInflightListItems&) = delete;
    CInflightListItems& operator=(const CInflightListItems&) = delete;

    CInflightListItem* AddItem(const std::string& text);
    // Appends a top-level row, or puts a child at the end of its parent's
    // subtree; null, with nothing added, when the parent is not in the list.
    CInflightListItem* InsertItem(const std::string& text, CInflightListItem* parent, std::intptr_t data,
                                  int hasChildren);
    // Removes every descendant of item and answers the number of rows left.
    int DeleteChildItems(CInflightListItem* item);

    CInflightListItem* GetItem(int index) const;
    int IndexOf(const CInflightListItem* item) const;
    // The index of the first row carrying data; -1 when no row does.
    int FindItemByData(std::intptr_t data) const;

    // The indexes of the rows that show, in order.
    std::vector<int> VisibleRows() const;
    // Gives each showing row its top and height (heightOf(index)); a hidden
    // row gets top -1. Answers the total height.
    template <typename HeightOf>
    int Layout(HeightOf heightOf);
    // The showing row that holds the list coordinate y; -1 for none.
    int RowAt(int y) const;
};

template <typename HeightOf>
int CInflightListItems::Layout(HeightOf heightOf)
{
    for (int i = 0; i < GetSize(); ++i)
        GetItem(i)->m_top = -1;
    int total = 0;
    for (int index : VisibleRows()) {
        CInflightListItem* item = GetItem(index);
        item->m_top = total;
        item->m_height = heightOf(index);
        total += item->m_height;
    }
    return total;
}
