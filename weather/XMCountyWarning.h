#pragma once
// One county warning of the satellite-weather product: the record's first
// two lines as they came and its location line (the third line, when it
// begins with "\L").

#include "CoreObject.h"

#include <string>

class CXMCountyWarning : public CCoreObject {
public:
    std::string m_strFirstLine;
    std::string m_strSecondLine;
    std::string m_strLocation;
};
