#pragma once
// One service detail of a business as listed: its key word, its value (some
// key words show a fixed text instead) and its place in the service line.

#include "CoreObject.h"

#include <string>

class CFBODetail : public CCoreObject {
public:
    static constexpr int kFuelBrandOrder = 16;

    CFBODetail(std::string keyWord, std::string value);
    const std::string& GetKeyWord() const { return m_strKeyWord; }
    const std::string& GetValue() const { return m_strValue; }
    int GetOrder() const { return m_nOrder; }

private:
    std::string m_strKeyWord;
    std::string m_strValue;
    int m_nOrder;
};
