#include "PlainSymbol.h"

#include "DrawSingleIcon.h"
#include "GDImage.h"
#include "RgbColours.h"

#include <array>
#include <memory>

namespace {

// A power of two, so that the texture takes the disc as it is drawn.
constexpr int kSize = 8;

std::unique_ptr<CGDImage> Disc(int color)
{
    auto picture = std::make_unique<CGDImage>(kSize, kSize);
    picture->FillAll(kTransparentKey);
    picture->FillCircle(kSize / 2, kSize / 2, kSize / 2, color);
    picture->SetTransparentColor(kTransparentKey);
    return picture;
}

} // namespace

CGDImage* GetPlainSymbol(int kind)
{
    // Indexed by kind: user waypoint, airport, VOR, NDB, fix, obstruction.
    static const std::array<std::unique_ptr<CGDImage>, 6> symbols = {
        Disc(0x007070), Disc(0xA1386E), Disc(0x23489A), Disc(0x94476F), Disc(0x505050), Disc(0x202020)};
    const bool known = kind >= 0 && kind <= CDrawSingleIcon::kObstruction;
    return symbols[known ? kind : 0].get();
}
