#pragma once
// The pilot's DUATS log-on, handed to the DUATS thread with a request.

#include "CoreObject.h"

#include <string>

class CDUATSConnect : public CCoreObject {
public:
    CDUATSConnect(std::string accessCode, std::string password)
        : m_strAccessCode(std::move(accessCode)), m_strPassword(std::move(password)) {}

    const std::string& GetAccessCode() const { return m_strAccessCode; }
    const std::string& GetPassword() const { return m_strPassword; }

private:
    std::string m_strAccessCode;
    std::string m_strPassword;
};
