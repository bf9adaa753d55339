#include "DuatsPrefs.h"

CDuatsPrefs::CDuatsPrefs()
{
    SetDefaults();
}

// The file lists the keys in an order of their own, not the members' order.
std::span<const SPrefsField<CDuatsPrefs>> CDuatsPrefs::Fields()
{
    using C = CDuatsPrefs;
    static const SPrefsField<C> fields[] = {
        {"BriefingDays", &C::m_nBriefingDays, 3},
        {"WeatherChartDays", &C::m_nWeatherChartDays, 3},
        {"PilotNameRemarks", &C::m_nPilotNameRemarks, 0},
        {"TimeZone", &C::m_nTimeZone, 0},
        {"TimeZoneOther", &C::m_nTimeZoneOther, 0},
        {"IPAddress", &C::m_strIPAddress, "duats.com"},
        {"IPPort", &C::m_nIPPort, 23},
        {"DuatsPhoneNumber", &C::m_strDuatsPhoneNumber, "1-800-767-9989"},
        {"ConnectionType", &C::m_nConnectionType, 0},
        {"ModemDevice", &C::m_nModemDevice, -1},
        {"DirectConnect", &C::m_nDirectConnect, 1},
        {"ClientCode", &C::m_strClientCode, "540732"},
    };
    return fields;
}

void CDuatsPrefs::SetDefaults()
{
    SetPrefsDefaults(*this, Fields());
}

void CDuatsPrefs::ReadXml(CXercesXMLParser* reader, CMarkupNode* element)
{
    ReadPrefsFields(*this, Fields(), reader, element);
}

void CDuatsPrefs::WriteXml(CXMLOutFile* writer, CMarkupNode* element) const
{
    WritePrefsFields(*this, Fields(), writer, element);
}
