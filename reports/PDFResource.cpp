/*
 * Collects a page's pictures and fonts and writes them as named references; an empty list leaves
 * its key out.
 */
#include "PDFResource.h"

#include "PDFFont.h"
#include "PDFXObject.h"

IMPLEMENT_DYNAMIC(CPDFResource, CPDFBase)

int CPDFResource::AddImage(CPDFXObject* image)
{
    m_aImages.push_back(image);
    // Taken after the push, so the first picture returns 1 and matches the "/Im1" that Write
    // derives from index 0.
    return static_cast<int>(m_aImages.size());
}

void CPDFResource::AddFont(CPDFFont* font)
{
    m_aFonts.push_back(font);
}

void CPDFResource::Write(std::string& out)
{
    WriteLine(out, "<< /ProcSet [/PDF /ImageB /Text]");
    if (!m_aImages.empty()) {
        std::string line = "/XObject << ";
        for (size_t i = 0; i < m_aImages.size(); ++i)
            line += "/Im" + std::to_string(i + 1) + " " + m_aImages[i]->GetReference() + " ";
        WriteLine(out, line + ">>");
    }
    if (!m_aFonts.empty()) {
        std::string line = "/Font << ";
        for (const CPDFFont* font : m_aFonts)
            line += "/" + font->GetResourceName() + " " + font->GetReference();
        WriteLine(out, line + ">>");
    }
    WriteLine(out, ">>");
}
