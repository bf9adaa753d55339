#pragma once
// The labels of one map picture, collected while the layers draw and placed
// once at the end of the build, so that labels neither overlap each other nor
// cover the symbols the layers reserved. Labels are placed in order of
// priority, then second key, then arrival; a label that finds no free place
// is dropped, unless its second key asks to keep it.
//
// The occupancy mask is a picture of the map's size in which every taken
// pixel holds kTaken; the search reads a copy of it kept one bit a pixel.

#include "DrawTextItem.h"
#include "GDImage.h"
#include "SortedList.h"

#include <memory>

class CTakenBits;

class CDrawTextList : public CSortedList {
public:
    static constexpr int kTaken = 0x808080;
    static constexpr int kFree = 0xFAFAFF;

    CDrawTextList(int width, int height);
    // Over a mask picture filled with kFree.
    explicit CDrawTextList(std::unique_ptr<CGDImage> mask);
    // Deletes the labels.
    ~CDrawTextList() override;

    // A text label, inserted in order and returned for adjustments.
    CDrawTextItem* AddText(bool fixed, const std::string& text, POINT anchor, int priority, int secondKey,
                           int fontSize, int color);
    // A picture label; the list takes over the picture.
    CDrawTextItem* AddImage(bool fixed, CGDImage* picture, POINT anchor, int priority, int secondKey,
                            int fontSize);

    // Marks a symbol's rectangle taken. Reserving and placing do nothing
    // once the mask is handed over (TakeMask).
    void ReserveRect(int x, int y, int width, int height);
    // Marks the kTaken pixels of a shape taken; its pixels of the key colour
    // (its transparent colour) are left alone.
    void ReserveMask(int x, int y, const CGDImage& shape);

    // Measures every label, then places them in order; returns how many are left.
    int PlaceLabels();

    // By priority, then by second key; equal labels keep their arrival order.
    int Compare(CObject* newItem, CObject* element) override;

    CDrawTextItem* ItemAt(int index) const { return static_cast<CDrawTextItem*>(GetAt(index)); }
    bool HasMask() const { return m_pMask != nullptr; }
    const CGDImage& GetMask() const { return *m_pMask; }
    // Hands the mask over for another list's use; this list keeps only its
    // labels.
    std::unique_ptr<CGDImage> TakeMask() { return std::move(m_pMask); }

private:
    // Where the label's rectangle is free and inside the mask; false when it
    // finds no such place.
    bool FindPlace(CDrawTextItem& item) const;

    std::unique_ptr<CGDImage> m_pMask;
    // The mask's kTaken pixels, kept beside it for the search.
    std::unique_ptr<CTakenBits> m_pTaken;
};
