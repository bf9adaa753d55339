#pragma once
// A geo-referenced background tile, drawn as a texture. A build keys and
// marks the tiles that cover its view; the first frame after the build
// deletes the tiles it left unmarked, so a tile that still covers the view
// keeps its texture across rebuilds.

#include "CoreObject.h"

class CTextureTile : public CCoreObject {
public:
    // source: the chart object of a raster chart tile, a key only. kind: the
    // background kind the tile was made for. sortValue orders the tile in its
    // list (a raster chart's area; -1 otherwise).
    void SetKeys(int level, const void* source, int kind, int column, int row, double sortValue);

    int GetLevel() const { return m_level; }
    const void* GetSource() const { return m_pSource; }
    int GetKind() const { return m_kind; }
    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }
    double GetSortValue() const { return m_sortValue; }

    // 1 while the current build uses the tile, 0 when the next sweep may delete it.
    int GetInUse() const { return m_inUse; }
    void SetInUse(int mark) { m_inUse = mark; }

private:
    int m_level = -1;
    const void* m_pSource = nullptr;
    double m_sortValue = 0;
    int m_column = -1;
    int m_row = -1;
    int m_kind = -1;
    int m_inUse = 1;
};
