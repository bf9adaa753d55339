/*
 * Requests a flight plan from the host, either as one LOG command or as a scripted walk through
 * its menus. The constructor gathers settings from the profile, the route from the trip and an
 * aircraft from the list; the setters then change these values, and several write them back to the
 * profile. GetRefusal has to be asked before BuildScript, because the menu script reads the
 * aircraft without testing for one. While the menu script runs, HandleReply can change the answer
 * of one step to suit the menu the host has shown.
 */
#include "DFlightPlanner.h"

#include "Aircraft.h"
#include "AircraftList.h"
#include "DuatsCommandLine.h"
#include "DuatsSettingsSection.h"
#include "EntireRouteList.h"
#include "ProcessDUATCommand.h"
#include "ProcessList.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "StartUpSection.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <sstream>

namespace {

constexpr char kStatus[] = "Flight Planner";
constexpr char kInputDataPhrase[] = "Input Data For This Flight";
// The main menu's input-data item when the host's menu does not say.
constexpr char kDefaultInputItem[] = "6";

struct SRouting {
    const char* field;
    const char* menuAnswer;
};

// Indexed by the routing kind: field goes into the LOG command, menuAnswer to the menu. The last
// row has no field code, as a typed route is sent in its place.
constexpr SRouting kRoutings[] = {{"*a", "1"}, {"*v", "3"}, {"*g", "4"}, {"*r", "5"}, {nullptr, "6"}};

// Rounds as the format says, so 8.46 with one decimal gives 8.5. A result longer than 31
// characters is cut to fit.
std::string Format(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

} // namespace

CDFlightPlanner::CDFlightPlanner(CRegistryProfile* profile, const CAircraftList* aircraftList,
                                 CEntireRouteList* trip)
    : m_pProfile(profile)
{
    std::string aircraftFile;
    int aircraftId = -1;
    if (profile) {
        m_nProfileType = profile->GetProfileInt(kSettingsSection, "ProfileType", kLocalProfile);
        m_nProfileNumber = profile->GetProfileInt(kSettingsSection, "ProfileNumber", 1);
        // The profile holds the full altitude and the plan uses hundreds. The division drops the
        // remainder: 5550 gives 55, and the default 10000 gives 100, the value also used without a
        // profile.
        m_nAltitude = profile->GetProfileInt(kStartUpSection, "Altitude", 10000) / 100;
        aircraftFile = profile->GetProfileString(kStartUpSection, "AircraftFile", "");
        aircraftId = profile->GetProfileInt(kStartUpSection, "Aircraft", -1);
        // The remembered points are read only when there is no trip, so a trip with fewer than two
        // waypoints leaves them empty instead of mixing in an older flight.
        if (!trip) {
            m_strDeparture = profile->GetProfileString(kSettingsSection, "Departure", "");
            m_strDestination = profile->GetProfileString(kSettingsSection, "Destination", "");
        }
    } else {
        m_nAltitude = 100;
    }
    if (trip) {
        const CRouteList* leg = trip->GetLegAt(0);
        m_strDepartTime = leg->GetDepartTime();
        if (leg->GetWaypointCount() >= 2) {
            m_strDeparture = leg->GetDepartureIdent();
            m_strDestination = leg->GetDestinationIdent();
        }
        m_strUserRoute = leg->FormatRouteString();
    }
    if (aircraftList) {
        // The aircraft is sought by its file name, then by its id, and at last the first in the
        // list is taken; only an empty list leaves none.
        const CAircraft* aircraft = aircraftFile.empty() ? nullptr : aircraftList->FindByFileName(aircraftFile);
        if (!aircraft)
            aircraft = aircraftList->FindById(aircraftId);
        if (!aircraft && aircraftList->GetSize() > 0)
            aircraft = aircraftList->GetAircraft(0);
        m_pAircraft = aircraft;
    }
    if (m_pAircraft)
        m_strAircraftId = m_pAircraft->GetRegistration();
}

void CDFlightPlanner::SetAircraft(const CAircraft* aircraft)
{
    m_pAircraft = aircraft;
    // The constructor looks for this file name first the next time. Clearing the aircraft leaves
    // the remembered name as it was.
    if (aircraft && m_pProfile)
        m_pProfile->WriteProfileString(kStartUpSection, "AircraftFile", aircraft->GetFilePath());
}

void CDFlightPlanner::SetDeparture(const std::string& departure)
{
    // The value is kept even without a profile; with one, the constructor restores it for a
    // planner opened without a trip.
    m_strDeparture = departure;
    if (m_pProfile)
        m_pProfile->WriteProfileString(kSettingsSection, "Departure", departure);
}

void CDFlightPlanner::SetDestination(const std::string& destination)
{
    m_strDestination = destination;
    if (m_pProfile)
        m_pProfile->WriteProfileString(kSettingsSection, "Destination", destination);
}

void CDFlightPlanner::SetProfileType(int type)
{
    m_nProfileType = type;
    if (m_pProfile)
        m_pProfile->WriteProfileInt(kSettingsSection, "ProfileType", type);
}

void CDFlightPlanner::SetProfileNumber(int number)
{
    m_nProfileNumber = number;
    if (m_pProfile)
        m_pProfile->WriteProfileInt(kSettingsSection, "ProfileNumber", number);
}

bool CDFlightPlanner::IsDepartTime(const std::string& time)
{
    // The cast matters, since isdigit is undefined for a negative char.
    const auto digitOrPlus = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '+'; };
    // Accepts 1430, +30 or the word NONE in capitals; an empty time or one with a colon, such as
    // 14:30, fails.
    return time == "NONE" || (!time.empty() && std::all_of(time.begin(), time.end(), digitOrPlus));
}

std::string CDFlightPlanner::FormatUserRoute() const
{
    // Reading word by word drops outer blanks and turns line breaks and runs of blanks into one
    // blank, so the route fits on a single line.
    std::istringstream parts(m_strUserRoute);
    std::string route;
    for (std::string part; parts >> part;)
        route += (route.empty() ? "" : " ") + part;
    return route;
}

std::string CDFlightPlanner::RoutingField() const
{
    // Must come before the table lookup, because the table's last row has a null field, from which
    // no string can be made.
    if (m_nRouting == kUserRoute)
        return FormatUserRoute();
    return m_nRouting >= 0 && m_nRouting < kUserRoute ? kRoutings[m_nRouting].field : "";
}

std::string& CDFlightPlanner::GetCommandLine()
{
    // An online profile uses the chosen number; otherwise the number stored with the aircraft
    // counts, or 0 when there is no aircraft.
    const int profileNumber = m_nProfileType == kOnlineProfile ? m_nProfileNumber
                              : m_pAircraft                     ? m_pAircraft->GetDuatsProfile()
                                                                : 0;
    if (profileNumber < 1)
        return m_strCommandText;
    m_strCommandText = CDuatsCommandLine("LOG")
                           .Field(m_strDeparture)
                           .Field(m_strDestination)
                           .Field(m_strDepartTime)
                           .Field(RoutingField())
                           .Field(m_strAircraftId)
                           .Field(std::to_string(profileNumber))
                           .Field(std::to_string(m_nAltitude))
                           .ClosedText();
    return m_strCommandText;
}

std::string CDFlightPlanner::GetRefusal() const
{
    // An online profile needs no aircraft here, as its script sends only the LOG command and one
    // answer.
    if (!UsesOnlineProfile() && !m_pAircraft)
        return "there is no aircraft profile to plan the flight with";
    return {};
}

CProcessList* CDFlightPlanner::BuildScript()
{
    // The list is created with new and handed to the caller. Its steps follow the order of the
    // host's questions, so a step added or moved has to match that dialogue.
    auto* script = new CProcessList;
    const auto add = [script](const char* prompt, const std::string& send) {
        auto* step = new CProcessDUATCommand(prompt, send, kStatus);
        script->Add(step);
        return step;
    };
    if (UsesOnlineProfile()) {
        add("quit)", GetCommandLine());
        // A host that turns the plan down at once (no route between the
        // points) is back at its command prompt without this question; the
        // session then logs off instead of waiting for it.
        add("[Y/N]?", "N")->SetOptional(true);
        return script;
    }
    // Without an aircraft the request is refused before its script is asked for.
    const CAircraft& aircraft = *m_pAircraft;
    add("quit)", "2");
    add("quit)", "6");
    add("oint:", m_strDeparture);
    add("tion:", m_strDestination);
    add("plan:", m_strDepartTime);
    // Only a typed route brings the extra route question; the other kinds are settled by the menu
    // answer alone.
    if (m_nRouting >= 0 && m_nRouting < kRoutingKinds) {
        CProcessDUATCommand* routing = add("quit)", kRoutings[m_nRouting].menuAnswer);
        if (m_nRouting == kUserRoute) {
            routing->SetGoesInteractive(true);
            add("route:", FormatUserRoute());
        }
    }
    add("[Y/N]?", "Y");
    add("]:", aircraft.GetRegistration());
    add("this flight [Y/N]?", "Y")->SetOptional(true);
    // The step is remembered because its answer may change after the script is built: HandleReply
    // replaces the default. The handler is this object, so it must live as long as the script may
    // call it.
    m_pInputDataStep = add("quit)", kDefaultInputItem);
    m_pInputDataStep->SetReplyHandler(this);
    add("quit)", "1");
    add("quit)", "1");
    // Eight steps in a row wait for the same prompt, so only their order ties a figure to its
    // question: three for the climb, two for cruise, three for the descent.
    add(")", std::to_string(aircraft.GetROC()));
    add(")", Format("%.1f", aircraft.GetClimbTAS()));
    add(")", Format("%.1f", aircraft.GetClimbFuelFlow()));
    add(")", Format("%.1f", aircraft.GetTAS()));
    add(")", Format("%.1f", aircraft.GetFuelFlow()));
    add(")", std::to_string(aircraft.GetROD()));
    add(")", Format("%.1f", aircraft.GetDescendTAS()));
    add(")", Format("%.1f", aircraft.GetDescendFuelFlow()));
    add("[Y/N]?", "Y");
    add("altitude:", std::to_string(m_nAltitude));
    add("[Y/N]?", "N");
    add("[Y/N]?", "N");
    return script;
}

void CDFlightPlanner::HandleReply(const char* capture, int length)
{
    // There is nothing to adjust until the menu script has been built.
    if (!m_pInputDataStep)
        return;
    const std::string text(capture, static_cast<size_t>(length));
    const size_t at = text.find(kInputDataPhrase);
    if (at == std::string::npos || at == 0) {
        // Puts the default back, so a number read from an earlier reply does not linger.
        m_pInputDataStep->SetSendText(kDefaultInputItem);
        return;
    }
    // One character after the phrase is passed over, then a number is read.
    size_t from = at + std::char_traits<char>::length(kInputDataPhrase) + 1;
    while (from < text.size() && text[from] == ' ')
        ++from;
    long item = 0;
    // The limit is applied at each digit, so a long run of digits cannot overflow: the value
    // before the cut is at most 10000009. A menu with the phrase, a period and then 12 gives 12.
    for (; from < text.size() && std::isdigit(static_cast<unsigned char>(text[from])); ++from)
        item = std::min(item * 10 + (text[from] - '0'), 1000000L);
    m_pInputDataStep->SetSendText(std::to_string(item));
}
