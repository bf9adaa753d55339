#pragma once
// One colour of an image with the number of its pixels and, once the list
// that holds it is numbered, its position there.

#include "CoreObject.h"

#include <string>

class CFile;

class CImageColor : public CCoreObject {
public:
    explicit CImageColor(int color) : m_nColor(color) {}

    // The colour as a little-endian int32.
    void Write(CFile& file) const;
    // "[RRGGBB]  -  count" and a line end, for looking at a palette while
    // working on an encoder.
    std::string Trace() const;

    int m_nColor;
    int m_nCount = 1;
    int m_nIndex = -1;
};
