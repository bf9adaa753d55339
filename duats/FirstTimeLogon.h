#pragma once
// Registers a new DUATS user: answers the host's registration questions one
// by one. The host shows the new access code before it asks for it back;
// the request reads it from the received text, types it back, and stores it
// with the registrant in the pilot list only once the host has accepted it
// and gone on to its next question.

#include "DUATSBase.h"

#include <array>

class CEntireRouteList;
class CPilot;
class CPilotList;
class CProcessDUATCommand;

class CFirstTimeLogon : public CDUATSBase {
public:
    enum EText {
        kSecurity, kCharactersPerLine, kCity, kFirstName, kLastName, kLinesPerPage, kMiddleInitial, kPassword,
        kPhone, kCertificate, kState, kStreet, kZip, kPersonalCode, kAircraftColor, kTailNumber, kEquipment,
        kHomeBase, kAirspeed, kAccessCode, kTextCount
    };
    static constexpr size_t kAccessCodeLength = 8;

    // The pilot fields come from the chosen pilot and the aircraft fields
    // from the trip's aircraft; any of them may be null. Neither list nor
    // pilot is owned.
    CFirstTimeLogon(const CEntireRouteList* trip, CPilotList* pilots, CPilot* pilot);

    std::string GetName() const override { return "First Time Logon"; }
    std::string& GetCommandLine() override { return m_strCommandText; }
    int GetTypeId() const override { return 43; }
    CProcessList* BuildScript() override;
    void HandleReply(const char* capture, int length) override;

    const std::string& GetText(EText text) const { return m_texts[text]; }
    void SetText(EText text, const std::string& value) { m_texts[text] = value; }

    // The code the host shows: the 8 characters two after the last colon
    // before the final four characters; empty without a colon.
    static std::string ReadAccessCode(const std::string& capture);

private:
    void StorePilot();

    CPilotList* m_pPilots;
    CPilot* m_pPilot;
    std::array<std::string, kTextCount> m_texts;
    CProcessDUATCommand* m_pVerifyStep = nullptr;
    CProcessDUATCommand* m_pConfirmedStep = nullptr;
    bool m_bCodeSent = false;
};
