#pragma once
// One pilot: the name, address, certificate and telephone that flight plans
// carry, the DUATS access code and password, and the e-mail and password of
// the pilot's account on the maker's web site. Passwords are secrets: they
// are never written to a log or shown outside their own edit boxes.

#include "CoreObject.h"

#include <string>

class CFile;

class CPilot : public CCoreObject {
public:
    CPilot() = default;

    // Copies the thirteen texts; the id stays.
    void CopyFrom(const CPilot& other);

    int GetId() const { return m_nId; }
    void SetId(int id) { m_nId = id; }

    const std::string& GetFirstName() const { return m_texts[kFirstName]; }
    void SetFirstName(const std::string& text) { m_texts[kFirstName] = text; }
    const std::string& GetMiddleInitial() const { return m_texts[kMiddleInitial]; }
    void SetMiddleInitial(const std::string& text) { m_texts[kMiddleInitial] = text; }
    const std::string& GetLastName() const { return m_texts[kLastName]; }
    void SetLastName(const std::string& text) { m_texts[kLastName] = text; }
    const std::string& GetStreet() const { return m_texts[kStreet]; }
    void SetStreet(const std::string& text) { m_texts[kStreet] = text; }
    const std::string& GetCity() const { return m_texts[kCity]; }
    void SetCity(const std::string& text) { m_texts[kCity] = text; }
    const std::string& GetState() const { return m_texts[kState]; }
    void SetState(const std::string& text) { m_texts[kState] = text; }
    const std::string& GetZip() const { return m_texts[kZip]; }
    void SetZip(const std::string& text) { m_texts[kZip] = text; }
    const std::string& GetCertificateNumber() const { return m_texts[kCertificate]; }
    void SetCertificateNumber(const std::string& text) { m_texts[kCertificate] = text; }
    const std::string& GetPhone() const { return m_texts[kPhone]; }
    void SetPhone(const std::string& text) { m_texts[kPhone] = text; }
    const std::string& GetDuatsAccessCode() const { return m_texts[kDuatsAccessCode]; }
    void SetDuatsAccessCode(const std::string& text) { m_texts[kDuatsAccessCode] = text; }
    const std::string& GetDuatsPassword() const { return m_texts[kDuatsPassword]; }
    void SetDuatsPassword(const std::string& text) { m_texts[kDuatsPassword] = text; }
    const std::string& GetAccountEmail() const { return m_texts[kAccountEmail]; }
    void SetAccountEmail(const std::string& text) { m_texts[kAccountEmail] = text; }
    const std::string& GetAccountPassword() const { return m_texts[kAccountPassword]; }
    void SetAccountPassword(const std::string& text) { m_texts[kAccountPassword] = text; }

    // "first middle last", the key the pilot list sorts by.
    std::string GetSortKey() const;
    // The name as the lists show it: the parts given, one blank between
    // them ("Ann Lee" without a middle initial); empty when none is.
    std::string GetNameLine() const;

    // One record of the pilots file, with its leading record version.
    void WriteRecord(CFile& file) const;
    // False when the file ends or a text is damaged before the record is complete.
    bool ReadRecord(CFile& file);

private:
    // The texts in file order.
    enum Text {
        kFirstName, kMiddleInitial, kLastName, kStreet, kCity, kState, kZip, kCertificate, kPhone,
        kDuatsAccessCode, kDuatsPassword, kAccountEmail, kAccountPassword, kTextCount
    };

    int m_nId = 0;
    std::string m_texts[kTextCount];
};
