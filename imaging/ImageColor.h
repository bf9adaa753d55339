#pragma once
// One colour of an image with the number of its pixels.

#include "CoreObject.h"

class CImageColor : public CCoreObject {
public:
    explicit CImageColor(int color) : m_nColor(color) {}

    int m_nColor;
    int m_nCount = 1;
};
