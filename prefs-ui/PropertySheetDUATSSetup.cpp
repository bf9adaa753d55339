/*
 * Shows the DUATS connection, time zone and retention preferences as rows and stores the edits one
 * row at a time. The constructor and LoadValues fill the rows from the preferences and finish with
 * ShowTimeZoneOffset and EnableConnectionRows, which set the rows that depend on another choice.
 * ApplyProperty stores the changed row and refreshes its dependents itself. The device source is
 * held by reference and must outlive the group, since modem names and indexes are looked up in it
 * again on every load and edit.
 */
#include "PropertySheetDUATSSetup.h"

#include "AllPrefs.h"
#include "ChoiceTexts.h"
#include "DeviceSource.h"
#include "DuatsPrefs.h"
#include "SettingsPrompt.h"

namespace {

// The position in the list is the stored connection type, and EnableConnectionRows and
// ApplyProperty test for 0 and 1 directly, so the order must stay.
constexpr const char* kConnectionTypes[] = {"Internet", "Dial Up"};
constexpr const char* kTimeZones[] = {"Eastern", "Central", "Mountain", "Pacific", "Alaska", "Hawaii", "Other"};
// Runs parallel to the first six names of kTimeZones. "Other" has no entry, so an index must be
// checked against kOtherZone before it is used here.
constexpr int kTimeZoneOffsets[] = {-5, -6, -7, -8, -9, -10};
// The position of "Other" in kTimeZones; it has to follow if a zone is added before it.
constexpr int kOtherZone = 6;
constexpr int kMaxPort = 65535;

} // namespace

CPropertySheetDUATSSetup::CPropertySheetDUATSSetup(CAllPrefs& prefs, ISettingsPrompt& prompt,
                                                   const IDeviceSource& modems)
    : CPropertySheetGroup("DUATS Setup", kId, prefs, prompt), m_modems(modems)
{
    const CDuatsPrefs& duats = *prefs.GetDuatsPrefs();
    AddListRow("Connection Type", ChoiceText(kConnectionTypes, duats.GetConnectionType()),
               "Method to use when connecting to DUATS", kConnectionTypeRow, {kConnectionTypes[0], kConnectionTypes[1]});
    AddValueRow("IP Address", duats.GetIPAddress(), "DUATS IP Address", kIPAddressRow, true, "");
    AddValueRow("Port", duats.GetIPPort(), "DUATS Port", kPortRow, true, "0123456789");
    AddDeviceListRow("Modem Device", duats.GetModemDevice(), "Device to use to connect to DUATS", kModemDeviceRow,
                     modems);
    AddValueRow("DUATS Phone Number", duats.GetDuatsPhoneNumber(), "Phone number for DUATS servers", kPhoneNumberRow,
                true, "0123456789()- ");
    // The options are added from kTimeZones below, so that the names shown and the stored
    // positions come from the same array.
    CMFCPropertyGridPropertyEx* zone = AddListRow("Time Zone", ChoiceText(kTimeZones, duats.GetTimeZone()),
                                                  "Current Time Zone", kTimeZoneRow, {});
    for (const char* name : kTimeZones)
        zone->AddOption(name);
    // The 0 is provisional: ShowTimeZoneOffset sets the real offset once the rows exist.
    AddValueRow("Time Zone Other", 0, "Time Zone Offset", kTimeZoneOtherRow, true, "-0123456789");
    AddValueRow("Days to Keep Weather Briefings", duats.GetBriefingDays(),
                "Number of days to keep weather briefings.  0 to keep forever.", kBriefingDaysRow, true, "0123456789");
    AddValueRow("Days to Keep Weather Maps", duats.GetWeatherChartDays(),
                "Number of days to keep weather maps.  0 to keep forever.", kWeatherChartDaysRow, true, "0123456789");
    AddOnOffRow("Pilot Name in Remarks", duats.GetPilotNameRemarks(),
                "Put the pilot's name in the remarks section of the FAA flight plan.", kPilotNameRow);
    AddOnOffRow("Direct Connect", duats.GetDirectConnect(), "Connect directly to DUATS, do not use pending list.",
                kDirectConnectRow);
    ShowTimeZoneOffset();
    EnableConnectionRows();
}

// Fills the offset row from the stored zone and opens it for typing only for "Other". Zone 2,
// "Mountain", shows -7 in a disabled row; zone 6 shows the pilot's own stored offset in an enabled
// one. A zone outside the list shows 0, disabled.
void CPropertySheetDUATSSetup::ShowTimeZoneOffset()
{
    const CDuatsPrefs& duats = *m_prefs.GetDuatsPrefs();
    const int zone = duats.GetTimeZone();
    const int offset = zone >= 0 && zone < kOtherZone ? kTimeZoneOffsets[zone]
                                                      : (zone == kOtherZone ? duats.GetTimeZoneOther() : 0);
    Row(kTimeZoneOtherRow)->SetIntValue(offset);
    Row(kTimeZoneOtherRow)->Enable(zone == kOtherZone);
}

void CPropertySheetDUATSSetup::EnableConnectionRows()
{
    const CDuatsPrefs& duats = *m_prefs.GetDuatsPrefs();
    // Two separate tests rather than one and its opposite: a stored type that is neither 0 nor 1
    // disables both sets of rows.
    const bool internet = duats.GetConnectionType() == 0;
    const bool dialUp = duats.GetConnectionType() == 1;
    for (const unsigned id : {kIPAddressRow, kPortRow, kDirectConnectRow})
        Row(id)->Enable(internet);
    for (const unsigned id : {kModemDeviceRow, kPhoneNumberRow})
        Row(id)->Enable(dialUp);
}

void CPropertySheetDUATSSetup::LoadValues()
{
    const CDuatsPrefs& duats = *m_prefs.GetDuatsPrefs();
    Row(kConnectionTypeRow)->SetTextValue(ChoiceText(kConnectionTypes, duats.GetConnectionType()));
    Row(kIPAddressRow)->SetTextValue(duats.GetIPAddress());
    Row(kPortRow)->SetIntValue(duats.GetIPPort());
    Row(kModemDeviceRow)->SetDeviceValue(duats.GetModemDevice(), m_modems);
    Row(kPhoneNumberRow)->SetTextValue(duats.GetDuatsPhoneNumber());
    Row(kTimeZoneRow)->SetTextValue(ChoiceText(kTimeZones, duats.GetTimeZone()));
    Row(kBriefingDaysRow)->SetIntValue(duats.GetBriefingDays());
    Row(kWeatherChartDaysRow)->SetIntValue(duats.GetWeatherChartDays());
    Row(kPilotNameRow)->SetOnOffValue(duats.GetPilotNameRemarks());
    Row(kDirectConnectRow)->SetOnOffValue(duats.GetDirectConnect());
    // The offset row is not among those loaded above, because its value depends on the zone.
    ShowTimeZoneOffset();
    EnableConnectionRows();
}

void CPropertySheetDUATSSetup::ApplyProperty(CMFCPropertyGridProperty& changed)
{
    CMFCPropertyGridPropertyEx& row = AsRow(changed);
    CDuatsPrefs& duats = *m_prefs.GetDuatsPrefs();
    switch (row.GetData()) {
    case kConnectionTypeRow: {
        // Dial-up briefings go through the pending list; Internet ones connect at once.
        const int type = ChoiceIndex(kConnectionTypes, row.GetTextValue());
        // A text that is not one of the connection types changes neither preference.
        if (type >= 0) {
            duats.SetConnectionType(type);
            duats.SetDirectConnect(type == 0 ? 1 : 0);
        }
        // Storing the type has also set the direct connection, so that row must be refreshed or it
        // would show the old state.
        Row(kDirectConnectRow)->SetOnOffValue(duats.GetDirectConnect());
        EnableConnectionRows();
        break;
    }
    case kIPAddressRow:
        duats.SetIPAddress(row.GetTextValue());
        break;
    case kPortRow:
        // The connection takes TCP ports only; anything else is refused here,
        // where the pilot typed it, and the row shows the kept port again.
        if (const int port = row.GetIntValue(); port >= 1 && port <= kMaxPort) {
            // Both ends are allowed: 1 and 65535 are stored, while 0 and 65536 bring the warning.
            duats.SetIPPort(port);
        } else {
            m_prompt.Warn("The DUATS port must be a number from 1 to 65535.");
            row.SetIntValue(duats.GetIPPort());
        }
        break;
    case kTimeZoneRow: {
        // The offset row shows the zone's offset; the stored other offset
        // changes only when that row itself is edited.
        const int zone = ChoiceIndex(kTimeZones, row.GetTextValue());
        if (zone >= 0)
            duats.SetTimeZone(zone);
        Row(kTimeZoneOtherRow)->SetIntValue(zone >= 0 && zone < kOtherZone ? kTimeZoneOffsets[zone] : 0);
        // Asks the preference rather than the local zone, so an unknown name leaves the row
        // enabled or disabled as the kept zone requires.
        Row(kTimeZoneOtherRow)->Enable(duats.GetTimeZone() == kOtherZone);
        break;
    }
    case kTimeZoneOtherRow:
        duats.SetTimeZoneOther(row.GetIntValue());
        break;
    case kBriefingDaysRow:
        duats.SetBriefingDays(row.GetIntValue());
        break;
    case kWeatherChartDaysRow:
        duats.SetWeatherChartDays(row.GetIntValue());
        break;
    case kPilotNameRow:
        duats.SetPilotNameRemarks(row.GetOnOffValue());
        break;
    case kModemDeviceRow:
        // Stores -1 when no device has the shown name; LoadValues later shows that as "No Devices
        // Found".
        duats.SetModemDevice(row.GetDeviceIndex(m_modems));
        break;
    case kPhoneNumberRow:
        duats.SetDuatsPhoneNumber(row.GetTextValue());
        break;
    case kDirectConnectRow:
        // This choice holds until the connection type is next applied, which sets the direct
        // connection afresh.
        duats.SetDirectConnect(row.GetOnOffValue());
        break;
    default:
        break;
    }
}

void CPropertySheetDUATSSetup::RestoreDefaults()
{
    // The defaults go into the preferences first; LoadValues then brings the rows and their
    // enabled state into line.
    m_prefs.GetDuatsPrefs()->SetDefaults();
    LoadValues();
}
