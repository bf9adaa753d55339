#pragma once
// The main view's commands that open the Preferences dialog on one of its
// pages: Edit/Preferences, Map Preferences, Edit/Aircraft, Edit/Pilots, GPS
// Configure (and the chart toolbar's Configure GPS Receiver, offered while no
// receiver runs) and Traffic Configure.

#include "CommandTarget.h"
#include "PrefsDlg.h"

#include <functional>
#include <memory>

class CAircraftList;
class CAircraftProfiles;
class CEntireRouteList;

class CPrefsCommands : public CCommandTarget {
public:
    static constexpr UINT kPreferencesCommand = 32782;
    static constexpr UINT kMapPrefsCommand = 32865;
    static constexpr UINT kDuatsSetupCommand = 32776;
    static constexpr UINT kAircraftCommand = 32787;
    static constexpr UINT kPilotsCommand = 32788;
    static constexpr UINT kGpsConfigureCommand = 32888;
    static constexpr UINT kConfigureGpsReceiverCommand = 32823;
    static constexpr UINT kTrafficConfigureCommand = 32896;

    // prefs: the program's preferences (the commands are greyed without them
    // or without services.folders). aircraft and trip may be null; without
    // aircraft Edit/Aircraft is greyed.
    CPrefsCommands(CAllPrefs* prefs, SPrefsServices services, CAircraftList* aircraft, CEntireRouteList* trip,
                   QWidget* parent);
    ~CPrefsCommands() override;

    // Called after OK of Map Preferences, which redraws the maps.
    void SetMapsChanged(std::function<void()> mapsChanged) { m_mapsChanged = std::move(mapsChanged); }

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    // Whether the dialog can open on the page in this edition.
    bool OffersPage(int pageId) const;
    // Runs the dialog on the page with the zoom level highlighted; its result.
    int ShowPreferences(int startPage, int highlightedLevel);

    // The running program's services: its edition, folders, pilots, the
    // serial ports and the receivers' states.
    static SPrefsServices ProgramServices();

private:
    CAllPrefs* m_pPrefs;
    SPrefsServices m_services;
    std::unique_ptr<CAircraftProfiles> m_pProfiles;
    std::function<void()> m_mapsChanged;
    QWidget* m_pParent;
};
