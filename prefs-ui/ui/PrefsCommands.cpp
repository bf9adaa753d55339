/*
 * Turns menu commands into runs of the Preferences dialog, each with a start page and a zoom level
 * to tint. OnUpdateCommandUI greys a command and gives the reason, OnCommand maps it to a page,
 * and ShowPreferences runs a fresh modal dialog on the program's preferences. The services passed
 * in are kept and lent to each dialog. ProgramServices gathers them from the program's globals,
 * partly as functions so that changing states are read when asked for.
 */
#include "PrefsCommands.h"

#include "AircraftProfiles.h"
#include "AppGlobals.h"
#include "CmdUI.h"
#include "ComPortList.h"
#include "DeviceSource.h"
#include "Edition.h"
#include "MovingMapCtrl.h"
#include "TapiConnection.h"
#include "ZaonXRX.h"

namespace {

// The serial devices the DUATS dialler can reach a modem on, in the order its
// modem device preference counts them.
class CModemDevices : public IDeviceSource {
public:
    // The devices are listed once here, so later index lookups keep the same order and count.
    CModemDevices() : m_devices(CTapiConnection::ListDevices()) {}
    int GetDeviceCount() const override { return static_cast<int>(m_devices.size()); }
    std::string GetDeviceName(int index) const override
    {
        return index >= 0 && index < GetDeviceCount() ? m_devices[static_cast<size_t>(index)] : std::string();
    }

private:
    std::vector<std::string> m_devices;
};

} // namespace

// The profiles object is built on the aircraft list and owned here; without a list it stays null.
CPrefsCommands::CPrefsCommands(CAllPrefs* prefs, SPrefsServices services, CAircraftList* aircraft,
                               CEntireRouteList* trip, QWidget* parent)
    : m_pPrefs(prefs), m_services(std::move(services)),
      m_pProfiles(aircraft ? std::make_unique<CAircraftProfiles>(*aircraft, trip, prefs) : nullptr), m_pParent(parent)
{
    // Replaces whatever aircraft service the caller passed, so a null list also takes the aircraft
    // page out of the dialog.
    m_services.aircraft = m_pProfiles.get();
}

// Defined here because the unique_ptr needs the complete CAircraftProfiles type, which the header
// only declares.
CPrefsCommands::~CPrefsCommands() = default;

SPrefsServices CPrefsCommands::ProgramServices()
{
    SPrefsServices services;
    services.edition = g_nEdition;
    services.folders = g_pAppPaths;
    services.pilots = g_pPilots;
    // The globals are read at each call, so a receiver created after this point still counts; a
    // null one counts as not running.
    services.gpsActive = [] { return g_pMovingMap && g_pMovingMap->IsDeviceActive(); };
    services.trafficRunning = [] { return g_pTrafficReceiver && g_pTrafficReceiver->IsRunning(); };
    services.serialPorts = [] {
        std::vector<std::string> names;
        CComPortList ports(false);
        for (int i = 0; i < ports.GetSize(); ++i)
            names.push_back(ports.GetPort(i)->portName);
        // The names are copied out first, as the port entries are not used after this call.
        ports.DeleteAll();
        return names;
    };
    // Static because the services keep a plain pointer to it. The modem list therefore dates from
    // the first call for the rest of the run.
    static const CModemDevices modems;
    services.modems = &modems;
    return services;
}

bool CPrefsCommands::HasCommand(UINT id) const
{
    return id == kPreferencesCommand || id == kMapPrefsCommand || id == kDuatsSetupCommand || id == kAircraftCommand ||
           id == kPilotsCommand || id == kGpsConfigureCommand || id == kConfigureGpsReceiverCommand ||
           id == kTrafficConfigureCommand;
}

bool CPrefsCommands::OnUpdateCommandUI(CCmdUI& cmdUI)
{
    if (!HasCommand(cmdUI.GetID()))
        return false;
    if (!m_pPrefs || !m_services.folders) {
        cmdUI.Enable(false, "The preferences are still being read.");
        return true;
    }
    // Of the two GPS commands, kGpsConfigureCommand needs just the page, while
    // kConfigureGpsReceiverCommand is also greyed while gpsActive returns true. An empty gpsActive
    // counts as inactive.
    if (cmdUI.GetID() == kAircraftCommand)
        cmdUI.Enable(m_services.aircraft != nullptr, "The aircraft list is still being read.");
    else if (cmdUI.GetID() == kPilotsCommand)
        cmdUI.Enable(m_services.pilots != nullptr, "The pilot list is still being read.");
    else if (cmdUI.GetID() == kGpsConfigureCommand)
        cmdUI.Enable(OffersPage(CPrefsDlg::kGpsPage), "This edition of the program has no GPS settings.");
    else if (cmdUI.GetID() == kConfigureGpsReceiverCommand && !OffersPage(CPrefsDlg::kGpsPage))
        cmdUI.Enable(false, "This edition of the program has no GPS settings.");
    else if (cmdUI.GetID() == kConfigureGpsReceiverCommand)
        cmdUI.Enable(!(m_services.gpsActive && m_services.gpsActive()), "Disconnect the GPS receiver first.");
    else if (cmdUI.GetID() == kTrafficConfigureCommand)
        cmdUI.Enable(OffersPage(CPrefsDlg::kTrafficPage), "This edition of the program has no traffic settings.");
    else
        cmdUI.Enable(true);
    return true;
}

bool CPrefsCommands::OnCommand(UINT id)
{
    // False leaves the command unhandled. The edition is not tested again here: a page that is not
    // offered makes the dialog open on its first tab.
    if (!HasCommand(id) || !m_pPrefs || !m_services.folders)
        return false;
    switch (id) {
    case kPreferencesCommand:
    case kDuatsSetupCommand:
        ShowPreferences(CPrefsDlg::kGeneralPage, 0);
        break;
    case kMapPrefsCommand:
        // Cancel leaves the map settings as they were, so the callback runs after OK alone, and
        // then only if one was set.
        if (ShowPreferences(CPrefsDlg::kGeneralPage, 1) == IDOK && m_mapsChanged)
            m_mapsChanged();
        break;
    case kAircraftCommand:
        ShowPreferences(CPrefsDlg::kAircraftPage, 0);
        break;
    case kPilotsCommand:
        ShowPreferences(CPrefsDlg::kPilotsPage, 0);
        break;
    case kGpsConfigureCommand:
    case kConfigureGpsReceiverCommand:
        ShowPreferences(CPrefsDlg::kGpsPage, 0);
        break;
    case kTrafficConfigureCommand:
        ShowPreferences(CPrefsDlg::kTrafficPage, 0);
        break;
    default:
        break;
    }
    return true;
}

bool CPrefsCommands::OffersPage(int pageId) const
{
    return m_pPrefs && m_services.folders && CPrefsDlg::EditionOffers(pageId, m_services.edition);
}

// SetPrefs and SetStartPage must precede DoModal, because the dialog reads both values while it
// initializes.
int CPrefsCommands::ShowPreferences(int startPage, int highlightedLevel)
{
    CPrefsDlg dialog(m_services, m_pParent);
    dialog.SetPrefs(m_pPrefs, highlightedLevel);
    dialog.SetStartPage(startPage);
    return dialog.DoModal();
}
