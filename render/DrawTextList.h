#pragma once
// The labels of one map picture, collected while the layers draw and placed
// once at the end of the build, so that labels neither overlap each other nor
// cover the symbols the layers reserved. Labels are placed in order of
// priority, then second key, then arrival; a label that finds no free place
// is dropped, unless its second key asks to keep it.
//
// The occupancy mask holds one bit for each pixel of the map: a map-sized
// picture would cost a build as much memory as its main picture.

#include "DrawTextItem.h"
#include "GDImage.h"
#include "SortedList.h"

#include <memory>

class CTakenBits;

class CDrawTextList : public CSortedList {
public:
    // The colour a reserved shape marks its taken pixels with; kFree is the
    // usual key colour of such shapes.
    static constexpr int kTaken = 0x808080;
    static constexpr int kFree = 0xFAFAFF;

    // Nothing taken in a mask of the map's size.
    CDrawTextList(int width, int height);
    // Deletes the labels.
    ~CDrawTextList() override;

    // A text label, inserted in order and returned for adjustments.
    CDrawTextItem* AddText(bool fixed, const std::string& text, POINT anchor, int priority, int secondKey,
                           int fontSize, int color);
    // A picture label; the list takes over the picture.
    CDrawTextItem* AddImage(bool fixed, CGDImage* picture, POINT anchor, int priority, int secondKey,
                            int fontSize);

    // Marks a symbol's rectangle taken. Reserving and placing do nothing
    // once the mask is dropped (DropMask).
    void ReserveRect(int x, int y, int width, int height);
    // Marks the kTaken pixels of a shape taken; its pixels of the key colour
    // (its transparent colour) are left alone.
    void ReserveMask(int x, int y, const CGDImage& shape);

    // Measures every label, then places them in order; returns how many are left.
    int PlaceLabels();

    // By priority, then by second key; equal labels keep their arrival order.
    int Compare(CObject* newItem, CObject* element) override;

    CDrawTextItem* ItemAt(int index) const { return static_cast<CDrawTextItem*>(GetAt(index)); }
    bool HasMask() const { return m_pTaken != nullptr; }
    const CTakenBits& GetMask() const { return *m_pTaken; }
    // Lets the mask's memory go once the labels are placed; this list keeps
    // only its labels.
    void DropMask();

private:
    // Where the label's rectangle is free and inside the mask; false when it
    // finds no such place.
    bool FindPlace(CDrawTextItem& item) const;

    std::unique_ptr<CTakenBits> m_pTaken;
};
