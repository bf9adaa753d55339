/*
 * Paints a map background in two steps: first a base, which is either relief coloured from terrain
 * samples or the inherited terrain base, then the background file. DrawBaseTiles chooses the base
 * by kind and zoom and tells DrawBackgroundFile whether one was drawn.
 */
#include "TawsBackgroundLayer.h"

#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "FileException.h"
#include "RendererGlobals.h"
#include "RotatedCoordSystem.h"
#include "TAWSImage.h"

#include <algorithm>

namespace {

constexpr int kFirstReliefZoom = 6;
constexpr int kLastOwnLevelZoom = 7;
constexpr int kDoubledReliefZoom = 8;

} // namespace

void CTawsBackgroundLayer::Draw(CGDImage* image, int)
{
    if (image)
        DrawBaseTiles(*image);
}

void CTawsBackgroundLayer::DrawBaseTiles(CGDImage& picture)
{
    bool baseDrawn = false;
    const int zoom = GetZoomLevel();
    if (GetBackgroundKind() == kTerrain || GetBackgroundKind() == kTaws) {
        // A file error costs only the base: baseDrawn is set after the drawing returns, so it
        // stays false and the background file is still drawn.
        try {
            if (zoom >= kFirstReliefZoom && zoom <= kDoubledReliefZoom) {
                // Zooms 6 and 7 use the level of their own number; zoom 8 uses level 7, doubled.
                DrawRelief(picture, std::min(zoom, kLastOwnLevelZoom), zoom == kDoubledReliefZoom);
                baseDrawn = true;
            } else {
                baseDrawn = DrawTerrainBase(picture);
            }
        } catch (const CFileException&) {
        }
    }
    DrawBackgroundFile(baseDrawn, "G", picture);
}

void CTawsBackgroundLayer::DrawRelief(CGDImage& picture, int level, bool doubled) const
{
    const POINT topLeft = TopLeftWorldPixel();
    const RECT& imageRect = GetImageRect();
    const int width = imageRect.right - imageRect.left;
    const int height = imageRect.bottom - imageRect.top;
    CChartRect area;
    if (const CBuildImageBase* owner = GetOwner()) {
        // Rounded down to even sizes so that the area fits the halved picture: a width of 801
        // covers 800 world pixels, which are 400 relief pixels doubled.
        owner->GetProjection()->UnrotatedPixelRectToChartRect(
            {topLeft.x, topLeft.y, topLeft.x + 2 * (width / 2), topLeft.y + 2 * (height / 2)}, area);
    }
    const int scale = doubled ? 2 : 1;
    const RECT pixels{imageRect.left / scale, imageRect.top / scale, imageRect.right / scale,
                      imageRect.bottom / scale};
    const CChartCoordObject coords(area, pixels);
    CTAWSImage relief(pixels.right - pixels.left, pixels.bottom - pixels.top, true);
    if (g_pTerrainTiles)
        relief.FillElevations(*g_pTerrainTiles, coords, level);
    // Coloured before doubling, because there is one sample for each pixel of the undoubled size.
    relief.ColorByElevation();
    if (doubled)
        relief.DoubleSize();
    picture.PasteImage(relief, 0, 0, 0, 0);
}
