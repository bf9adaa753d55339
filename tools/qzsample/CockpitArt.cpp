#include "CockpitArt.h"

#include "GDImage.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// The instruments' own grey around their dials, so that a dial scaled to
// its window blends into it without a fringe.
constexpr int kPanelGrey = 0x9A9995;
constexpr int kDialSide = 256;
// Power-of-two sides, as every picture of the package has.
constexpr int kButtonSide = 64;

constexpr int kFace = 0x202428;
constexpr int kRim = 0x585C60;
constexpr int kMarking = 0xFFFFFF;
constexpr int kPointer = 0xF0A020;
constexpr int kKeyFace = 0x3C4650;
constexpr int kKeyEdge = 0x8C96A0;

// The point at a radius and a compass angle (clockwise from up) about a centre.
SImagePoint Polar(int cx, int cy, double radius, double degrees)
{
    const double r = degrees * std::numbers::pi / 180;
    return {static_cast<int>(std::lround(cx + radius * std::sin(r))),
            static_cast<int>(std::lround(cy - radius * std::cos(r)))};
}

void DrawCentredText(CGDImage& picture, const std::string& text, SImagePoint centre, int size, int color)
{
    const SImageSize extent = picture.GetTextExtent(text, size, true);
    picture.DrawText(text, {centre.x - extent.cx / 2, centre.y - extent.cy / 2}, color, size, true, -1);
}

// A round dark instrument face on the panel's grey.
std::unique_ptr<CGDImage> Dial()
{
    auto picture = std::make_unique<CGDImage>(kDialSide, kDialSide);
    picture->FillAll(kPanelGrey);
    const int c = kDialSide / 2;
    picture->FillCircle(c, c, c - 1, kRim);
    picture->FillCircle(c, c, c - 7, kFace);
    return picture;
}

// The compass ring (a tick every 5 degrees, longer every 10, a lubber mark on
// top) around the course pointer and the aircraft; the heading boxes come
// over the ring's inside at the four cardinal points.
std::unique_ptr<CGDImage> HsiBezel()
{
    auto picture = Dial();
    const int c = kDialSide / 2;
    picture->SetThickness(2);
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double inner = degrees % 10 == 0 ? 104 : 111;
        picture->DrawThickLine(Polar(c, c, inner, degrees), Polar(c, c, 118, degrees), kMarking);
    }
    const SImagePoint lubber[] = {{c, 14}, {c - 7, 2}, {c + 7, 2}};
    picture->DrawFilledPolygon(lubber, 3, kPointer);
    // The course pointer through the middle, its head up.
    picture->SetThickness(5);
    picture->DrawThickLine(c, c - 62, c, c + 62, kPointer);
    const SImagePoint head[] = {{c, c - 74}, {c - 9, c - 58}, {c + 9, c - 58}};
    picture->DrawFilledPolygon(head, 3, kPointer);
    // The aircraft seen from above.
    picture->SetThickness(4);
    picture->DrawThickLine(c - 22, c + 2, c + 22, c + 2, kMarking);
    picture->DrawThickLine(c, c - 14, c, c + 20, kMarking);
    picture->DrawThickLine(c - 9, c + 18, c + 9, c + 18, kMarking);
    picture->SetThickness(1);
    return picture;
}

// The needle turns about the dial's bottom middle, one degree per degree a
// second of turn: the marks stand at level and at the standard rate either way.
std::unique_ptr<CGDImage> TurnCoordinator()
{
    auto picture = Dial();
    const int c = kDialSide / 2;
    const SImagePoint pivot{c, kDialSide};
    picture->SetThickness(4);
    for (const double degrees : {-3.0, 0.0, 3.0}) {
        const SImagePoint inner = Polar(pivot.x, pivot.y, 0.78 * kDialSide, degrees);
        const SImagePoint outer = Polar(pivot.x, pivot.y, 0.9 * kDialSide, degrees);
        picture->DrawThickLine(inner, outer, kMarking);
    }
    DrawCentredText(*picture, "L", {c - 44, 46}, 16, kMarking);
    DrawCentredText(*picture, "R", {c + 44, 46}, 16, kMarking);
    DrawCentredText(*picture, "2 MIN", {c - 62, c + 30}, 11, kMarking);
    DrawCentredText(*picture, "TURN", {c + 60, c + 30}, 11, kMarking);
    // The inclinometer's tube with its ball in the middle.
    picture->DrawFilledEllipse(c, c + 78, 120, 24, kRim);
    picture->FillCircle(c, c + 78, 10, 0x101010);
    picture->SetThickness(2);
    picture->DrawThickLine(c - 14, c + 66, c - 14, c + 90, kMarking);
    picture->DrawThickLine(c + 14, c + 66, c + 14, c + 90, kMarking);
    picture->SetThickness(1);
    return picture;
}

// A key face with a symbol drawn by the caller.
std::unique_ptr<CGDImage> KeyFace()
{
    auto picture = std::make_unique<CGDImage>(kButtonSide, kButtonSide);
    picture->FillAll(kKeyEdge);
    picture->DrawRectangle({4, 4, kButtonSide - 5, kButtonSide - 5}, kKeyFace, true);
    return picture;
}

// An arrow across the key pointing at the compass angle.
std::unique_ptr<CGDImage> ArrowKey(double degrees)
{
    auto picture = KeyFace();
    const int c = kButtonSide / 2;
    picture->SetThickness(6);
    picture->DrawThickLine(Polar(c, c, 19, degrees + 180), Polar(c, c, 5, degrees), kMarking);
    const SImagePoint head[] = {Polar(c, c, 22, degrees), Polar(c, c, 13, degrees + 135), Polar(c, c, 13, degrees - 135)};
    picture->DrawFilledPolygon(head, 3, kMarking);
    picture->SetThickness(1);
    return picture;
}

// Moving along the line of sight: two chevrons pointing ahead (up) or back
// (down) above the horizon line.
std::unique_ptr<CGDImage> MoveKey(bool forward)
{
    auto picture = KeyFace();
    const int c = kButtonSide / 2;
    picture->SetThickness(4);
    picture->DrawThickLine(12, c + 16, kButtonSide - 13, c + 16, kRim);
    const int rise = forward ? -6 : 6;
    for (const int y : {c - 10, c + 3}) {
        picture->DrawThickLine(c - 14, y - rise, c, y + rise, kMarking);
        picture->DrawThickLine(c, y + rise, c + 14, y - rise, kMarking);
    }
    picture->SetThickness(1);
    return picture;
}

// Tilting the view: an arc with its arrow head up or down.
std::unique_ptr<CGDImage> TiltKey(bool up)
{
    auto picture = KeyFace();
    const int c = kButtonSide / 2;
    picture->SetThickness(5);
    picture->DrawThickArc(c + 8, c, 36, 36, 100, 260, kMarking);
    const SImagePoint end = up ? Polar(c + 8, c, 18, 350) : Polar(c + 8, c, 18, 190);
    const int dy = up ? -8 : 8;
    const SImagePoint head[] = {{end.x - 8, end.y}, {end.x + 8, end.y}, {end.x, end.y + dy}};
    picture->DrawFilledPolygon(head, 3, kMarking);
    picture->SetThickness(1);
    return picture;
}

// The 3-D view's inset map: an arrow pointing up (north), the view turns it
// to its heading; around it the key colour the view makes transparent.
std::unique_ptr<CGDImage> DirectionArrow()
{
    constexpr int kInsetKey = 0xFAFAFF;
    constexpr int kArrowFill = 0xFFD800;
    constexpr int kArrowEdge = 0x202020;
    auto picture = std::make_unique<CGDImage>(kButtonSide, kButtonSide);
    picture->FillAll(kInsetKey);
    const SImagePoint arrow[] = {{32, 10}, {46, 30}, {38, 30}, {38, 54}, {26, 54}, {26, 30}, {18, 30}};
    picture->DrawFilledPolygon(arrow, 7, kArrowFill);
    picture->DrawPolygon(arrow, 7, kArrowEdge);
    return picture;
}

}  // namespace

std::vector<SNamedPicture> DrawCockpitPictures()
{
    std::vector<SNamedPicture> pictures;
    const auto add = [&pictures](const std::string& name, std::unique_ptr<CGDImage> picture) {
        pictures.push_back({name + ".png", std::move(picture)});
    };
    add("hsi-bezel", HsiBezel());
    add("turncoord", TurnCoordinator());
    add("panleft", ArrowKey(270));
    add("panright", ArrowKey(90));
    add("up", ArrowKey(0));
    add("down", ArrowKey(180));
    add("movefwd", MoveKey(true));
    add("moveback", MoveKey(false));
    add("tiltup", TiltKey(true));
    add("tiltdown", TiltKey(false));
    add("directionarrow", DirectionArrow());
    return pictures;
}
