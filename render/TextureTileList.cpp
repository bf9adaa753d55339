/*
 * Orders tiles by their sort values and sweeps out the ones a build did not mark. ClearInUse comes
 * before the marking and RemoveUnused after it; a sweep straight after ClearInUse would delete
 * every tile.
 */
#include "TextureTileList.h"

int CTextureTileList::Compare(CObject* newItem, CObject* element)
{
    const double value = static_cast<CTextureTile*>(newItem)->GetSortValue();
    const double listed = static_cast<CTextureTile*>(element)->GetSortValue();
    if (listed < value)
        return kLess;
    return listed > value ? kGreater : kEqual;
}

void CTextureTileList::ClearInUse()
{
    for (int i = 0; i < GetSize(); ++i)
        TileAt(i)->SetInUse(0);
}

int CTextureTileList::RemoveUnused()
{
    const int size = GetSize();
    int kept = 0;
    // Closes the gaps in place: kept never passes i, so SetAt overwrites only slots already read.
    // Marks 1, 0, 1 move the third tile to slot 1 and return 1.
    for (int i = 0; i < GetSize(); ++i) {
        CTextureTile* tile = TileAt(i);
        if (tile->GetInUse() == 0)
            delete tile;
        else
            SetAt(kept++, tile);
    }
    SetSize(kept);
    return size - kept;
}

int CTextureVectorTileList::Compare(CObject* newItem, CObject* element)
{
    const auto* tile = static_cast<CTextureTile*>(newItem);
    const auto* listed = static_cast<CTextureTile*>(element);
    if (tile->GetKind() > listed->GetKind())
        return kGreater;
    return listed->GetSortValue() > tile->GetSortValue() ? kLess : kEqual;
}
