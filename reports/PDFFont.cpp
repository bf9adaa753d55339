#include "PDFFont.h"

IMPLEMENT_DYNAMIC(CPDFFont, CPDFBase)

void CPDFFont::Write(CFile& file)
{
    WriteLine(file, "<< /Type /Font");
    WriteLine(file, "/Subtype /Type1");
    WriteLine(file, "/Name /" + m_strResourceName);
    WriteLine(file, "/BaseFont /" + m_strBaseFont);
    WriteLine(file, "/Encoding /WinAnsiEncoding");
    WriteLine(file, ">>");
}
