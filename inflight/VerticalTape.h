#pragma once
// The common drawing of the upright tapes (ground speed, altitude, vertical
// speed): higher values higher up, the current value's mark in the middle
// under a value box that points at it, a caption at the top.

#include "InstrumentTape.h"

#include <string>

class CVerticalTape : public CInstrumentTape {
public:
    struct SStyle {
        int background;
        int ink;
        int step;                // units between marks
        int span;                // units the marks cover, from the first
        bool positiveOnly;       // marks of 0 and below are left out
        bool marksOnRight;       // labels on the left, the value box points right
        int labelSize;
        const char* caption;
        const char* subCaption;  // null for a one-line caption
        int captionBackground;
        int captionInk;
        int valueSize;
    };

    CVerticalTape(int length, int thickness, const SStyle& style);

    std::vector<STapeMark> Marks(double value) const override;

protected:
    virtual int FirstMark(double value) const = 0;
    virtual int MarkPosition(double value, int mark) const = 0;
    std::unique_ptr<CGDImage> Render(double value, bool known) override;

private:
    void DrawCaption(CGDImage& tape);
    void DrawValueBox(CGDImage& tape, double value, bool known);

    SStyle m_style;
};
