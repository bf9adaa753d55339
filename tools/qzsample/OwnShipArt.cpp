#include "OwnShipArt.h"

#include "ArtCanvas.h"

#include <iterator>
#include <utility>

namespace {

// The map makes white transparent in the own-ship icon, the profile its own
// key colour.
constexpr int kOwnShipKey = 0xFFFFFF;
constexpr int kProfileKey = 0x21DFEB;
// Bright with a dark edge, so the aircraft stands out over the black vector
// map and the light charts alike.
constexpr int kBody = 0xF0C800;
constexpr int kOutline = 0x14285A;
constexpr int kProfileBody = 0x14285A;
// Sides of a power of two, so the map pads rather than resamples.
constexpr int kIconSide = 32;

// A silhouette symmetric about the vertical centre line: the right half's
// outline from the nose to the tail, in pixels of the icon, mirrored for the
// left half.
std::unique_ptr<CGDImage> Silhouette(const std::vector<SImagePoint>& rightHalf)
{
    std::vector<SImagePoint> outline = rightHalf;
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point)
        if (point->x != kIconSide / 2)
            outline.push_back({kIconSide - 1 - point->x, point->y});
    auto picture = KeyedCanvas(kIconSide, kIconSide, kOwnShipKey);
    picture->DrawFilledPolygon(outline.data(), int(outline.size()), kBody);
    picture->DrawPolygon(outline.data(), int(outline.size()), kOutline);
    return picture;
}

// High straight wing, slim body, small tail.
std::unique_ptr<CGDImage> Cessna()
{
    return Silhouette({{16, 2}, {17, 4}, {17, 10}, {30, 10}, {30, 14}, {17, 14}, {17, 24}, {23, 25}, {23, 28}, {16, 29}});
}

// Tapered low wing and a V tail.
std::unique_ptr<CGDImage> Bonanza()
{
    return Silhouette({{16, 2}, {17, 4}, {17, 11}, {30, 13}, {30, 16}, {17, 16}, {17, 24}, {24, 29}, {22, 30}, {16, 27}});
}

// Straight wing with an engine on each side.
std::unique_ptr<CGDImage> Twin()
{
    return Silhouette({{16, 2}, {17, 5}, {17, 11}, {21, 11}, {21, 7}, {24, 7}, {24, 11}, {30, 11}, {30, 15},
                       {24, 15}, {24, 17}, {21, 17}, {21, 15}, {17, 15}, {17, 24}, {23, 25}, {23, 28}, {16, 29}});
}

// Slightly swept wing, engines beside the tail.
std::unique_ptr<CGDImage> Citation()
{
    return Silhouette({{16, 1}, {17, 4}, {17, 11}, {30, 16}, {30, 18}, {17, 16}, {17, 19}, {21, 19}, {21, 24},
                       {17, 24}, {17, 25}, {23, 28}, {23, 30}, {16, 29}});
}

// Strongly swept wing and tail.
std::unique_ptr<CGDImage> Jet()
{
    return Silhouette({{16, 1}, {17, 4}, {17, 10}, {30, 20}, {30, 22}, {17, 17}, {17, 24}, {23, 29}, {23, 30}, {16, 28}});
}

std::unique_ptr<CGDImage> Arrow()
{
    return Silhouette({{16, 2}, {27, 28}, {16, 22}});
}

std::unique_ptr<CGDImage> Boat()
{
    return Silhouette({{16, 1}, {20, 8}, {22, 16}, {22, 29}, {16, 29}});
}

std::unique_ptr<CGDImage> Cross()
{
    auto picture = KeyedCanvas(kIconSide, kIconSide, kOwnShipKey);
    for (const auto& [thickness, color] : {std::pair{7, kOutline}, std::pair{4, kBody}}) {
        picture->SetThickness(thickness);
        picture->DrawThickLine(4, 4, 27, 27, color);
        picture->DrawThickLine(27, 4, 4, 27, color);
    }
    picture->SetThickness(1);
    return picture;
}

// A ring with the aircraft's place at its centre.
std::unique_ptr<CGDImage> RangeRing()
{
    auto picture = KeyedCanvas(kIconSide, kIconSide, kOwnShipKey);
    for (const auto& [thickness, color] : {std::pair{5, kOutline}, std::pair{3, kBody}}) {
        picture->SetThickness(thickness);
        picture->DrawThickArc(16, 16, 27, 27, 0, 360, color);
    }
    picture->SetThickness(1);
    picture->FillCircle(16, 16, 4, kOutline);
    picture->FillCircle(16, 16, 3, kBody);
    return picture;
}

// The body and tail boom seen from above under the rotor's two blades.
std::unique_ptr<CGDImage> Chopper()
{
    auto picture = Silhouette({{16, 6}, {19, 8}, {20, 13}, {19, 17}, {17, 19}, {17, 27}, {21, 27}, {21, 29}, {16, 29}});
    picture->SetThickness(2);
    picture->DrawThickLine(3, 3, 28, 28, kBody);
    picture->DrawThickLine(28, 3, 3, 28, kBody);
    picture->SetThickness(1);
    return picture;
}

// The profile's aircraft flies to the right: body, wing and fin side on,
// centred on a canvas of powers of two like every icon.
std::unique_ptr<CGDImage> ProfileIcon()
{
    auto picture = KeyedCanvas(32, 16, kProfileKey);
    const SImagePoint body[] = {{27, 9}, {24, 7}, {10, 7}, {6, 3}, {4, 3}, {5, 9}, {10, 10}, {24, 11}};
    picture->DrawFilledPolygon(body, int(std::size(body)), kProfileBody);
    picture->DrawLine(13, 6, 21, 6, kProfileBody);
    return picture;
}

} // namespace

std::vector<SNamedPicture> DrawOwnShipIcons()
{
    std::vector<SNamedPicture> icons;
    icons.push_back({"arroicon.png", Arrow()});
    icons.push_back({"xicon.png", Cross()});
    icons.push_back({"bonanzaicon.png", Bonanza()});
    icons.push_back({"cessnaicon.png", Cessna()});
    icons.push_back({"choppericon.png", Chopper()});
    icons.push_back({"citationicon.png", Citation()});
    icons.push_back({"twinicon.png", Twin()});
    icons.push_back({"boaticon.png", Boat()});
    icons.push_back({"circleicon.png", RangeRing()});
    icons.push_back({"jeticon.png", Jet()});
    icons.push_back({"profileicon.png", ProfileIcon()});
    return icons;
}
