#pragma once
// The document's outline dictionary; reports carry no bookmarks, so it stays empty.

#include "PDFBase.h"

class CPDFOutlines : public CPDFBase {
    DECLARE_DYNAMIC(CPDFOutlines)
public:
    void Write(std::string& out) override;
};
