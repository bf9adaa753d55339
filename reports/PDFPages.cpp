/*
 * Builds the page tree: the constructor makes the shared fonts first, so AddPage can list them in
 * each new page's resources, and Write lists the pages in the order they were added.
 */
#include "PDFPages.h"

#include "PDFFont.h"
#include "PDFPage.h"
#include "PDFResource.h"
#include "PDFStream.h"

IMPLEMENT_DYNAMIC(CPDFPages, CPDFBase)

CPDFPages::CPDFPages()
{
    m_aFonts.push_back(new CPDFFont("F1", "Helvetica"));
    m_aFonts.push_back(new CPDFFont("F2", "Courier"));
}

CPDFPage* CPDFPages::AddPage(int orientation)
{
    auto* page = new CPDFPage(this, new CPDFResource, new CPDFStream, orientation);
    m_aKids.push_back(page);
    for (CPDFFont* font : m_aFonts)
        page->GetResources()->AddFont(font);
    return page;
}

void CPDFPages::Write(std::string& out)
{
    WriteLine(out, "<< /Type /Pages");
    std::string kids;
    for (const CPDFPage* page : m_aKids)
        kids += page->GetReference() + " ";
    if (!kids.empty())
        kids.pop_back();
    WriteLine(out, "/Kids [" + kids + "]");
    // The kids are all pages, never subtrees, so their number is the count.
    WriteLine(out, "/Count " + std::to_string(m_aKids.size()));
    WriteLine(out, ">>");
}
