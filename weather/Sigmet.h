#pragma once
// One SIGMET of the satellite-weather SIGMET product (see CXMAdvisory).

#include "XMAdvisory.h"

class CSigmet : public CXMAdvisory {
public:
    explicit CSigmet(const std::string& record) : CXMAdvisory(record, "SIGMET") {}
};
