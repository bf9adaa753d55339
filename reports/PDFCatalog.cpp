#include "PDFCatalog.h"

#include "PDFOutlines.h"
#include "PDFPages.h"

IMPLEMENT_DYNAMIC(CPDFCatalog, CPDFBase)

CPDFCatalog::CPDFCatalog()
    : m_pOutlines(new CPDFOutlines), m_pPages(new CPDFPages)
{
}

void CPDFCatalog::Write(CFile& file)
{
    WriteLine(file, "<< /Type /Catalog");
    WriteLine(file, "/Outlines " + m_pOutlines->GetReference());
    // The page tree is always the document's third object.
    WriteLine(file, "/Pages 3 0 R");
    WriteLine(file, ">>");
}
