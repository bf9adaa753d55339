#pragma once
// The host's online flight planner: plans a flight from a departure to a
// destination for a departure time, a kind of routing, an aircraft and a
// cruise altitude. With a profile number stored with DUATS it sends one log
// command; with the program's own aircraft profile it walks the host's
// planner menus and answers each from that profile. It is never stored.

#include "DUATSBase.h"

class CAircraft;
class CAircraftList;
class CEntireRouteList;
class CProcessDUATCommand;
class CRegistryProfile;

class CDFlightPlanner : public CDUATSBase {
public:
    enum EProfileType { kLocalProfile = 0, kOnlineProfile = 1 };
    enum ERouting { kLowAirways, kVorToVor, kGpsLoran, kRnavDirect, kUserRoute, kRoutingKinds };

    // Without a trip the departure and destination are the last ones the
    // profile kept. Neither the profile nor the aircraft list is owned.
    CDFlightPlanner(CRegistryProfile* profile, const CAircraftList* aircraftList,
                    CEntireRouteList* trip = nullptr);

    std::string GetName() const override { return "Flight Planner"; }
    std::string& GetCommandLine() override;
    int GetTypeId() const override { return 3; }
    std::string GetRefusal() const override;
    CProcessList* BuildScript() override;
    // At the host's main menu: the number of its "Input Data For This
    // Flight" item becomes that step's answer.
    void HandleReply(const char* capture, int length) override;

    // "NONE", or minutes from now or a UTC time: digits and plus signs only.
    static bool IsDepartTime(const std::string& time);
    // The user route with single blanks between its parts.
    std::string FormatUserRoute() const;

    const std::string& GetDepartTime() const { return m_strDepartTime; }
    void SetDepartTime(const std::string& time) { m_strDepartTime = time; }
    int GetAltitude() const { return m_nAltitude; }
    void SetAltitude(int hundredsOfFeet) { m_nAltitude = hundredsOfFeet; }
    const CAircraft* GetAircraft() const { return m_pAircraft; }
    void SetAircraft(const CAircraft* aircraft);
    const std::string& GetDeparture() const { return m_strDeparture; }
    void SetDeparture(const std::string& departure);
    const std::string& GetDestination() const { return m_strDestination; }
    void SetDestination(const std::string& destination);
    const std::string& GetUserRoute() const { return m_strUserRoute; }
    void SetUserRoute(const std::string& route) { m_strUserRoute = route; }
    int GetRouting() const { return m_nRouting; }
    void SetRouting(int routing) { m_nRouting = routing; }
    int GetProfileType() const { return m_nProfileType; }
    void SetProfileType(int type);
    const std::string& GetAircraftId() const { return m_strAircraftId; }
    void SetAircraftId(const std::string& id) { m_strAircraftId = id; }
    int GetProfileNumber() const { return m_nProfileNumber; }
    void SetProfileNumber(int number);

private:
    bool UsesOnlineProfile() const { return m_nProfileType == kOnlineProfile && m_nProfileNumber >= 1; }
    std::string RoutingField() const;

    CRegistryProfile* m_pProfile;
    std::string m_strDepartTime = "+60";
    int m_nAltitude = 0;
    const CAircraft* m_pAircraft = nullptr;
    std::string m_strDeparture;
    std::string m_strDestination;
    std::string m_strUserRoute;
    int m_nRouting = kLowAirways;
    int m_nProfileType = kLocalProfile;
    std::string m_strAircraftId;
    int m_nProfileNumber = 1;
    CProcessDUATCommand* m_pInputDataStep = nullptr;
};
