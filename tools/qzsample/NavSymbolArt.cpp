#include "NavSymbolArt.h"

#include "ArtCanvas.h"
#include "GDImage.h"
#include "RgbColours.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Background colours the map makes transparent: symbols, and the roses.
constexpr int kSymbolKey = 0xFAFAFF;
constexpr int kRoseKey = 0xFFFFFF;
// The label mask's colour of taken pixels.
constexpr int kTaken = 0x808080;

constexpr int kToweredBlue = 0x2F5DA8;
constexpr int kAirportMagenta = 0xA1386E;
constexpr int kVorBlue = 0x23489A;
constexpr int kNdbPlum = 0x94476F;
constexpr int kFixGrey = 0x505050;
constexpr int kObstacleBlack = 0x202020;
constexpr int kUserTeal = 0x007070;
constexpr int kRouteRed = 0xA00000;
constexpr int kClassEBlue = 0x4060A4;

std::unique_ptr<CGDImage> KeyedSquare(int size, int key)
{
    return KeyedCanvas(size, size, key);
}

double Centre(const CGDImage& picture)
{
    return picture.GetWidth() / 2;
}

// Every pixel whose centre lies between the two radii around the picture's
// centre takes the colour: a disc when inner is below 0.
void Annulus(CGDImage& picture, double inner, double outer, int color)
{
    const double c = Centre(picture);
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const double d = std::hypot(x - c, y - c);
            if (d <= outer && d >= inner)
                picture.SetPixel(x, y, color);
        }
}

SImagePoint OnCircle(const CGDImage& picture, double radius, double bearingDeg)
{
    const double a = bearingDeg * std::numbers::pi / 180;
    const double c = Centre(picture);
    return {int(std::lround(c + radius * std::sin(a))), int(std::lround(c - radius * std::cos(a)))};
}

void Spoke(CGDImage& picture, double from, double to, double bearingDeg, int thickness, int color)
{
    picture.SetThickness(thickness);
    picture.DrawThickLine(OnCircle(picture, from, bearingDeg), OnCircle(picture, to, bearingDeg), color);
    picture.SetThickness(1);
}

// A filled airport disc; ticks at the four quarters mark fuel and services.
std::unique_ptr<CGDImage> Airport(int size, double radius, int color, bool ticks, bool open)
{
    auto picture = KeyedSquare(size, kSymbolKey);
    Annulus(*picture, open ? radius - 1.5 : -1, radius, color);
    if (!open && radius >= 4)
        Spoke(*picture, radius - 1.5, -(radius - 1.5), 0, 1, kWhite);   // the runway
    if (ticks)
        for (int bearing = 0; bearing < 360; bearing += 90)
            Spoke(*picture, radius, Centre(*picture), bearing, 2, color);   // out to the picture's edge
    return picture;
}

std::unique_ptr<CGDImage> Vor(int size)
{
    auto picture = KeyedSquare(size, kSymbolKey);
    const double radius = size / 2 - 0.5;
    SImagePoint corners[6];
    for (int i = 0; i < 6; ++i)
        corners[i] = OnCircle(*picture, radius, 30 + 60 * i);
    picture->SetThickness(size > 12 ? 2 : 1);
    picture->DrawPolygon(corners, 6, kVorBlue);
    picture->SetThickness(1);
    Annulus(*picture, -1, 1.5, kVorBlue);
    return picture;
}

// The compass rose turns with the map: ticks every 10 degrees, longer every
// 30, and a north arrow.
std::unique_ptr<CGDImage> Rose(int size)
{
    auto picture = KeyedSquare(size, kRoseKey);
    const double radius = size / 2 - 1;
    Annulus(*picture, radius - 1, radius, kVorBlue);
    for (int bearing = 0; bearing < 360; bearing += 10)
        Spoke(*picture, radius, radius - (bearing % 30 == 0 ? 8 : 4), bearing, 1, kVorBlue);
    const SImagePoint arrow[3] = {OnCircle(*picture, radius - 14, 0), OnCircle(*picture, radius - 8, -4),
                                  OnCircle(*picture, radius - 8, 4)};
    picture->DrawFilledPolygon(arrow, 3, kVorBlue);
    return picture;
}

// The part of the map a rose takes from labels: its ring of ticks.
std::unique_ptr<CGDImage> RoseMask(int size)
{
    auto picture = KeyedSquare(size, kSymbolKey);
    const double radius = size / 2 - 1;
    Annulus(*picture, radius - 10, radius + 0.5, kTaken);
    return picture;
}

std::unique_ptr<CGDImage> Ndb(int size)
{
    auto picture = KeyedSquare(size, kSymbolKey);
    const double radius = size / 2 - 0.5;
    const int dots = size > 12 ? 16 : 8;
    for (int i = 0; i < dots; ++i) {
        const SImagePoint dot = OnCircle(*picture, radius, 360.0 * i / dots);
        picture->SetPixelSafe(dot.x, dot.y, kNdbPlum);
    }
    Annulus(*picture, -1, size > 12 ? 2.5 : 1.5, kNdbPlum);
    return picture;
}

std::unique_ptr<CGDImage> Fix()
{
    auto picture = KeyedSquare(9, kSymbolKey);
    const SImagePoint corners[3] = {{4, 0}, {8, 7}, {0, 7}};
    picture->DrawPolygon(corners, 3, kFixGrey);
    return picture;
}

std::unique_ptr<CGDImage> Obstruction()
{
    auto picture = KeyedSquare(11, kSymbolKey);
    picture->SetThickness(2);
    picture->DrawThickLine(1, 10, 5, 0, kObstacleBlack);
    picture->DrawThickLine(5, 0, 9, 10, kObstacleBlack);
    picture->SetThickness(1);
    picture->SetPixel(5, 8, kObstacleBlack);
    return picture;
}

std::unique_ptr<CGDImage> UserWaypoint()
{
    auto picture = KeyedSquare(11, kSymbolKey);
    const SImagePoint corners[4] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    picture->SetThickness(2);
    picture->DrawPolygon(corners, 4, kUserTeal);
    picture->SetThickness(1);
    Annulus(*picture, -1, 1, kUserTeal);
    return picture;
}

std::unique_ptr<CGDImage> RoutePoint()
{
    auto picture = KeyedSquare(11, kSymbolKey);
    Annulus(*picture, 3, 5, kRouteRed);
    return picture;
}

// The route list's mark of where the next point goes: an arrow to the right
// on a line across the row.
std::unique_ptr<CGDImage> InsertMark()
{
    auto picture = KeyedSquare(16, kSymbolKey);
    const SImagePoint arrow[] = {{0, 3}, {8, 8}, {0, 13}};
    picture->DrawFilledPolygon(arrow, 3, kRouteRed);
    picture->DrawLine(8, 8, 15, 8, kRouteRed);
    return picture;
}

// The cockpit's lists show the symbols larger, on black rows, at 36 pixels:
// drawn at that size, so the list need not scale them and their transparent
// colour stays exact.
constexpr int kListSide = 36;
constexpr int kListFixGrey = 0xC8C8C8;
constexpr int kNextPointGreen = 0x20C040;

std::unique_ptr<CGDImage> ListVor()
{
    auto picture = KeyedSquare(kListSide, kSymbolKey);
    SImagePoint corners[6];
    for (int i = 0; i < 6; ++i)
        corners[i] = OnCircle(*picture, 16, 30 + 60 * i);
    picture->SetThickness(3);
    picture->DrawPolygon(corners, 6, kVorBlue);
    picture->SetThickness(1);
    Annulus(*picture, -1, 3.5, kVorBlue);
    return picture;
}

std::unique_ptr<CGDImage> ListNdb()
{
    auto picture = KeyedSquare(kListSide, kSymbolKey);
    for (int i = 0; i < 12; ++i) {
        const SImagePoint dot = OnCircle(*picture, 15, 30.0 * i);
        picture->FillCircle(dot.x, dot.y, 2, kNdbPlum);
    }
    Annulus(*picture, -1, 5, kNdbPlum);
    return picture;
}

std::unique_ptr<CGDImage> ListFix()
{
    auto picture = KeyedSquare(kListSide, kSymbolKey);
    const SImagePoint corners[3] = {{18, 3}, {33, 30}, {3, 30}};
    picture->SetThickness(3);
    picture->DrawPolygon(corners, 3, kListFixGrey);
    picture->SetThickness(1);
    return picture;
}

// The route list's mark of the point flown to: an arrow pointing at it.
std::unique_ptr<CGDImage> NextPointMark()
{
    auto picture = KeyedSquare(kListSide, kSymbolKey);
    const SImagePoint arrow[] = {{3, 11}, {19, 11}, {19, 3}, {34, 18}, {19, 33}, {19, 25}, {3, 25}};
    picture->DrawFilledPolygon(arrow, 7, kNextPointGreen);
    return picture;
}

// The lists' mark of an airport with approach plates: a page of text.
std::unique_ptr<CGDImage> PlatesMark()
{
    auto picture = KeyedSquare(kListSide, kSymbolKey);
    picture->DrawRectangle({7, 2, 29, 34}, kWhite, true);
    picture->SetThickness(2);
    for (int y = 8; y <= 28; y += 5)
        picture->DrawThickLine(10, y, 26, y, kObstacleBlack);
    picture->SetThickness(1);
    return picture;
}

// The picture the map shrinks into the class E vignette's brushes of 1 to 6
// pixels and pales: one colour, magenta for floors of 700 ft and blue from
// 1200 ft, as the charts shade them.
std::unique_ptr<CGDImage> VignetteStamp(int color)
{
    auto picture = KeyedSquare(8, kSymbolKey);
    picture->FillAll(color);
    return picture;
}

int PowerOfTwoAtLeast(int side)
{
    int power = 1;
    while (power < side)
        power *= 2;
    return power;
}

// The map turns each symbol into a texture, and a picture whose sides are not
// powers of two is resampled on the way, which blends its transparent colour
// into the symbol's edge as a pale fringe: so each sits centred on a canvas
// of such sides.
std::unique_ptr<CGDImage> OnTextureCanvas(std::unique_ptr<CGDImage> picture)
{
    const int side = PowerOfTwoAtLeast(std::max(picture->GetWidth(), picture->GetHeight()));
    if (side == picture->GetWidth() && side == picture->GetHeight())
        return picture;
    auto canvas = KeyedSquare(side, picture->GetTransparentColor());
    canvas->PasteImage(*picture, side / 2 - picture->GetWidth() / 2, side / 2 - picture->GetHeight() / 2, 0, 0);
    return canvas;
}

} // namespace

std::vector<SNamedPicture> DrawNavSymbols()
{
    std::vector<SNamedPicture> symbols;
    const auto addAsDrawn = [&symbols](const std::string& name, std::unique_ptr<CGDImage> picture) {
        symbols.push_back({name + ".png", std::move(picture)});
    };
    const auto add = [&addAsDrawn](const std::string& name, std::unique_ptr<CGDImage> picture) {
        addAsDrawn(name, OnTextureCanvas(std::move(picture)));
    };
    struct SAirportSize {
        const char* suffix;
        int size;
        double radius;
    };
    for (const SAirportSize& s : {SAirportSize{"small", 11, 3.5}, SAirportSize{"medium", 13, 4.5}, SAirportSize{"large", 15, 5.5}}) {
        const std::string suffix = s.suffix;
        add("aptctrl" + suffix, Airport(s.size, s.radius, kToweredBlue, true, false));
        add("aptsvc" + suffix, Airport(s.size, s.radius, kAirportMagenta, true, false));
        add("aptnosvc" + suffix, Airport(s.size, s.radius, kAirportMagenta, false, false));
        add("aptpvt" + suffix, Airport(s.size, s.radius, kAirportMagenta, false, true));
    }
    add("vor1", Vor(9));
    add("vor2", Vor(13));
    add("vor", Vor(15));
    struct SRoseSize {
        const char* suffix;
        int size;
    };
    for (const SRoseSize& s : {SRoseSize{"small", 81}, SRoseSize{"medium", 121}, SRoseSize{"large", 181}}) {
        add(std::string("newvor") + s.suffix, Rose(s.size));
        addAsDrawn(std::string("vorrose") + s.suffix + "f", RoseMask(s.size));
    }
    add("ndb1", Ndb(9));
    add("ndb", Ndb(15));
    add("wpt", Fix());
    add("dof", Obstruction());
    add("waypoint", UserWaypoint());
    add("checkpoint", RoutePoint());
    add("insertat", InsertMark());
    addAsDrawn("classe", VignetteStamp(kAirportMagenta));
    addAsDrawn("classe2", VignetteStamp(kClassEBlue));
    // The lists draw these with the painter, not as textures.
    addAsDrawn("aptctrl36", Airport(kListSide, 12.5, kToweredBlue, true, false));
    addAsDrawn("aptsvc36", Airport(kListSide, 12.5, kAirportMagenta, true, false));
    addAsDrawn("aptnosvc36", Airport(kListSide, 12.5, kAirportMagenta, false, false));
    addAsDrawn("aptpvt36", Airport(kListSide, 12.5, kAirportMagenta, false, true));
    addAsDrawn("vor36", ListVor());
    addAsDrawn("ndb36", ListNdb());
    addAsDrawn("wpt36", ListFix());
    addAsDrawn("nextwaypoint", NextPointMark());
    addAsDrawn("fullscreen36", PlatesMark());
    return symbols;
}
