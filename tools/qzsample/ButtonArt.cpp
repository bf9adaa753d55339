/*
 * Paints the toolbar faces in code, at fixed pixel coordinates, and returns them as a list of file
 * names with their pictures. The faces start from the keyed canvas that Face makes, while the
 * background strip and the check mark set up canvases of their own. Pen thickness is state held by
 * each picture, so the functions that widen it set it back to 1 before they return.
 * DrawToolbarButtons calls every drawing function and moves each result into the list under its
 * name.
 */
#include "ButtonArt.h"

#include "ArtPalette.h"
#include "GDImage.h"

#include <array>

namespace {

// The toolbar makes this colour transparent in every button picture.
constexpr int kButtonKey = 0xFAFAFF;
// The faces are drawn with fixed coordinates that fit 0 to 25, so a change here resizes the canvas
// but not the drawings on it.
constexpr int kFaceSize = 26;

// Colours are packed as 0xRRGGBB, the layout Background builds with its shifts. A drawing colour
// must not equal kButtonKey, or the parts drawn in it would turn transparent.
constexpr int kButtonInk = 0x202020;
constexpr int kGlass = 0xB8D8F0;
constexpr int kRulerYellow = 0xE8C040;
constexpr int kHandSkin = 0xF0C8A0;
constexpr int kRainGreen = 0x30A030;
constexpr int kTerrainBrown = 0x8A6A3A;

// The fill and the transparent colour have to be the same value, so that untouched pixels let the
// toolbar show through. White parts stay opaque because 0xFFFFFF differs from the key 0xFAFAFF.
std::unique_ptr<CGDImage> Face()
{
    auto picture = std::make_unique<CGDImage>(kFaceSize, kFaceSize);
    picture->FillAll(kButtonKey);
    picture->SetTransparentColor(kButtonKey);
    return picture;
}

// A lens with its handle down to the right; the zoom faces add a sign.
std::unique_ptr<CGDImage> Magnifier(int sign)
{
    auto picture = Face();
    picture->FillCircle(10, 10, 7, kGlass);
    picture->SetThickness(2);
    picture->DrawThickArc(10, 10, 15, 15, 0, 360, kButtonInk);
    picture->SetThickness(4);
    picture->DrawThickLine(16, 16, 22, 22, kButtonInk);
    picture->SetThickness(2);
    // Two separate tests build the sign: 1 passes both and gives a plus, -1 passes only this one
    // and gives a minus, 0 passes neither and leaves the lens empty.
    if (sign != 0)
        picture->DrawThickLine(6, 10, 14, 10, kButtonInk);
    if (sign > 0)
        picture->DrawThickLine(10, 6, 10, 14, kButtonInk);
    picture->SetThickness(1);
    return picture;
}

std::unique_ptr<CGDImage> Hand()
{
    auto picture = Face();
    picture->DrawRectangle({7, 12, 19, 22}, kHandSkin, true);
    // The outer fingers, at x 7 and 16, start at row 6 and the inner two at row 4, so the tips
    // form a curve; each ends at row 12, where the palm begins.
    for (const int x : {7, 10, 13, 16})
        picture->DrawRectangle({x, 4 + (x == 7 || x == 16 ? 2 : 0), x + 2, 12}, kHandSkin, true);
    picture->DrawRectangle({19, 10, 22, 16}, kHandSkin, true);
    const SImagePoint outline[] = {{6, 22}, {6, 6}, {9, 6}, {9, 4}, {18, 4}, {18, 10}, {22, 10}, {20, 22}};
    // The outline follows the fills so that they cannot cover it. The count must match the number
    // of points in the array.
    picture->DrawPolygon(outline, 8, kButtonInk);
    return picture;
}

std::unique_ptr<CGDImage> Pointer()
{
    auto picture = Face();
    const SImagePoint arrow[] = {{6, 3}, {6, 20}, {10, 16}, {14, 23}, {17, 22}, {13, 15}, {19, 15}};
    picture->DrawFilledPolygon(arrow, 7, 0xFFFFFF);
    picture->DrawPolygon(arrow, 7, kButtonInk);
    return picture;
}

std::unique_ptr<CGDImage> Ruler()
{
    auto picture = Face();
    const SImagePoint body[] = {{2, 18}, {18, 2}, {24, 8}, {8, 24}};
    picture->DrawFilledPolygon(body, 4, kRulerYellow);
    picture->DrawPolygon(body, 4, kButtonInk);
    // Each step goes 3 right and 3 up, so the ticks start on the long edge, where x + y is 20: i =
    // 1 gives (5, 15), i = 5 gives (17, 3). Odd ticks run 3 pixels inward and even ones 5, and
    // both stop short of the far edge, where the sum is 32.
    for (int i = 1; i < 6; ++i) {
        const int x = 2 + 3 * i;
        const int y = 18 - 3 * i;
        picture->DrawLine(x, y, x + (i % 2 ? 3 : 5), y + (i % 2 ? 3 : 5), kButtonInk);
    }
    return picture;
}

std::unique_ptr<CGDImage> Route()
{
    auto picture = Face();
    const SImagePoint points[] = {{4, 20}, {11, 8}, {17, 15}, {22, 5}};
    picture->SetThickness(2);
    for (int i = 1; i < 4; ++i)
        picture->DrawThickLine(points[i - 1], points[i], kRouteMagenta);
    picture->SetThickness(1);
    for (const SImagePoint& p : points)
        picture->FillCircle(p.x, p.y, 2, kButtonInk);
    return picture;
}

std::unique_ptr<CGDImage> Choices()
{
    auto picture = Face();
    for (int row = 0; row < 3; ++row) {
        const int y = 6 + 7 * row;
        picture->DrawLine(3, y, 22, y, kButtonInk);
        // The term (row * 2 + 1) % 3 runs 1, 0, 2, which puts the knobs at x 12, 6 and 18, so the
        // three sliders look set differently.
        const int knob = 6 + 6 * ((row * 2 + 1) % 3);
        picture->DrawRectangle({knob - 2, y - 3, knob + 2, y + 3}, 0x606060, true);
    }
    return picture;
}

std::unique_ptr<CGDImage> WeatherButton()
{
    auto picture = Face();
    picture->FillCircle(9, 11, 5, kCloudGrey);
    picture->FillCircle(15, 9, 6, kCloudGrey);
    picture->DrawRectangle({5, 11, 21, 16}, kCloudGrey, true);
    for (const int x : {7, 12, 17})
        picture->DrawLine(x, 18, x - 2, 23, kRainGreen);
    return picture;
}

std::unique_ptr<CGDImage> Profile()
{
    auto picture = Face();
    const SImagePoint ground[] = {{2, 23}, {2, 18}, {8, 11}, {12, 15}, {17, 7}, {23, 16}, {23, 23}};
    picture->DrawFilledPolygon(ground, 7, kTerrainBrown);
    picture->SetThickness(2);
    picture->DrawThickLine(2, 6, 23, 4, kRouteMagenta);
    picture->SetThickness(1);
    return picture;
}

std::unique_ptr<CGDImage> Emergency()
{
    auto picture = Face();
    const SImagePoint sign[] = {{13, 2}, {24, 22}, {2, 22}};
    picture->DrawFilledPolygon(sign, 3, 0xD02020);
    picture->DrawRectangle({12, 8, 14, 16}, 0xFFFFFF, true);
    picture->DrawRectangle({12, 18, 14, 20}, 0xFFFFFF, true);
    return picture;
}

std::unique_ptr<CGDImage> Airplane()
{
    auto picture = Face();
    const SImagePoint plane[] = {{12, 2}, {14, 2}, {14, 10}, {24, 14}, {24, 16}, {14, 14}, {14, 20}, {17, 23},
                                 {9, 23},  {12, 20}, {12, 14}, {2, 16}, {2, 14}, {12, 10}};
    picture->DrawFilledPolygon(plane, 14, 0x2F5DA8);
    return picture;
}

// A satellite, its two panels out to the sides, over the arcs of its
// signal: the GPS receiver's settings.
std::unique_ptr<CGDImage> Satellite()
{
    constexpr int kPanelBlue = 0x2F5DA8;
    auto picture = Face();
    picture->DrawRectangle({2, 4, 8, 10}, kPanelBlue, true);
    picture->DrawRectangle({17, 4, 23, 10}, kPanelBlue, true);
    picture->DrawLine(8, 7, 17, 7, kButtonInk);
    // Drawn after the strut, which runs from x 8 to 17, so the body hides its middle and only the
    // short ends next to the panels show.
    picture->DrawRectangle({10, 3, 15, 11}, 0xC0C0C0, true);
    picture->DrawRectangle({10, 3, 15, 11}, kButtonInk, false);
    picture->SetThickness(2);
    // Arc angles run clockwise from the right, so 45 to 135 is the part facing down; with widths
    // 10 and 18 the arcs reach rows 17 and 21, below the body.
    picture->DrawThickArc(12, 12, 10, 10, 45, 135, kRouteMagenta);
    picture->DrawThickArc(12, 12, 18, 18, 45, 135, kRouteMagenta);
    picture->SetThickness(1);
    return picture;
}

// Stretched behind the buttons: a light face shading down to grey.
std::unique_ptr<CGDImage> Background()
{
    constexpr int height = 30;
    auto picture = std::make_unique<CGDImage>(8, height);
    for (int y = 0; y < height; ++y) {
        // Multiplying before dividing keeps the integer steps fine, and height - 1 lets the last
        // row reach the full range: row 0 gives 246, row 15 gives 226, row 29 gives 206.
        const int level = 246 - 40 * y / (height - 1);
        picture->DrawLine(0, y, 7, y, (level << 16) | (level << 8) | level);
    }
    return picture;
}

// The raster chart pane's trip steps: a triangle toward the previous (-1)
// or next (1) point, with a bar beyond it for the first or last point.
std::unique_ptr<CGDImage> TripStep(int direction, bool toEnd)
{
    auto picture = Face();
    // Only the sign of direction counts: below zero the tip is at x 6 and the base at 19,
    // otherwise the two swap.
    const int tip = direction < 0 ? 6 : 19;
    const int base = direction < 0 ? 19 : 6;
    const SImagePoint triangle[] = {{base, 5}, {tip, 13}, {base, 21}};
    picture->DrawFilledPolygon(triangle, 3, kRouteMagenta);
    picture->DrawPolygon(triangle, 3, kButtonInk);
    if (toEnd) {
        // The bar stands just past the tip: x 3 to 6 on the left, 20 to 23 on the right.
        const int bar = direction < 0 ? 3 : 20;
        picture->DrawRectangle({bar, 5, bar + 3, 22}, kButtonInk, true);
    }
    return picture;
}

// A circling arrow: the page loaded again.
std::unique_ptr<CGDImage> Reload()
{
    auto picture = Face();
    picture->SetThickness(3);
    picture->DrawThickArc(13, 13, 15, 15, 60, 360, kRouteMagenta);
    picture->SetThickness(1);
    const SImagePoint head[] = {{16, 3}, {23, 7}, {16, 12}};
    picture->DrawFilledPolygon(head, 3, kButtonInk);
    return picture;
}

// A house: the home page.
std::unique_ptr<CGDImage> Home()
{
    auto picture = Face();
    const SImagePoint roof[] = {{3, 13}, {13, 3}, {23, 13}};
    picture->DrawFilledPolygon(roof, 3, kRouteMagenta);
    picture->DrawPolygon(roof, 3, kButtonInk);
    picture->DrawRectangle({6, 13, 20, 23}, 0xFFFFFF, true);
    picture->DrawRectangle({6, 13, 20, 23}, kButtonInk, false);
    picture->DrawRectangle({11, 16, 15, 23}, kButtonInk, true);
    return picture;
}

// A page (the plate) with a turning arrow over its top.
std::unique_ptr<CGDImage> Rotate()
{
    auto picture = Face();
    picture->DrawRectangle({7, 9, 19, 24}, 0xFFFFFF, true);
    picture->DrawRectangle({7, 9, 19, 24}, kButtonInk, false);
    picture->SetThickness(2);
    picture->DrawThickArc(13, 10, 14, 10, 180, 360, kRouteMagenta);
    picture->SetThickness(1);
    const SImagePoint head[] = {{3, 7}, {9, 7}, {6, 12}};
    picture->DrawFilledPolygon(head, 3, kRouteMagenta);
    return picture;
}

// Four corners pointing out: the whole screen.
std::unique_ptr<CGDImage> FullScreen()
{
    auto picture = Face();
    picture->DrawRectangle({8, 8, 17, 17}, 0xFFFFFF, true);
    picture->DrawRectangle({8, 8, 17, 17}, kButtonInk, false);
    picture->SetThickness(2);
    // Each entry is a corner and the direction inward from it: (22, 3, -1, 1) draws strokes to
    // (17, 3) and (22, 8).
    for (const auto& [x, y, dx, dy] : {std::array{3, 3, 1, 1}, {22, 3, -1, 1}, {3, 22, 1, -1}, {22, 22, -1, -1}}) {
        picture->DrawThickLine(x, y, x + 5 * dx, y, kButtonInk);
        picture->DrawThickLine(x, y, x, y + 5 * dy, kButtonInk);
    }
    picture->SetThickness(1);
    return picture;
}

// A written page: the briefing opened in the text editor.
std::unique_ptr<CGDImage> Briefing()
{
    auto picture = Face();
    picture->DrawRectangle({6, 3, 19, 22}, 0xFFFFFF, true);
    picture->DrawRectangle({6, 3, 19, 22}, kButtonInk, false);
    // Steps of 3 alternate odd and even rows, so long lines to x 17 at rows 7, 13 and 19 take
    // turns with short ones to 14 at rows 10 and 16.
    for (int y = 7; y <= 19; y += 3)
        picture->DrawLine(8, y, y % 2 ? 17 : 14, y, kButtonInk);
    return picture;
}

// A picture frame with arrows out of its corners: the chart stretched.
std::unique_ptr<CGDImage> Expand()
{
    auto picture = Face();
    picture->DrawRectangle({9, 9, 16, 16}, kButtonInk, false);
    picture->SetThickness(2);
    // Each entry is an inner corner and the direction outward: from (8, 8) with -1, -1 the shaft
    // ends at (3, 3) and the barbs run back to (6, 3) and (3, 6).
    for (const auto& [x, y, dx, dy] : {std::array{8, 8, -1, -1}, {17, 8, 1, -1}, {8, 17, -1, 1}, {17, 17, 1, 1}}) {
        picture->DrawThickLine(x, y, x + 5 * dx, y + 5 * dy, kButtonInk);
        picture->DrawThickLine(x + 5 * dx, y + 5 * dy, x + 2 * dx, y + 5 * dy, kButtonInk);
        picture->DrawThickLine(x + 5 * dx, y + 5 * dy, x + 5 * dx, y + 2 * dy, kButtonInk);
    }
    picture->SetThickness(1);
    return picture;
}

// A double arrow across (horizontal) or down (vertical) between two bars.
std::unique_ptr<CGDImage> Fit(bool vertical)
{
    auto picture = Face();
    // Points are given along and across the arrow, and this swaps the two for the vertical face,
    // so one set of numbers serves both: at(3, 21) becomes (3, 21) or (21, 3).
    const auto at = [vertical](int along, int across) { return vertical ? SImagePoint{across, along} : SImagePoint{along, across}; };
    const SImagePoint bar1[] = {at(3, 4), at(3, 21)};
    const SImagePoint bar2[] = {at(22, 4), at(22, 21)};
    for (const auto* bar : {bar1, bar2})
        picture->DrawLine(bar[0].x, bar[0].y, bar[1].x, bar[1].y, kButtonInk);
    picture->SetThickness(2);
    // The shaft stops at 7 and 18, inside the heads, whose tips are at 5 and 20, so its blunt ends
    // do not show at the points.
    const SImagePoint from = at(7, 13);
    const SImagePoint to = at(18, 13);
    picture->DrawThickLine(from.x, from.y, to.x, to.y, kButtonInk);
    picture->SetThickness(1);
    const SImagePoint head1[] = {at(5, 13), at(9, 9), at(9, 17)};
    const SImagePoint head2[] = {at(20, 13), at(16, 9), at(16, 17)};
    picture->DrawFilledPolygon(head1, 3, kButtonInk);
    picture->DrawFilledPolygon(head2, 3, kButtonInk);
    return picture;
}

// The tick of the updater's lists, on the colour its grid makes transparent;
// its sides are a power of two, as every picture that may become a texture.
std::unique_ptr<CGDImage> CheckMark()
{
    constexpr int kCheckSize = 32;
    constexpr int kCheckKey = 0xFFF5F5;
    constexpr int kCheckGreen = 0x208030;
    auto picture = std::make_unique<CGDImage>(kCheckSize, kCheckSize);
    picture->FillAll(kCheckKey);
    picture->SetTransparentColor(kCheckKey);
    picture->SetThickness(5);
    picture->DrawThickLine(5, 17, 12, 25, kCheckGreen);
    picture->DrawThickLine(12, 25, 27, 6, kCheckGreen);
    picture->SetThickness(1);
    return picture;
}

} // namespace

std::vector<SNamedPicture> DrawToolbarButtons()
{
    std::vector<SNamedPicture> pictures;
    // Names are passed without an extension; this adds it and moves the picture into the list,
    // which then owns it.
    const auto add = [&pictures](const std::string& name, std::unique_ptr<CGDImage> picture) {
        pictures.push_back({name + ".png", std::move(picture)});
    };
    add("buttonsearch", Magnifier(0));
    add("buttonchoice2", Choices());
    add("buttonhand", Hand());
    add("buttonpointer", Pointer());
    add("buttonruler", Ruler());
    add("buttonszoomin", Magnifier(1));
    add("buttonszoomout", Magnifier(-1));
    add("buttonviewroute", Route());
    add("buttonweather", WeatherButton());
    add("buttonprofile", Profile());
    add("buttongps", Satellite());
    add("buttonemergency", Emergency());
    add("buttoninflight", Airplane());
    add("depraster", TripStep(-1, true));
    add("prevraster", TripStep(-1, false));
    add("nextraster", TripStep(1, false));
    add("destraster", TripStep(1, true));
    // The page turns of the directory page viewer and the web pane, and the
    // web pane's reload and home.
    add("buttonbackward", TripStep(-1, false));
    add("buttonforward", TripStep(1, false));
    add("buttonrefresh", Reload());
    add("buttonhome", Home());
    add("rotate90", Rotate());
    add("fullscreen", FullScreen());
    add("fitvertical", Fit(true));
    add("fithorizontal", Fit(false));
    add("briefing", Briefing());
    add("expandimage", Expand());
    add("toolbarbackground", Background());
    add("checkmark", CheckMark());
    return pictures;
}
