#include "DrawTextList.h"

#include "GDImage.h"
#include "TakenBits.h"

CDrawTextList::CDrawTextList(int width, int height) : m_pTaken(std::make_unique<CTakenBits>(width, height))
{
}

CDrawTextList::~CDrawTextList()
{
    DeleteAll();
}

CDrawTextItem* CDrawTextList::AddText(bool fixed, const std::string& text, POINT anchor, int priority,
                                      int secondKey, int fontSize, int color)
{
    auto* item = new CDrawTextItem(fixed, text, anchor, priority, secondKey, fontSize, color);
    Add(item);
    return item;
}

CDrawTextItem* CDrawTextList::AddImage(bool fixed, CGDImage* picture, POINT anchor, int priority, int secondKey,
                                       int fontSize)
{
    auto* item = new CDrawTextItem(fixed, "", anchor, priority, secondKey, fontSize, 0);
    item->SetPicture(std::unique_ptr<CGDImage>(picture));
    Add(item);
    return item;
}

void CDrawTextList::ReserveRect(int x, int y, int width, int height)
{
    if (m_pTaken)
        m_pTaken->Take({x, y, x + width, y + height});
}

void CDrawTextList::ReserveMask(int x, int y, const CGDImage& shape)
{
    if (m_pTaken)
        m_pTaken->Paste(shape, x, y, kTaken);
}

void CDrawTextList::DropMask()
{
    m_pTaken.reset();
}

int CDrawTextList::Compare(CObject* newItem, CObject* element)
{
    const auto* item = static_cast<CDrawTextItem*>(newItem);
    const auto* listed = static_cast<CDrawTextItem*>(element);
    if (item->GetPriority() != listed->GetPriority())
        return item->GetPriority() > listed->GetPriority() ? kGreater : kLess;
    if (item->GetSecondKey() != listed->GetSecondKey())
        return item->GetSecondKey() > listed->GetSecondKey() ? kGreater : kLess;
    return kEqual;
}

bool CDrawTextList::FindPlace(CDrawTextItem& item) const
{
    for (;;) {
        // Outside the mask counts as taken.
        if (!m_pTaken->AnyTaken(item.GetRect()))
            return true;
        if (!item.TryNextPosition())
            return false;
    }
}

int CDrawTextList::PlaceLabels()
{
    if (!m_pTaken)
        return GetSize();
    // Text extents come from the shared font caches: any picture measures.
    CGDImage measure(1, 1);
    for (int i = 0; i < GetSize(); ++i)
        ItemAt(i)->Measure(measure);

    int kept = 0;
    for (int i = 0; i < GetSize(); ++i) {
        CDrawTextItem* item = ItemAt(i);
        if (!FindPlace(*item) && item->GetSecondKey() != CDrawTextItem::kKeepAlways) {
            delete item;
            continue;
        }
        // A kept label takes its last candidate, wherever that is.
        const RECT rect = item->GetRect();
        m_pTaken->Take(rect);
        SetAt(kept++, item);
    }
    SetSize(kept);
    return kept;
}
