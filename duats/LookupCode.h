#pragma once
// Asks the host, without logging on, for the access code of a pilot known by
// last name and certificate number. It runs at once and is never stored.

#include "DUATSBase.h"

class CLookupCode : public CDUATSBase {
public:
    std::string GetName() const override { return "Lookup Access Code"; }
    // The lookup answers prompts only; it has no command line.
    std::string& GetCommandLine() override { return m_strCommandText; }
    int GetTypeId() const override { return 40; }
    CProcessList* BuildScript() override;

    const std::string& GetLastName() const { return m_strLastName; }
    void SetLastName(const std::string& name) { m_strLastName = name; }
    const std::string& GetCertificateNumber() const { return m_strCertificateNumber; }
    void SetCertificateNumber(const std::string& number) { m_strCertificateNumber = number; }

private:
    std::string m_strLastName;
    std::string m_strCertificateNumber;
};
