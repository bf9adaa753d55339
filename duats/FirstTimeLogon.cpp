/*
 * Plays a registration dialogue in which one answer is unknown until the host shows it. The
 * constructor fills a table of texts from the pilot and the aircraft, BuildScript copies them into
 * prompt and answer steps, and two of those steps call HandleReply when their prompts arrive. The
 * first call loads the shown code into the step about to be sent; the second stores the
 * registrant. A text changed after BuildScript no longer reaches the script.
 */
#include "FirstTimeLogon.h"

#include "Aircraft.h"
#include "DuatsLog.h"
#include "DuatsTripSource.h"
#include "FileException.h"
#include "Pilot.h"
#include "PilotList.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"

#include <cstdio>

CFirstTimeLogon::CFirstTimeLogon(const CEntireRouteList* trip, CPilotList* pilots, CPilot* pilot)
    : m_pPilots(pilots), m_pPilot(pilot)
{
    m_texts[kCharactersPerLine] = "80";
    m_texts[kLinesPerPage] = "0";
    if (pilot) {
        m_texts[kCity] = pilot->GetCity();
        m_texts[kFirstName] = pilot->GetFirstName();
        m_texts[kLastName] = pilot->GetLastName();
        m_texts[kMiddleInitial] = pilot->GetMiddleInitial();
        m_texts[kPassword] = pilot->GetDuatsPassword();
        m_texts[kPhone] = pilot->GetPhone();
        m_texts[kCertificate] = pilot->GetCertificateNumber();
        m_texts[kState] = pilot->GetState();
        m_texts[kStreet] = pilot->GetStreet();
        m_texts[kZip] = pilot->GetZip();
        m_texts[kAccessCode] = pilot->GetDuatsAccessCode();
    }
    if (const CAircraft* aircraft = CDuatsTripSource(trip).GetAircraft()) {
        m_texts[kAircraftColor] = aircraft->GetColor();
        m_texts[kTailNumber] = aircraft->GetRegistration();
        m_texts[kEquipment] = aircraft->GetACEquip();
        m_texts[kHomeBase] = aircraft->GetHomeBase();
        char airspeed[32];
        // Rounds to a whole number: 117.6 goes out as 118.
        std::snprintf(airspeed, sizeof(airspeed), "%.0f", aircraft->GetTAS());
        m_texts[kAirspeed] = airspeed;
    }
}

CProcessList* CFirstTimeLogon::BuildScript()
{
    struct SStep {
        const char* prompt;
        std::string send;
        const char* status;
    };
    // The rows follow the order of the host's questions. Prompts such as "name:" and
    // "verification:" occur more than once, so only a row's position tells which question it
    // answers.
    const SStep steps[] = {
        {"name:", m_texts[kLastName], "Enter Last Name"},
        {"number:", m_texts[kCertificate], "Enter Pilot Number"},
        {"name:", m_texts[kFirstName], "Enter First Name"},
        {"initial:", m_texts[kMiddleInitial], "Enter Middle Initial"},
        {"spaces):", m_texts[kPassword], "Enter Password"},
        {"verification:", m_texts[kPassword], "Enter Password"},
        {"verification:", "", "Reenter Access Code"},
        {"Code:", m_texts[kPersonalCode], "Enter Password"},
        {"word):", m_texts[kSecurity], "Enter Authentication Code"},
        {"nnnn)", m_texts[kPhone], "Enter Phone Number"},
        {"street:", m_texts[kStreet], "Enter Street"},
        {"city:", m_texts[kCity], "Enter City"},
        {"tion:", m_texts[kState], "Enter State"},
        {"code:", m_texts[kZip], "Enter Zip Code"},
        {"99:", "80", "Enter Characters/Line"},
        {"99:", "0", "Enter Lines/Page"},
        {"number:", m_texts[kTailNumber], "Enter Tail Number"},
        {"equip:", m_texts[kEquipment], "Enter Equipment"},
        {"base:", m_texts[kHomeBase], "Enter Home base"},
        {"color:", m_texts[kAircraftColor], "Enter Color"},
        {"speed:", m_texts[kAirspeed], "Enter Airspeed"},
    };
    auto* script = new CProcessList;
    for (const SStep& step : steps)
        script->Add(new CProcessDUATCommand(step.prompt, step.send, step.status));
    // Counted from 0, step 6 is the second "verification:" row, whose text is still empty, and
    // step 7 is the "Code:" row after it. A row added or removed above them must shift both
    // indexes.
    m_pVerifyStep = script->GetStep(6);
    m_pConfirmedStep = script->GetStep(7);
    m_pVerifyStep->SetReplyHandler(this);
    m_pConfirmedStep->SetReplyHandler(this);
    m_bCodeSent = false;
    return script;
}

std::string CFirstTimeLogon::ReadAccessCode(const std::string& capture)
{
    // With fewer than five characters the unsigned subtraction below would wrap round to a huge
    // index.
    if (capture.size() < 6)
        return {};
    // The search starts at the fifth character from the end and stops before the first.
    for (size_t at = capture.size() - 5; at >= 1; --at) {
        // Starting short of the end passes over the colon of the closing prompt. In "code:
        // ABCD1234", a line break and "verification:", 29 characters in all, the search runs from
        // 24 down to the colon at 4 and takes eight characters from 6: ABCD1234.
        if (capture[at] == ':')
            return at + 2 < capture.size() ? capture.substr(at + 2, kAccessCodeLength) : "";
    }
    return {};
}

void CFirstTimeLogon::HandleReply(const char* capture, int length)
{
    if (!m_bCodeSent) {
        // The host has shown the new code and asks for it back.
        const std::string code = ReadAccessCode(std::string(capture, static_cast<size_t>(length)));
        if (!code.empty())
            m_texts[kAccessCode] = code;
        // The session calls the handler before it reads the step's text, so this answers the very
        // prompt that has just matched. When no code was read, the text already held is sent.
        m_pVerifyStep->SetSendText(m_texts[kAccessCode]);
        m_bCodeSent = true;
        return;
    }
    // The host went on to its next question: it took the code.
    StorePilot();
}

void CFirstTimeLogon::StorePilot()
{
    if (!m_pPilots)
        return;
    // The chosen pilot may have been deleted on the Pilots page while the
    // session ran: then the registrant becomes a new pilot.
    CPilot* pilot = m_pPilots->IndexOf(m_pPilot) >= 0 ? m_pPilot : nullptr;
    // An existing pilot is updated only if last name and certificate number both still match;
    // otherwise the registrant gets a record of their own and the chosen pilot is left unchanged.
    const bool same = pilot && pilot->GetLastName() == m_texts[kLastName] &&
                      pilot->GetCertificateNumber() == m_texts[kCertificate];
    if (!same) {
        pilot = new CPilot;
        pilot->SetId(m_pPilots->GetNextId());
        pilot->SetLastName(m_texts[kLastName]);
    }
    pilot->SetFirstName(m_texts[kFirstName]);
    pilot->SetMiddleInitial(m_texts[kMiddleInitial]);
    pilot->SetStreet(m_texts[kStreet]);
    pilot->SetCity(m_texts[kCity]);
    pilot->SetState(m_texts[kState]);
    pilot->SetZip(m_texts[kZip]);
    pilot->SetPhone(m_texts[kPhone]);
    pilot->SetCertificateNumber(m_texts[kCertificate]);
    pilot->SetDuatsPassword(m_texts[kPassword]);
    pilot->SetDuatsAccessCode(m_texts[kAccessCode]);
    if (!same)
        m_pPilots->Add(pilot);
    // A failed save is only logged, so the new code stays in the pilot object in memory.
    try {
        m_pPilots->Save();
    } catch (const CFileException&) {
        LogDuats("the pilot list cannot be saved with the new DUATS access code");
    }
}
