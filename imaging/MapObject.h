#pragma once
// One decoded tile in a tile file's cache: its cell and its image (null for
// a cell known to have none), which the entry owns.

#include "CoreObject.h"

#include <memory>

class CGDImage;

class CMapObject : public CCoreObject {
public:
    CMapObject(int column, int row, CGDImage* image);
    ~CMapObject() override;

    int m_nColumn;
    int m_nRow;
    std::unique_ptr<CGDImage> m_pImage;
};
