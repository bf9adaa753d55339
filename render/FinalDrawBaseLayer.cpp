// The bottom passes of a compositor frame, copied back from the base layer
// cache while the frame shows what the one before showed.

#include "FinalDraw.h"
#include "FinalDrawFrame.h"

#include "AirspaceGL.h"
#include "BuildImageBase.h"
#include "ChartPointListGL.h"
#include "GLContext.h"
#include "GLTexture.h"
#include "LayerKeyWriter.h"
#include "QzSystemLog.h"
#include "TextureTile.h"

#include <cstdint>

void CFinalDraw::DrawBaseLayer(const SFrame& frame)
{
    const int width = m_pContext->GetTargetWidth();
    const int height = m_pContext->GetTargetHeight();
    const bool worthKeeping = BaseLayerSegments() * kCopiedPixelsPerSegment > long{width} * height;
    CBaseLayerCache::Key key;
    if (worthKeeping) {
        key = BaseLayerKey(frame);
        if (m_baseLayer.Restore(key, width, height))
            return;
    }
    ClearTarget();
    DrawBaseLayerPasses(frame);
    if (worthKeeping)
        m_baseLayer.Offer(key, width, height);
}

void CFinalDraw::DrawBaseLayerPasses(const SFrame& frame)
{
    DrawBackgroundTiles(frame);
    DrawGridLines(frame);
    DrawAirways(frame);
    DrawAirspaces(frame);
    DrawChartOutlines(frame);
}

long CFinalDraw::BaseLayerSegments() const
{
    long segments = m_gridLines.GetSize() + m_airways.GetSize();
    for (int i = 0; i < m_airspaces.GetSize(); ++i)
        segments += static_cast<const CChartPointListGL*>(m_airspaces.GetAt(i))->GetCount();
    for (int i = 0; i < m_chartOutlines.GetSize(); ++i)
        segments += static_cast<const CAirspaceGL*>(m_chartOutlines.GetAt(i))->GetPoints().GetSize();
    return segments;
}

CBaseLayerCache::Key CFinalDraw::BaseLayerKey(const SFrame& frame)
{
    CBaseLayerCache::Key key;
    CLayerKeyWriter words(key);
    // The build fixes the mapping; its lists change only through their
    // clearings, which the generation counts.
    words.Add(frame.builder.GetBuildSerial());
    words.Add(static_cast<std::int64_t>(m_itemsGeneration));
    for (const CCoreList* items : {&m_gridLines, &m_airways, &m_airspaces, &m_chartOutlines})
        words.Add(static_cast<std::int64_t>(items->GetSize()));
    words.Add(frame.origin);
    words.Add(frame.angleDeg);
    words.Add(GetXScale());
    words.Add(GetYScale());
    words.Add(POINT{GetViewportX(), GetViewportY()});
    // The driver's version picks the tiles' filters: read by the first context
    // that asks, once, and the same for every thread after.
    words.Add(g_pSystemLog ? g_pSystemLog->ReadGLVersion() : 0.0);
    // The cells without terrain data are drawn unknown as the others are.
    words.Add(static_cast<std::int64_t>(m_tawsCellsWithoutData.size()));
    words.Add(m_terrainUnavailable);
    // A tile's texture is made by its build as it reads the tile, or else by
    // the first frame that draws it, and a TAWS tile's is loaded again as
    // the aircraft climbs.
    for (CTextureTileList* tiles : {static_cast<CTextureTileList*>(&GetBackgroundTiles()), &GetChartTiles(),
                                    &GetOverlayTiles(), &GetTawsTiles()}) {
        words.Add(static_cast<std::int64_t>(tiles->GetSize()));
        for (int i = 0; i < tiles->GetSize(); ++i) {
            CTextureTile* tile = tiles->TileAt(i);
            const CGLTexture* texture = tile->GetTexture(true);
            words.Add(texture ? texture->GetSerial() : std::uint64_t{0});
            for (const CChartPoint* corner :
                 {&tile->GetNorthWest(), &tile->GetNorthEast(), &tile->GetSouthWest(), &tile->GetSouthEast()})
                words.Add(Project(frame, *corner));
        }
    }
    return key;
}
