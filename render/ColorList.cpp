#include "ColorList.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CColorList, CCoreList, VERSIONABLE_SCHEMA | 1)

int CColorList::AddColor(int value, int color)
{
    return Add(new CColorObject(value, color));
}

void CColorList::CopyFrom(const CColorList& other)
{
    if (&other == this)
        return;
    DeleteAll();
    for (int i = 0; i < other.GetSize(); ++i) {
        auto* copy = new CColorObject;
        copy->Copy(*other.Breakpoint(i));
        Add(copy);
    }
}

int CColorList::ColorForValue(int value) const
{
    const int count = GetSize();
    int upper = 0;
    for (; upper < count; ++upper) {
        if (value < Breakpoint(upper)->GetValue()) {
            // Blending starts only between the second and third breakpoints.
            if (upper <= 1)
                return Breakpoint(upper)->GetColor();
            break;
        }
    }
    if (upper == count)
        return m_defaultColor;

    // The walk passed the lower breakpoint, so lower <= value < upper and the
    // interval is never empty. Differences are taken in double: two int
    // values may lie further apart than an int can hold.
    const CColorObject* low = Breakpoint(upper - 1);
    const CColorObject* high = Breakpoint(upper);
    const double x = (static_cast<double>(value) - low->GetValue())
        / (static_cast<double>(high->GetValue()) - low->GetValue());
    int color = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int lowChannel = (low->GetColor() >> shift) & 0xFF;
        const int highChannel = (high->GetColor() >> shift) & 0xFF;
        const int channel = lowChannel + static_cast<int>(x * (highChannel - lowChannel));
        color |= (channel & 0xFF) << shift;
    }
    return color;
}

void CColorList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CCoreList::Serialize(ar);
        return;
    }
    DeleteAll();
    try {
        CCoreList::Serialize(ar);
    } catch (...) {
        DeleteAll();
        throw;
    }
    for (int i = 0; i < GetSize(); ++i) {
        const CObject* item = GetAt(i);
        if (!item || !item->IsKindOf(RUNTIME_CLASS(CColorObject))) {
            DeleteAll();
            return;
        }
    }
}
