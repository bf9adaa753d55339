#pragma once
// A small box that shows a whole number in yellow on black with a grey
// border: the heading boxes around the HSI's compass card.

#include "CoreObject.h"
#include "GDImage.h"

class CInstrumentNumber : public CCoreObject {
public:
    CInstrumentNumber(int width, int height, int fontSize);

    // Draws at every call; the image stays the box's.
    CGDImage* DrawNumber(int value);

private:
    int m_fontSize;
    CGDImage m_image;
};
