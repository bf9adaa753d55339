// The information box of a VOR at the closest zoom levels, with its ident in
// Morse as the chart boxes show it.

#include "BuildImageNavInfo.h"

#include "GDImage.h"
#include "RgbColours.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kBoxKey = 0xFAFAFF;
// The box's width for a name that fits it; a longer name widens the box.
constexpr int kBoxWidth = 130;
constexpr int kBoxHeight = 40;
constexpr int kNameSize = 16;
// The name keeps clear of the border and its cut corners, glyphs that
// reach past their advance included.
constexpr int kNameMarginPx = 4;

// International Morse code of the letters A to Z.
constexpr const char* kMorseLetters[26] = {
    ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",   ".---", "-.-",  ".-..", "--",
    "-.",   "---",  ".--.", "--.-", ".-.", "...",  "-",    "..-",  "...-", ".--",  "-..-", "-.--", "--..",
};

std::string FrequencyText(double frequencyMHz)
{
    char text[32];
    const double tenths = frequencyMHz * 10;
    std::snprintf(text, sizeof text, tenths == std::floor(tenths) ? "%.1f" : "%.2f", frequencyMHz);
    return text;
}

} // namespace

void CBuildImageNavInfo::DrawMorseDot(CGDImage& picture, SImagePoint& pen)
{
    picture.DrawLine(pen.x, pen.y, pen.x + 1, pen.y, kBlack);
    pen.x += 6;
}

void CBuildImageNavInfo::DrawMorseDash(CGDImage& picture, SImagePoint& pen)
{
    picture.DrawLine(pen.x, pen.y, pen.x + 5, pen.y, kBlack);
    pen.x += 11;
}

CGDImage* CBuildImageNavInfo::MakeVorBox(const std::string& name, const std::string& ident, double frequencyMHz)
{
    // The name is shown whole: a long one widens the box.
    CGDImage measure(1, 1);
    const SImageSize nameSize = measure.GetTextExtent(name, kNameSize, false);
    const int width = std::max(kBoxWidth, nameSize.cx + 2 * kNameMarginPx);
    auto* box = new CGDImage(width, kBoxHeight);
    box->FillAll(kBoxKey);
    box->SetTransparentColor(kBoxKey);
    // White inside the border, so the black text reads over any background.
    box->DrawFrame({0, 0, width, kBoxHeight}, 3, kBlack, true, kWhite);
    box->DrawText(name, {width / 2 - nameSize.cx / 2, 2}, kBlack, kNameSize, false, -1);
    if (frequencyMHz != 0)
        box->DrawText(FrequencyText(frequencyMHz), {3, 23}, kBlack, 12, false, -1);
    box->DrawText(ident, {50, 23}, kBlack, 12, false, -1);

    // One row per character; a character without a code keeps its row.
    box->SetThickness(2);
    for (std::size_t i = 0; i < ident.size(); ++i) {
        const char c = ident[i];
        if (c < 'A' || c > 'Z')
            continue;
        SImagePoint pen{88, 24 + 5 * static_cast<int>(i)};
        for (const char* mark = kMorseLetters[c - 'A']; *mark; ++mark) {
            if (*mark == '.')
                DrawMorseDot(*box, pen);
            else
                DrawMorseDash(*box, pen);
        }
    }
    box->SetThickness(1);
    return box;
}
