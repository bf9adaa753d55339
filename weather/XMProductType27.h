#pragma once
// U.S. AIRMETs (see CXMAdvisoryProduct), one CAirmet a record.

#include "XMAdvisoryProduct.h"

class CAirmet;

class CXMProductType27 : public CXMAdvisoryProduct {
public:
    CXMProductType27(const std::uint8_t* block, std::size_t length);

    int GetAirmetCount() const { return GetAdvisoryCount(); }
    CAirmet* GetAirmet(int index) const;
};
