/*
 * Writes one page's dictionary, which holds no content itself and only refers to its parent,
 * stream and resources.
 */
#include "PDFPage.h"

#include "PDFPages.h"
#include "PDFResource.h"
#include "PDFStream.h"

IMPLEMENT_DYNAMIC(CPDFPage, CPDFBase)

void CPDFPage::Write(std::string& out)
{
    WriteLine(out, "<< /Type /Page");
    WriteLine(out, "/Parent " + m_pParent->GetReference());
    // Any orientation other than 1 comes out as landscape.
    WriteLine(out, m_nOrientation == 1 ? "/MediaBox [0 0 612 792]" : "/MediaBox [0 0 792 612]");
    WriteLine(out, "/Contents " + m_pContents->GetReference());
    WriteLine(out, "/Resources " + m_pResources->GetReference());
    WriteLine(out, ">>");
}
