#pragma once
// A colour ramp: integer values (elevations, clearances, distances) to
// colours through a short table of breakpoints. The breakpoints stay in the
// order they were added, which callers keep ascending by value (two may share
// a value); the list never sorts them. The list owns its breakpoints but, like
// every core list, leaves deleting them to its owner (SafeDeleteList).

#include "ColorObject.h"
#include "CoreList.h"

class CColorList : public CCoreList {
    DECLARE_SERIAL(CColorList)
public:
    CColorList() = default;

    // Appends a breakpoint and returns its index.
    int AddColor(int value, int color);
    // Replaces the own breakpoints by copies of the other list's.
    void CopyFrom(const CColorList& other);

    // The 0x00RRGGBB colour of value. Below the first breakpoint it is the
    // first colour; from the first breakpoint up to the second it is the
    // second colour, flat; between later neighbours it blends channel by
    // channel; at or above the last breakpoint (and for an empty ramp) it is
    // the default colour, not the last breakpoint's.
    int ColorForValue(int value) const;
    void SetDefaultColor(int color) { m_defaultColor = color; }

    // Only the breakpoints are stored, as an object array; the default colour
    // is not. A stored array holding anything but breakpoints reads as an
    // empty ramp.
    void Serialize(CArchive& ar) override;

private:
    const CColorObject* Breakpoint(int index) const { return static_cast<const CColorObject*>(GetAt(index)); }

    int m_defaultColor = 0xE0E0E0;
};
