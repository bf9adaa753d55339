#include "FrontSymbolArt.h"

#include "GDImage.h"

namespace {

// The overlay turns a symbol about the middle of its picture, which lies on
// the front line: the symbol stands on the middle row, pointing up. Black is
// the overlay's transparent colour; the sides are a power of two, so the
// picture becomes a texture as it is.
constexpr int kSymbolSize = 32;
constexpr int kBaseY = kSymbolSize / 2;
constexpr int kHalfBase = 10;
constexpr int kSymbolHeight = 10;

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kPurple = 0xE709FF;

std::unique_ptr<CGDImage> BlankSymbol()
{
    auto picture = std::make_unique<CGDImage>(kSymbolSize, kSymbolSize);
    picture->FillAll(0);
    return picture;
}

std::unique_ptr<CGDImage> HalfDisc(int colour)
{
    auto picture = BlankSymbol();
    picture->FillCircle(kSymbolSize / 2, kBaseY, kSymbolHeight, colour);
    picture->DrawRectangle({0, kBaseY + 1, kSymbolSize - 1, kSymbolSize - 1}, 0, true);
    return picture;
}

std::unique_ptr<CGDImage> Triangle(int colour)
{
    auto picture = BlankSymbol();
    const SImagePoint corners[] = {{kSymbolSize / 2 - kHalfBase, kBaseY},
                                   {kSymbolSize / 2 + kHalfBase, kBaseY},
                                   {kSymbolSize / 2, kBaseY - kSymbolHeight}};
    picture->DrawFilledPolygon(corners, 3, colour);
    return picture;
}

} // namespace

std::vector<SNamedPicture> DrawFrontSymbols()
{
    std::vector<SNamedPicture> pictures;
    pictures.push_back({"frontwarmred.png", HalfDisc(kRed)});
    pictures.push_back({"frontcoldblue.png", Triangle(kBlue)});
    pictures.push_back({"frontcoldpurple.png", Triangle(kPurple)});
    pictures.push_back({"frontwarmpurple.png", HalfDisc(kPurple)});
    return pictures;
}
