#pragma once
// The page tree root. It owns nothing: the document's object list holds the
// fonts it creates and the pages it hands out.

#include "PDFBase.h"

#include <vector>

class CPDFFont;
class CPDFPage;

class CPDFPages : public CPDFBase {
    DECLARE_DYNAMIC(CPDFPages)
public:
    // Creates the two fonts every page offers: F1 Helvetica and F2 Courier.
    CPDFPages();

    // Creates a page with empty resources and content, both fonts in its
    // resources, and appends it to the kids. The caller must hand the page,
    // its resources and its contents to the document's object list.
    CPDFPage* AddPage(int orientation);

    const std::vector<CPDFFont*>& GetFonts() const { return m_aFonts; }
    const std::vector<CPDFPage*>& GetKids() const { return m_aKids; }

    void Write(std::string& out) override;

private:
    std::vector<CPDFFont*> m_aFonts;
    std::vector<CPDFPage*> m_aKids;
};
