#include "GDTextItemList.h"

CGDTextItemList* g_pTextItems = nullptr;

int CGDTextItemList::Compare(CObject* newItem, CObject* element)
{
    const int order = static_cast<CGDTextItem*>(newItem)->m_strText.compare(static_cast<CGDTextItem*>(element)->m_strText);
    return order < 0 ? kLess : order == 0 ? kEqual : kGreater;
}

CGDTextItem* CGDTextItemList::Find(const std::string& text, const std::string& fontPath, int pointSize) const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return FindLocked(text, fontPath, pointSize);
}

CGDTextItem* CGDTextItemList::FindLocked(const std::string& text, const std::string& fontPath, int pointSize) const
{
    // The first item whose text does not sort before the text, then forward
    // over the items of that text.
    int lo = 0;
    int hi = GetSize();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (ItemAt(mid)->m_strText < text)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < GetSize() && ItemAt(i)->m_strText == text; ++i) {
        CGDTextItem* item = ItemAt(i);
        if (item->m_strFontPath == fontPath && item->m_nPointSize == pointSize)
            return item;
    }
    return nullptr;
}

CGDImage* CGDTextItemList::GetTextImage(const std::string& text, const std::string& fontPath, SImageSize size,
                                        int pointSize)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    CGDTextItem* item = FindLocked(text, fontPath, pointSize);
    if (!item) {
        item = new CGDTextItem(text, fontPath, size, pointSize);
        Add(item);
    }
    return &item->m_image;
}

SImageSize CGDTextItemList::GetTextSize(const std::string& text, const std::string& fontPath, int pointSize) const
{
    const CGDTextItem* item = Find(text, fontPath, pointSize);
    return item ? item->m_size : SImageSize{};
}
