/*
 * Writes an outline dictionary with a fixed count of zero.
 */
#include "PDFOutlines.h"

IMPLEMENT_DYNAMIC(CPDFOutlines, CPDFBase)

void CPDFOutlines::Write(std::string& out)
{
    WriteLine(out, "<< /Type /Outlines");
    WriteLine(out, "/Count 0");
    WriteLine(out, ">>");
}
