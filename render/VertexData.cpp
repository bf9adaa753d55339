/*
 * Allocates the terrain grid's positions and texture coordinates once, at their full size.
 */
#include "VertexData.h"

static_assert(sizeof(CVector3D) == 3 * sizeof(float), "vertices are handed to OpenGL packed");

// The cast to size_t comes before the multiplication, so a large grid does not wrap in unsigned
// arithmetic.
CVertexData::CVertexData(unsigned columns, unsigned rows)
    : m_columns(columns), m_rows(rows), m_vertices(size_t(columns) * rows), m_texCoords(2 * size_t(columns) * rows)
{
}
