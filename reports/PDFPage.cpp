#include "PDFPage.h"

#include "PDFPages.h"
#include "PDFResource.h"
#include "PDFStream.h"

IMPLEMENT_DYNAMIC(CPDFPage, CPDFBase)

void CPDFPage::Write(CFile& file)
{
    WriteLine(file, "<< /Type /Page");
    WriteLine(file, "/Parent " + m_pParent->GetReference());
    WriteLine(file, m_nOrientation == 1 ? "/MediaBox [0 0 612 792]" : "/MediaBox [0 0 792 612]");
    WriteLine(file, "/Contents " + m_pContents->GetReference());
    WriteLine(file, "/Resources " + m_pResources->GetReference());
    WriteLine(file, ">>");
}
