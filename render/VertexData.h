#pragma once
// The vertex grid of the 3-D view's terrain: a position and a texture
// coordinate per grid point, entry (column, row) at column + row x columns.

#include "CoreObject.h"
#include "TerrainCamera.h"

#include <vector>

class CVertexData : public CCoreObject {
public:
    CVertexData(unsigned columns, unsigned rows);

    unsigned GetColumns() const { return m_columns; }
    unsigned GetRows() const { return m_rows; }
    void SetVertex(unsigned column, unsigned row, float x, float y, float z)
    {
        m_vertices[Index(column, row)] = {x, y, z};
    }
    void SetTexCoord(unsigned column, unsigned row, float u, float v)
    {
        m_texCoords[2 * Index(column, row)] = u;
        m_texCoords[2 * Index(column, row) + 1] = v;
    }
    const CVector3D& GetVertex(unsigned column, unsigned row) const { return m_vertices[Index(column, row)]; }
    // Tightly packed: three floats a vertex, two a texture coordinate.
    const float* GetVertices() const { return &m_vertices.front().x; }
    const float* GetTexCoords() const { return m_texCoords.data(); }

private:
    size_t Index(unsigned column, unsigned row) const { return size_t(column) + size_t(row) * m_columns; }

    unsigned m_columns;
    unsigned m_rows;
    std::vector<CVector3D> m_vertices;
    std::vector<float> m_texCoords;
};
