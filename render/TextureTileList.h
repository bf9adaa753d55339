#pragma once
// The renderer's tile lists: tiles in descending order of sort value (so the
// smaller raster charts are drawn last, on top), equal values in the order
// they were added. The background list orders by kind first.

#include "SortedList.h"
#include "TextureTile.h"

// Owns its tiles; its owner deletes them (DeleteAll) while a context is
// current, since that frees their textures.
class CTextureTileList : public CSortedList {
public:
    int Compare(CObject* newItem, CObject* element) override;

    CTextureTile* TileAt(int index) const { return static_cast<CTextureTile*>(GetAt(index)); }
    // Every tile's in-use mark to 0, at the start of a build.
    void ClearInUse();
    // Deletes the tiles whose mark is 0, keeping the others in order;
    // returns how many it deleted.
    int RemoveUnused();
};

class CTextureVectorTileList : public CTextureTileList {
public:
    // A tile of a greater kind goes after the listed one; otherwise the
    // descending sort value decides.
    int Compare(CObject* newItem, CObject* element) override;
};
