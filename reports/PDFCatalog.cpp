#include "PDFCatalog.h"

#include "PDFOutlines.h"
#include "PDFPages.h"

IMPLEMENT_DYNAMIC(CPDFCatalog, CPDFBase)

CPDFCatalog::CPDFCatalog()
    : m_pOutlines(new CPDFOutlines), m_pPages(new CPDFPages)
{
}

void CPDFCatalog::Write(std::string& out)
{
    WriteLine(out, "<< /Type /Catalog");
    WriteLine(out, "/Outlines " + m_pOutlines->GetReference());
    // The page tree is always the document's third object.
    WriteLine(out, "/Pages 3 0 R");
    WriteLine(out, ">>");
}
