#pragma once
// One remark of an airport, in its two texts (either may be empty).

#include "CoreObject.h"

#include <string>

class CRemarkItem : public CCoreObject {
public:
    CRemarkItem(std::string firstText, std::string secondText)
        : m_strFirst(std::move(firstText))
        , m_strSecond(std::move(secondText))
    {
    }

    const std::string& GetFirstText() const { return m_strFirst; }
    const std::string& GetSecondText() const { return m_strSecond; }

private:
    std::string m_strFirst;
    std::string m_strSecond;
};
