/*
 * Draws an upright instrument tape into a fresh image. Render fills and frames it, draws the marks
 * that Marks collects, then lays the caption and the value box on top. Derived classes decide
 * through FirstMark and MarkPosition which values appear and where; the style supplies colours,
 * spacing, texts and the side of the marks.
 */
#include "VerticalTape.h"

#include "RgbColours.h"
#include "ValueText.h"

namespace {

// The pointer's heights 10, 15 and 20 in DrawValueBox are written out for this height, with the
// tip at half of it, so they have to change together.
constexpr int kValueBoxHeight = 30;
// The pointer of the value box: its depth and its half height.
constexpr int kPointerDepth = 8;

}  // namespace

// The style is copied, but its captions are plain pointers, so their texts must outlive the tape.
CVerticalTape::CVerticalTape(int length, int thickness, const SStyle& style)
    : CInstrumentTape(length, thickness), m_style(style)
{
}

std::vector<STapeMark> CVerticalTape::Marks(double value) const
{
    std::vector<STapeMark> marks;
    const int first = FirstMark(value);
    // The end is exclusive: a first mark of 100 with a span of 50 and a step of 10 gives 100 to
    // 140, five marks. The step must be above 0 for the loop to end.
    for (int mark = first; mark < first + m_style.span; mark += m_style.step) {
        if (m_style.positiveOnly && mark <= 0)
            continue;
        marks.push_back({mark, MarkPosition(value, mark)});
    }
    return marks;
}

std::unique_ptr<CGDImage> CVerticalTape::Render(double value, bool known)
{
    const int w = SizeAcross(value);
    const int h = GetLength();
    auto tape = std::make_unique<CGDImage>(w, h);
    tape->FillAll(m_style.background);
    tape->SetThickness(3);
    tape->DrawLine(0, 0, w - 1, 0, m_style.ink);
    tape->DrawLine(0, 0, 0, h - 1, m_style.ink);
    tape->DrawLine(w - 1, 0, w - 1, h, m_style.ink);
    tape->DrawLine(0, h - 1, w, h - 1, m_style.ink);

    tape->SetThickness(5);
    // The marks are drawn even when the value is not known; the known flag reaches the value box
    // alone.
    for (const STapeMark& mark : Marks(value)) {
        const std::string label = ValueText("%d", mark.value);
        const SImageSize size = tape->GetTextExtent(label, m_style.labelSize, false);
        const int y = mark.position;
        const int labelX = m_style.marksOnRight ? 5 : w - size.cx - 4;
        tape->DrawText(label, {labelX, y - size.cy / 2}, m_style.ink, m_style.labelSize, false, -1);
        if (m_style.marksOnRight)
            tape->DrawLine(w - 7, y, w, y, m_style.ink);
        else
            tape->DrawLine(0, y, 7, y, m_style.ink);
    }
    tape->SetThickness(1);
    // Caption and value box come after the marks because they are pasted over whatever marks lie
    // beneath them.
    DrawCaption(*tape);
    DrawValueBox(*tape, value, known);
    return tape;
}

void CVerticalTape::DrawCaption(CGDImage& tape)
{
    const int w = tape.GetWidth();
    const SImageSize first = tape.GetTextExtent(m_style.caption, 12, false);
    const bool twoLines = m_style.subCaption != nullptr;
    // Two lines double the first line's height and add 6, so a text 14 high gives a box of 34,
    // with the second line starting at 17. A single line gives 17.
    CGDImage box(twoLines ? 198 : w - 2, twoLines ? 2 * first.cy + 6 : first.cy + 3);
    box.FillAll(m_style.captionBackground);
    box.DrawLine(0, box.GetHeight() - 1, 199, box.GetHeight() - 1, kBlack);
    box.DrawText(m_style.caption, {w / 2 - first.cx / 2, 1}, m_style.captionInk, 12, false, -1);
    if (twoLines) {
        const SImageSize second = box.GetTextExtent(m_style.subCaption, 10, false);
        box.DrawText(m_style.subCaption, {w / 2 - second.cx / 2, first.cy + 3}, m_style.captionInk, 10, false, -1);
    }
    tape.PasteImage(box, 1, 1, 0, 0);
}

void CVerticalTape::DrawValueBox(CGDImage& tape, double value, bool known)
{
    const int w = tape.GetWidth() - 6;
    const int bottom = kValueBoxHeight - 1;
    CGDImage box(w, kValueBoxHeight);
    box.FillAll(m_style.background);
    const int ink = m_style.ink;
    const std::string text = ReadoutText(value, known);
    const SImageSize size = box.GetTextExtent(text, m_style.valueSize, true);
    // The figures stand on the box's upper edge; the dashes of no value,
    // which are no taller than a line, in its middle.
    const int top = known ? 5 : kValueBoxHeight / 2 - size.cy / 2;
    if (m_style.marksOnRight) {
        // The body ends 8 pixels short of the box's right side, which leaves room for the
        // pointer's tip at w - 1.
        const int edge = w - kPointerDepth;
        box.DrawLine(0, bottom, edge, bottom, ink);
        box.DrawLine(0, 0, 0, bottom, ink);
        box.DrawLine(edge, 0, edge, 10, ink);
        box.DrawLine(edge, 10, w - 1, 15, ink);
        box.DrawLine(w - 1, 15, edge, 20, ink);
        box.DrawLine(edge, 20, edge, bottom, ink);
        box.DrawLine(0, 0, edge, 0, ink);
        box.DrawText(text, {2, top}, ink, m_style.valueSize, true, -1);
    } else {
        box.DrawLine(kPointerDepth, bottom, w - 1, bottom, ink);
        box.DrawLine(kPointerDepth, 0, kPointerDepth, 10, ink);
        box.DrawLine(kPointerDepth, 10, 0, 15, ink);
        box.DrawLine(0, 15, kPointerDepth, 20, ink);
        box.DrawLine(kPointerDepth, 20, kPointerDepth, bottom, ink);
        box.DrawLine(w - 1, 0, w - 1, bottom, ink);
        box.DrawLine(kPointerDepth, 0, w - 1, 0, ink);
        box.DrawText(text, {w - size.cx - 3, top}, ink, m_style.valueSize, true, -1);
    }
    // Centres the box on the tape: at a length of 400 it starts at 185, so the pointer's tip, 15
    // further down, is at 200.
    tape.PasteImage(box, 3, GetLength() / 2 - kValueBoxHeight / 2, 0, 0);
}
