#pragma once
// A JPEG picture placed on a page. The JPEG bytes go into the file as they
// are; viewers decode them (DCTDecode), so nothing here reads the pixels.

#include "PDFBase.h"

#include <vector>

class CPDFXObject : public CPDFBase {
    DECLARE_DYNAMIC(CPDFXObject)
public:
    // width and height: the picture's size in pixels.
    CPDFXObject(std::vector<unsigned char> jpeg, int width, int height)
        : m_aJpeg(std::move(jpeg)), m_nWidth(width), m_nHeight(height) {}

    int GetLength() const { return static_cast<int>(m_aJpeg.size()); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    void Write(std::string& out) override;

private:
    std::vector<unsigned char> m_aJpeg;
    int m_nWidth;
    int m_nHeight;
};
