#pragma once
// The document root, naming the outlines and the page tree it creates.

#include "PDFBase.h"

class CPDFOutlines;
class CPDFPages;

class CPDFCatalog : public CPDFBase {
    DECLARE_DYNAMIC(CPDFCatalog)
public:
    // Creates the outlines and the page tree; the document's object list
    // takes them over.
    CPDFCatalog();

    CPDFOutlines* GetOutlines() const { return m_pOutlines; }
    CPDFPages* GetPages() const { return m_pPages; }

    void Write(std::string& out) override;

private:
    CPDFOutlines* m_pOutlines;
    CPDFPages* m_pPages;
};
