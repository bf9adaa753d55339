#pragma once
// One named page of the Web Info tab's tree.

#include "CoreObject.h"

#include <string>

class CWebSite : public CCoreObject {
public:
    CWebSite(std::string name, std::string url) : m_strName(std::move(name)), m_strURL(std::move(url)) {}

    const std::string& GetName() const { return m_strName; }
    const std::string& GetURL() const { return m_strURL; }

private:
    std::string m_strName;
    std::string m_strURL;
};
