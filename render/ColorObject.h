#pragma once
// One breakpoint of a colour ramp: from this value on, this colour.

#include "CoreObject.h"

class CColorObject : public CCoreObject {
    DECLARE_SERIAL(CColorObject)
public:
    CColorObject() = default;
    // value in the caller's unit (feet or metres of elevation, feet of
    // clearance); color as 0x00RRGGBB, the layout of picture pixels.
    CColorObject(int value, int color);

    void Set(int value, int color);
    void Copy(const CColorObject& other);
    int GetValue() const { return m_value; }
    int GetColor() const { return m_color; }

    // The value, then the colour, each a 32-bit integer.
    void Serialize(CArchive& ar) override;

private:
    int m_value = 0;
    int m_color = 0;
};
