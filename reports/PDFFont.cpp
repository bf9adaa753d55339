/*
 * Writes the dictionary of a Type 1 font, which names its font and carries no font data.
 */
#include "PDFFont.h"

IMPLEMENT_DYNAMIC(CPDFFont, CPDFBase)

void CPDFFont::Write(std::string& out)
{
    WriteLine(out, "<< /Type /Font");
    WriteLine(out, "/Subtype /Type1");
    WriteLine(out, "/Name /" + m_strResourceName);
    WriteLine(out, "/BaseFont /" + m_strBaseFont);
    WriteLine(out, "/Encoding /WinAnsiEncoding");
    WriteLine(out, ">>");
}
