#pragma once
// U.S. county warnings: a text of four-line records, one CXMCountyWarning
// each (the fourth line is not used). A record cut short by the end of the
// text keeps the lines it has.
//
// Block: the short compressed header, payload from 14, at most 1,000,000
// bytes; a payload whose two sizes are equal is stored as it is unless
// PPM-coded.

#include "CoreList.h"
#include "XMCompressedProduct.h"

class CXMCountyWarning;

class CXMProductType31 : public CXMCompressedProduct {
public:
    CXMProductType31(const std::uint8_t* block, std::size_t length);
    ~CXMProductType31() override;

    int GetWarningCount() const { return m_warnings.GetSize(); }
    CXMCountyWarning* GetWarning(int index) const;

private:
    CCoreList m_warnings;
};
