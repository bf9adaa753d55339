/*
 * Draws each restriction's picture as a textured rectangle between the projected corners of its
 * box. The box comes from the picture's own mapping and is culled before any texture is loaded, so
 * restrictions out of view cost no upload. A single texture object serves the whole list and is
 * reloaded when the picture index changes.
 */
#include "TFRRasters.h"

#include "BuildImageBase.h"
#include "ChartCoordObject.h"
#include "GLTexture.h"
#include "OpenGLOb.h"
#include "TFRList.h"
#include "TFRObject.h"

void DrawTfrRasters(COpenGLOb& gl, const CTFRList& list, const CBuildImageBase& builder, POINT origin,
                    const RECT* cull)
{
    const CChartCoordObject& coords = *builder.GetImageCoords();
    const auto project = [&](double latitude, double longitude) {
        const POINT pixel = coords.PointToPixel(CChartPoint(latitude, longitude));
        return POINT{pixel.x - origin.x, pixel.y - origin.y};
    };
    CGLTexture texture;
    int textureIndex = -1;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CTFRObject* tfr = list.GetTFR(i);
        if (!tfr || tfr->GetImageIndex() == -1)
            continue;
        const CChartCoordObject& mapping = tfr->GetImageMapping();
        CChartRect area;
        mapping.PixelRectToChartRect(mapping.GetPixelRect(), area);
        const POINT northWest = project(area.GetNorth(), area.GetWest());
        const POINT southEast = project(area.GetSouth(), area.GetEast());
        // A box that only touches the cull rectangle's edge is still drawn.
        if (cull && (southEast.x < cull->left || northWest.x > cull->right || southEast.y < cull->top ||
                     northWest.y > cull->bottom))
            continue;
        // The index is noted only after a load, so it names what the texture really holds. Picture
        // indexes 3, 3, 5, 3 load three times.
        if (textureIndex != tfr->GetImageIndex()) {
            CGDImage* picture = list.GetImageAt(tfr->GetImageIndex());
            if (!picture)
                continue;
            texture.LoadFromImage(*picture, 100, true);
            textureIndex = tfr->GetImageIndex();
        }
        gl.DrawTexturedRect(texture, {northWest.x, northWest.y, southEast.x, southEast.y});
    }
}
