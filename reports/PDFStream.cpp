#include "PDFStream.h"

IMPLEMENT_DYNAMIC(CPDFStream, CPDFBase)

void CPDFStream::AddLine(const std::string& line)
{
    // A report page runs to some tens of kilobytes of operators; starting
    // with room for them spares the copies of growing step by step.
    if (m_strContent.capacity() < 16384)
        m_strContent.reserve(32768);
    m_strContent += line;
    m_strContent += "\r\n";
}

void CPDFStream::Write(std::string& out)
{
    WriteLine(out, "<< /Length " + std::to_string(m_strContent.size()) + ">>");
    WriteLine(out, "stream");
    // Every operator line already ends in CR LF, so "endstream" follows directly.
    out += m_strContent;
    WriteLine(out, "endstream");
}
