#pragma once
// PIREPs (U.S. and Canada): two heading lines, then one CPIREPReport a line.

#include "XMReportProduct.h"

class CXMProductType70 : public CXMReportProduct {
public:
    CXMProductType70(const std::uint8_t* block, std::size_t length);
};
