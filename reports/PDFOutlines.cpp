#include "PDFOutlines.h"

IMPLEMENT_DYNAMIC(CPDFOutlines, CPDFBase)

void CPDFOutlines::Write(CFile& file)
{
    WriteLine(file, "<< /Type /Outlines");
    WriteLine(file, "/Count 0");
    WriteLine(file, ">>");
}
