/*
 * Draws the heading scale as one wide image: Render paints the frame, then the marks that Marks
 * lays out, and DrawValueBox pastes the readout over them. Marks counts on past north in plain
 * degrees so that positions stay even, and LabelOf folds just the shown number back into one turn.
 */
#include "InstrumentCompassTape.h"

#include "RgbColours.h"
#include "ValueText.h"

namespace {

// Shows the scale through the box above its value line.
constexpr int kSeeThrough = 0xFAFAFF;
constexpr int kValueLine = 24;

// Folds by one turn at most, enough for marks within 70 degrees of a heading from 0 to 360: -60
// reads 300, 0 reads 360 and 370 reads 10.
int LabelOf(int mark)
{
    if (mark < 1)
        return mark + 360;
    if (mark > 360)
        return mark - 360;
    return mark;
}

}  // namespace

CInstrumentCompassTape::CInstrumentCompassTape(int length, int thickness) : CInstrumentTape(length, thickness) {}

std::vector<STapeMark> CInstrumentCompassTape::Marks(double degrees) const
{
    std::vector<STapeMark> marks;
    // The cast cuts toward zero: heading 5 starts at -60 and ends at 70, heading 95 starts at 20
    // and ends at 150.
    const int first = static_cast<int>((degrees - 70) / 10) * 10;
    for (int mark = first; mark < first + 140; mark += 10)
        marks.push_back({LabelOf(mark), static_cast<int>(GetLength() / 2 - (degrees - mark) * 6)});
    return marks;
}

std::unique_ptr<CGDImage> CInstrumentCompassTape::Render(double degrees, bool known)
{
    const int w = GetLength();
    const int h = SizeAcross(degrees);
    auto tape = std::make_unique<CGDImage>(w, h);
    tape->FillAll(kBlack);
    tape->SetThickness(3);
    tape->DrawLine(0, 0, w - 1, 0, kWhite);
    tape->DrawLine(0, 0, 0, h - 1, kWhite);
    tape->DrawLine(w - 1, 0, w - 1, h, kWhite);
    tape->DrawLine(0, h - 1, w, h - 1, kWhite);
    tape->SetThickness(5);
    for (const STapeMark& mark : Marks(degrees)) {
        const std::string label = ValueText("%d", mark.value);
        const SImageSize size = tape->GetTextExtent(label, 16, false);
        tape->DrawText(label, {mark.position - size.cx / 2, h - 21}, kWhite, 16, false, -1);
        tape->DrawLine(mark.position, 0, mark.position, 7, kWhite);
    }
    tape->SetThickness(1);
    DrawValueBox(*tape, degrees, known);
    return tape;
}

void CInstrumentCompassTape::DrawValueBox(CGDImage& tape, double degrees, bool known)
{
    const std::string text = ReadoutText(degrees, known);
    const SImageSize size = tape.GetTextExtent(text, 20, true);
    const int t = size.cx;
    CGDImage box(t + 26, tape.GetHeight() - 6);
    const int b = box.GetWidth();
    const int c = box.GetHeight();
    box.SetTransparentColor(kSeeThrough);
    box.FillAll(kBlack);
    // The upper part takes the transparent colour, so the scale stays visible beside the pointer.
    // On a tape 40 high the box is 34 high, which leaves 10 pixels here.
    box.DrawRectangle({0, 0, b, c - kValueLine}, kSeeThrough, true);
    // The dashes of no value sit in the middle of the value's line.
    box.DrawText(text, {b / 2 - t / 2, known ? c - 22 : c - kValueLine / 2 - size.cy / 2}, kWhite, 20, true, -1);
    const int line = c - kValueLine;
    box.DrawLine(0, c - 1, b - 1, c - 1, kWhite);
    box.DrawLine(0, line, 0, c - 1, kWhite);
    box.DrawLine(b - 1, line, b - 1, c - 1, kWhite);
    box.DrawLine(0, line, b / 2 - 5, line, kWhite);
    box.DrawLine(b / 2 - 5, line, b / 2, 0, kWhite);
    box.DrawLine(b / 2, 0, b / 2 + 5, line, kWhite);
    box.DrawLine(b / 2 + 5, line, b - 1, line, kWhite);
    // Pasted after the marks, or their labels would run through the value.
    tape.PasteImage(box, tape.GetWidth() / 2 - b / 2, 2, 0, 0);
}
