#include "ImageColorList.h"

#include "BlockWriter.h"
#include "File.h"

#include <cstdint>
#include <cstdio>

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

// An exchange sort, as the colour table's, so that colours of equal count
// come out in the same order as there.
void CImageColorList::SortByCount()
{
    const int count = GetSize();
    for (int j = 0; j < count; ++j) {
        for (int k = j + 1; k < count; ++k) {
            if (ItemAt(j)->m_nCount < ItemAt(k)->m_nCount) {
                CObject* held = GetAt(j);
                SetAt(j, GetAt(k));
                SetAt(k, held);
            }
        }
    }
}

void CImageColorList::NumberItems()
{
    for (int i = 0; i < GetSize(); ++i)
        ItemAt(i)->m_nIndex = i;
}

void CImageColorList::Write(CFile& file) const
{
    CBlockWriter writer;
    writer.WriteInt32(GetSize());
    file.Write(writer.GetBytes().data(), static_cast<unsigned>(writer.GetLength()));
    for (int i = 0; i < GetSize(); ++i)
        ItemAt(i)->Write(file);
}

int CImageColorList::CompareByCount(const CImageColor& a, const CImageColor& b)
{
    return a.m_nCount > b.m_nCount ? kLess : a.m_nCount < b.m_nCount ? kGreater : kEqual;
}

std::string CImageColorList::Trace() const
{
    std::string text;
    for (int i = 0; i < GetSize(); ++i) {
        char position[32];
        std::snprintf(position, sizeof position, "Color: %02X:  ", i);
        text += position + ItemAt(i)->Trace();
    }
    return text;
}
