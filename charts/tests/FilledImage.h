#pragma once
// A picture of one colour, the pages and strips of the chart fixtures.

#include "GDImage.h"

class CFilledImage : public CGDImage {
public:
    CFilledImage(int width, int height, int colour) : CGDImage(width, height) { FillAll(colour); }
};
