/*
 * Body output and references shared by the PDF objects; a reference taken before numbering reads
 * "0 0 R".
 */
#include "PDFBase.h"

IMPLEMENT_DYNAMIC(CPDFBase, CCoreObject)

void CPDFBase::Write(std::string& out)
{
    out += m_strBody;
}

std::string CPDFBase::GetReference() const
{
    return std::to_string(m_nObjectNumber) + " 0 R";
}

void CPDFBase::WriteLine(std::string& out, const std::string& text)
{
    out += text;
    out += "\r\n";
}
