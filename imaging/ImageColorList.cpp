#include "ImageColorList.h"

#include <cstdint>

namespace {

bool Below(int a, int b)
{
    return static_cast<std::uint32_t>(a) < static_cast<std::uint32_t>(b);
}

} // namespace

int CImageColorList::Compare(CObject* newItem, CObject* element)
{
    int a = static_cast<CImageColor*>(newItem)->m_nColor;
    int b = static_cast<CImageColor*>(element)->m_nColor;
    return Below(a, b) ? kLess : a == b ? kEqual : kGreater;
}

int CImageColorList::Search(int color) const
{
    const int count = GetSize();
    if (count == 0)
        return -1;
    int lo = 0;
    int hi = count - 1;
    int mid = hi / 2;
    do {
        if (Below(ItemAt(mid)->m_nColor, color))
            lo = mid;
        else
            hi = mid;
        mid = (lo + hi) / 2;
    } while (hi - lo > 1);
    while (mid < count - 1 && Below(ItemAt(mid)->m_nColor, color))
        ++mid;
    return mid;
}

CImageColor* CImageColorList::Find(int color) const
{
    int at = Search(color);
    return at >= 0 && ItemAt(at)->m_nColor == color ? ItemAt(at) : nullptr;
}

int CImageColorList::IndexOf(int color) const
{
    int at = Search(color);
    return at >= 0 && ItemAt(at)->m_nColor == color ? at : 0xFFFF;
}

void CImageColorList::AddColor(int color)
{
    if (CImageColor* item = Find(color))
        ++item->m_nCount;
    else
        Add(new CImageColor(color));
}
