#pragma once
// The renderings of texts drawn through the text cache, kept sorted by text.
// One list serves the whole program (g_pTextItems) and grows for the whole
// run. Map builds draw their labels on their own threads while frames draw
// theirs on the main thread, so every look-up and insertion takes the
// list's lock; an item, once rendered, is never changed nor removed, so its
// image is read without the lock.

#include "GDTextItem.h"
#include "SortedList.h"

#include <mutex>

class CGDTextItemList : public CSortedList {
public:
    // The item of that text, face and point size, or null.
    CGDTextItem* Find(const std::string& text, const std::string& fontPath, int pointSize) const;
    // The item's image, rendered and added first when there is none.
    CGDImage* GetTextImage(const std::string& text, const std::string& fontPath, SImageSize size, int pointSize);
    // The size the item was rendered for; 0, 0 when there is none.
    SImageSize GetTextSize(const std::string& text, const std::string& fontPath, int pointSize) const;

    CGDTextItem* ItemAt(int index) const { return static_cast<CGDTextItem*>(GetAt(index)); }
    int Compare(CObject* newItem, CObject* element) override;

private:
    CGDTextItem* FindLocked(const std::string& text, const std::string& fontPath, int pointSize) const;

    mutable std::mutex m_lock;
};

// The program's text cache: null until the application creates it at start.
extern CGDTextItemList* g_pTextItems;
