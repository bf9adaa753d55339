#pragma once
// U.S. SIGMETs (see CXMAdvisoryProduct), one CSigmet a record.

#include "XMAdvisoryProduct.h"

class CSigmet;

class CXMProductType28 : public CXMAdvisoryProduct {
public:
    CXMProductType28(const std::uint8_t* block, std::size_t length);

    int GetSigmetCount() const { return GetAdvisoryCount(); }
    CSigmet* GetSigmet(int index) const;
};
