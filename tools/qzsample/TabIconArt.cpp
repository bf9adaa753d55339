/*
 * Draws the small square pictures of the tab strip. Each starts from a tile filled with the
 * strip's face colour, so no transparent colour is needed; the approach and report icons start
 * from a page drawn on such a tile. Later shapes cover earlier ones, so the order of the drawing
 * calls matters. The finished pictures are handed over with their file names.
 */
#include "TabIconArt.h"

#include "ArtPalette.h"
#include "GDImage.h"

namespace {

// The tab strip draws its pictures as they are, on its own face colour.
constexpr int kSize = 16;
constexpr int kTabFace = 0xEFEFEF;

constexpr int kTabInk = 0x303030;
constexpr int kPaper = 0xFFFFFF;
constexpr int kMapYellow = 0xF4E8B0;
constexpr int kSunYellow = 0xF0C020;
constexpr int kSeaBlue = 0x3070C0;
constexpr int kLandGreen = 0x50A050;

std::unique_ptr<CGDImage> Tile()
{
    auto picture = std::make_unique<CGDImage>(kSize, kSize);
    picture->FillAll(kTabFace);
    return picture;
}

// A page with a turned-down corner.
std::unique_ptr<CGDImage> Page()
{
    auto picture = Tile();
    const SImagePoint outline[] = {{2, 1}, {10, 1}, {13, 4}, {13, 14}, {2, 14}};
    picture->DrawFilledPolygon(outline, 5, kPaper);
    picture->DrawPolygon(outline, 5, kTabInk);
    // These two lines close the fold's triangle with the outline's slant from (10, 1) to (13, 4).
    picture->DrawLine(10, 1, 10, 4, kTabInk);
    picture->DrawLine(10, 4, 13, 4, kTabInk);
    return picture;
}

std::unique_ptr<CGDImage> Chart()
{
    auto picture = Tile();
    picture->DrawRectangle({1, 2, 14, 13}, kMapYellow, true);
    picture->DrawRectangle({1, 2, 14, 13}, kTabInk, false);
    const SImagePoint route[] = {{3, 11}, {7, 5}, {12, 8}};
    // The thickness stays with the picture, so it goes back to 1 after the route.
    picture->SetThickness(2);
    picture->DrawThickLine(route[0], route[1], kRouteMagenta);
    picture->DrawThickLine(route[1], route[2], kRouteMagenta);
    picture->SetThickness(1);
    return picture;
}

std::unique_ptr<CGDImage> Weather()
{
    auto picture = Tile();
    picture->FillCircle(11, 5, 3, kSunYellow);
    // The cloud comes after the sun and hides its lower left part.
    picture->FillCircle(5, 10, 3, kCloudGrey);
    picture->FillCircle(9, 9, 4, kCloudGrey);
    picture->DrawRectangle({3, 10, 13, 13}, kCloudGrey, true);
    return picture;
}

// A plate: a runway with the approach course leading to it.
std::unique_ptr<CGDImage> Approach()
{
    auto picture = Page();
    picture->DrawRectangle({7, 4, 8, 8}, kTabInk, true);
    // Two neighbouring columns make a course as wide as the runway, starting in row 9, just below
    // the runway's last row, 8.
    picture->DrawLine(7, 9, 7, 12, kRouteMagenta);
    picture->DrawLine(8, 9, 8, 12, kRouteMagenta);
    return picture;
}

std::unique_ptr<CGDImage> Report()
{
    auto picture = Page();
    // The last line, at row 11, stops at column 8 instead of 11, like the end of a paragraph.
    for (const int y : {5, 7, 9, 11})
        picture->DrawLine(4, y, y == 11 ? 8 : 11, y, kTabInk);
    return picture;
}

std::unique_ptr<CGDImage> Globe()
{
    auto picture = Tile();
    picture->FillCircle(7, 7, 6, kSeaBlue);
    const SImagePoint land[] = {{4, 3}, {8, 4}, {7, 8}, {9, 11}, {6, 12}, {4, 8}};
    picture->DrawFilledPolygon(land, 6, kLandGreen);
    // Drawn last, so the land cannot cover the rim.
    picture->DrawArc(7, 7, 13, 13, 0, 360, kTabInk);
    return picture;
}

} // namespace

std::vector<SNamedPicture> DrawTabIcons()
{
    std::vector<SNamedPicture> pictures;
    pictures.push_back({"tabchart.png", Chart()});
    pictures.push_back({"tabweather.png", Weather()});
    pictures.push_back({"tabapproaches.png", Approach()});
    pictures.push_back({"tabreport.png", Report()});
    pictures.push_back({"tabinternet.png", Globe()});
    return pictures;
}
