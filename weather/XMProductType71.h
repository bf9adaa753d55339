#pragma once
// AIREPs (U.S. and Canada): one heading line, then one CAIREPReport a line.

#include "XMReportProduct.h"

class CXMProductType71 : public CXMReportProduct {
public:
    CXMProductType71(const std::uint8_t* block, std::size_t length);
};
