#pragma once
// One AIRMET of the satellite-weather AIRMET product (see CXMAdvisory).

#include "XMAdvisory.h"

class CAirmet : public CXMAdvisory {
public:
    explicit CAirmet(const std::string& record) : CXMAdvisory(record, "AIRMET") {}
};
