#include "MapObject.h"

#include "GDImage.h"

CMapObject::CMapObject(int column, int row, CGDImage* image) : m_nColumn(column), m_nRow(row), m_pImage(image)
{
}

CMapObject::~CMapObject() = default;
