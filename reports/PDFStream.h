#pragma once
// A page's content stream: drawing operators appended as CR LF lines.

#include "PDFBase.h"

class CPDFStream : public CPDFBase {
    DECLARE_DYNAMIC(CPDFStream)
public:
    // Appends one operator line and its CR LF.
    void AddLine(const std::string& line);
    const std::string& GetContent() const { return m_strContent; }

    void Write(std::string& out) override;

private:
    std::string m_strContent;
};
