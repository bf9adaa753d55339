// The tile-cache operations of COpenGLOb: a build re-marks the tiles it still
// needs and has the textures of those it adds made as it goes; the next
// frame sweeps away the rest.

#include "OpenGLOb.h"

#include "GLContext.h"

#include <GL/gl.h>

namespace {

// The first tile that matches gets the in-use mark.
template <class Match>
CTextureTile* FindAndMark(CTextureTileList& list, Match match)
{
    for (int i = 0; i < list.GetSize(); ++i) {
        CTextureTile* tile = list.TileAt(i);
        if (match(*tile)) {
            tile->SetInUse(1);
            return tile;
        }
    }
    return nullptr;
}

template <class Match>
void MarkWhere(CTextureTileList& list, Match match, int mark)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (match(*list.TileAt(i)))
            list.TileAt(i)->SetInUse(mark);
}

} // namespace

void COpenGLOb::LoadTileTexture(CTextureTile& tile)
{
    if (!m_pContext || !m_pContext->MakeCurrent())
        return;
    tile.CreateTexture();
    m_tileTexturesUnfinished = true;
    m_pContext->DoneCurrent();
}

void COpenGLOb::FinishTileTextures()
{
    // Letting the context go only flushes its uploads: by the rules of
    // shared contexts another one (the frames drawn ahead) may draw the
    // textures only once they are finished. Once per build, not per tile.
    if (!m_tileTexturesUnfinished || !m_pContext || !m_pContext->MakeCurrent())
        return;
    glFinish();
    m_tileTexturesUnfinished = false;
    m_pContext->DoneCurrent();
}

bool COpenGLOb::FindBackgroundTile(int level, int column, int row, int kind)
{
    return FindAndMark(m_backgroundTiles, [&](const CTextureTile& tile) {
        return tile.GetLevel() == level && tile.GetColumn() == column && tile.GetRow() == row
            && tile.GetKind() == kind;
    }) != nullptr;
}

CTextureTile* COpenGLOb::FindChartTile(int level, const void* source, int column, int row)
{
    return FindAndMark(m_chartTiles, [&](const CTextureTile& tile) {
        return tile.GetLevel() == level && tile.GetSource() == source && tile.GetColumn() == column
            && tile.GetRow() == row;
    });
}

bool COpenGLOb::FindOverlayTile(int level, int column, int row)
{
    return FindAndMark(m_overlayTiles, [&](const CTextureTile& tile) {
        return tile.GetLevel() == level && tile.GetColumn() == column && tile.GetRow() == row;
    }) != nullptr;
}

bool COpenGLOb::FindTawsTile(int level, int column, int row)
{
    return FindAndMark(m_tawsTiles, [&](const CTextureTile& tile) {
        return tile.GetLevel() == level && tile.GetColumn() == column && tile.GetRow() == row;
    }) != nullptr;
}

void COpenGLOb::MarkBackgroundTilesOfLevel(int level, int kind)
{
    MarkWhere(m_backgroundTiles, [&](const CTextureTile& tile) {
        return tile.GetLevel() == level && tile.GetKind() != kind;
    }, 1);
}

void COpenGLOb::UnmarkBackgroundTilesExcept(int level, int kind)
{
    MarkWhere(m_backgroundTiles, [&](const CTextureTile& tile) {
        return tile.GetLevel() != level || tile.GetKind() != kind;
    }, 0);
}

void COpenGLOb::UnmarkChartTilesExcept(int level, int kind)
{
    MarkWhere(m_chartTiles, [&](const CTextureTile& tile) {
        return tile.GetLevel() != level || tile.GetKind() != kind;
    }, 0);
}

void COpenGLOb::UnmarkOverlayTilesExcept(int level)
{
    MarkWhere(m_overlayTiles, [&](const CTextureTile& tile) { return tile.GetLevel() != level; }, 0);
}

void COpenGLOb::UnmarkTawsTilesExcept(int level)
{
    MarkWhere(m_tawsTiles, [&](const CTextureTile& tile) { return tile.GetLevel() != level; }, 0);
}

void COpenGLOb::UnmarkOverlayTiles()
{
    MarkWhere(m_overlayTiles, [](const CTextureTile&) { return true; }, 0);
}
