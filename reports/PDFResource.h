#pragma once
// A page's resource dictionary: the fonts and pictures its content names.
// It only refers to them; the document owns every object.

#include "PDFBase.h"

#include <vector>

class CPDFFont;
class CPDFXObject;

class CPDFResource : public CPDFBase {
    DECLARE_DYNAMIC(CPDFResource)
public:
    // Adds the picture and returns its 1-based position, the N of its name "ImN".
    int AddImage(CPDFXObject* image);
    void AddFont(CPDFFont* font);

    const std::vector<CPDFXObject*>& GetImages() const { return m_aImages; }
    const std::vector<CPDFFont*>& GetFonts() const { return m_aFonts; }

    void Write(std::string& out) override;

private:
    std::vector<CPDFXObject*> m_aImages;
    std::vector<CPDFFont*> m_aFonts;
};
