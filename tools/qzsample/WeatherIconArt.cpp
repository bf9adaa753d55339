#include "WeatherIconArt.h"

#include "ArtCanvas.h"
#include "GDImage.h"

namespace {

// The colour both the profile and the satellite overlay make transparent.
constexpr int kKey = 0xFAFAFF;
constexpr int kCloudWhite = 0xFFFFFF;
constexpr int kWeatherCloudGrey = 0x8C8C8C;
constexpr int kCloudEdge = 0x404040;
constexpr int kBoltYellow = 0xFFE000;
constexpr int kBoltEdge = 0x303030;

// The profile stands a cloud picture with its bottom edge on the layer's
// height, so the cloud's flat base is the picture's last row. Like every
// picture of the package its sides are powers of two.
constexpr int kCloudWidth = 32;
constexpr int kCloudHeight = 16;

std::unique_ptr<CGDImage> Blank(int width, int height)
{
    return KeyedCanvas(width, height, kKey);
}

// A cloud whose body is shaded grey from the left over the eighths of sky
// the layer covers (2 few, 4 scattered, 6 broken, 8 overcast) and white
// over the rest, inside a dark outline: the coverage reads as the share of
// grey, as the sky-cover circles of a station model do.
std::unique_ptr<CGDImage> Cloud(int eighths)
{
    auto picture = Blank(kCloudWidth, kCloudHeight);
    // Three puffs over a flat base, drawn first in the outline colour and
    // again one pixel smaller in the body colour.
    struct SPuff {
        int x, y, radius;
    };
    constexpr SPuff kPuffs[] = {{8, 10, 6}, {16, 7, 7}, {24, 10, 6}};
    for (const SPuff& puff : kPuffs)
        picture->FillCircle(puff.x, puff.y, puff.radius, kCloudEdge);
    picture->DrawRectangle({2, 10, kCloudWidth - 1, kCloudHeight}, kCloudEdge, true);
    for (const SPuff& puff : kPuffs)
        picture->FillCircle(puff.x, puff.y, puff.radius - 1, kCloudWhite);
    picture->DrawRectangle({3, 10, kCloudWidth - 2, kCloudHeight - 1}, kCloudWhite, true);
    const int shadedRight = 3 + (kCloudWidth - 5) * eighths / 8;
    for (int y = 0; y < kCloudHeight; ++y)
        for (int x = 0; x < shadedRight; ++x)
            if (picture->GetPixel(x, y) == kCloudWhite)
                picture->SetPixel(x, y, kWeatherCloudGrey);
    return picture;
}

// A zigzag bolt, yellow with a dark edge, on a 32-pixel square: the overlay
// centres it on the strike and uses it as a texture as it is.
std::unique_ptr<CGDImage> Lightning()
{
    constexpr int kSide = 32;
    auto picture = Blank(kSide, kSide);
    const SImagePoint bolt[] = {{18, 2}, {8, 17}, {15, 17}, {11, 30}, {25, 12}, {18, 12}, {23, 2}};
    picture->DrawFilledPolygon(bolt, 7, kBoltYellow);
    picture->DrawPolygon(bolt, 7, kBoltEdge);
    return picture;
}

} // namespace

std::vector<SNamedPicture> DrawWeatherIcons()
{
    std::vector<SNamedPicture> pictures;
    pictures.push_back({"cloudsfew.png", Cloud(2)});
    pictures.push_back({"cloudsscattered.png", Cloud(4)});
    pictures.push_back({"cloudsbroken.png", Cloud(6)});
    pictures.push_back({"cloudsovercast.png", Cloud(8)});
    pictures.push_back({"lightning.png", Lightning()});
    return pictures;
}
