#pragma once
// How the DUATS connection is made (internet or dial-up), how long briefings
// and weather maps stay on disk, the time zone of DUATS times and whether the
// pilot's name goes into flight-plan remarks. Saved as the "DUATS" element of
// the preferences file.

#include "CoreObject.h"
#include "PrefsField.h"

#include <span>
#include <string>

class CMarkupNode;
class CXMLOutFile;
class CXercesXMLParser;

class CDuatsPrefs : public CCoreObject {
public:
    CDuatsPrefs();

    void SetDefaults();
    // A null element (no "DUATS" in the file) keeps every value.
    void ReadXml(CXercesXMLParser* reader, CMarkupNode* element);
    void WriteXml(CXMLOutFile* writer, CMarkupNode* element) const;
    void CopyFrom(const CDuatsPrefs& other) { *this = other; }

    // Days to keep weather briefings and weather maps; 0 keeps them forever.
    int GetBriefingDays() const { return m_nBriefingDays; }
    void SetBriefingDays(int days) { m_nBriefingDays = days; }
    int GetWeatherChartDays() const { return m_nWeatherChartDays; }
    void SetWeatherChartDays(int days) { m_nWeatherChartDays = days; }
    std::string GetIPAddress() const { return m_strIPAddress; }
    void SetIPAddress(const std::string& host) { m_strIPAddress = host; }
    int GetPilotNameRemarks() const { return m_nPilotNameRemarks; }
    void SetPilotNameRemarks(int on) { m_nPilotNameRemarks = on; }
    // 0 Eastern, 1 Central, 2 Mountain, 3 Pacific, 4 Alaska, 5 Hawaii, 6 Other;
    // with Other, the offset from UTC in hours is TimeZoneOther.
    int GetTimeZone() const { return m_nTimeZone; }
    void SetTimeZone(int zone) { m_nTimeZone = zone; }
    int GetTimeZoneOther() const { return m_nTimeZoneOther; }
    void SetTimeZoneOther(int hours) { m_nTimeZoneOther = hours; }
    std::string GetDuatsPhoneNumber() const { return m_strDuatsPhoneNumber; }
    void SetDuatsPhoneNumber(const std::string& number) { m_strDuatsPhoneNumber = number; }
    int GetIPPort() const { return m_nIPPort; }
    void SetIPPort(int port) { m_nIPPort = port; }
    // 0 internet, 1 dial-up.
    int GetConnectionType() const { return m_nConnectionType; }
    void SetConnectionType(int type) { m_nConnectionType = type; }
    // The modem used for dial-up; -1 when none is chosen.
    int GetModemDevice() const { return m_nModemDevice; }
    void SetModemDevice(int device) { m_nModemDevice = device; }
    // 1 sends commands to DUATS at once rather than through the pending list.
    int GetDirectConnect() const { return m_nDirectConnect; }
    void SetDirectConnect(int on) { m_nDirectConnect = on; }
    // The client code the host expects directly in front of every access code.
    std::string GetClientCode() const { return m_strClientCode; }
    void SetClientCode(const std::string& code) { m_strClientCode = code; }

private:
    static std::span<const SPrefsField<CDuatsPrefs>> Fields();

    int m_nBriefingDays = 0;
    int m_nWeatherChartDays = 0;
    std::string m_strIPAddress;
    int m_nPilotNameRemarks = 0;
    int m_nTimeZone = 0;
    int m_nTimeZoneOther = 0;
    std::string m_strDuatsPhoneNumber;
    int m_nIPPort = 0;
    int m_nConnectionType = 0;
    int m_nModemDevice = 0;
    int m_nDirectConnect = 0;
    std::string m_strClientCode;
};
