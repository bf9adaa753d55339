#include "PDFBase.h"

#include "File.h"

IMPLEMENT_DYNAMIC(CPDFBase, CCoreObject)

void CPDFBase::Write(CFile& file)
{
    file.Write(m_strBody.data(), static_cast<unsigned>(m_strBody.size()));
}

std::string CPDFBase::GetReference() const
{
    return std::to_string(m_nObjectNumber) + " 0 R";
}

void CPDFBase::WriteLine(CFile& file, const std::string& text)
{
    const std::string line = text + "\r\n";
    file.Write(line.data(), static_cast<unsigned>(line.size()));
}
