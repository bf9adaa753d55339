#pragma once
// The main view's commands and notifications that find, describe and choose
// waypoints: Chart/Search, Edit/User Waypoints, Route/Select SID and Select
// Star, View/EMERGENCY LAND, Chart/Route List/Information and Land Nearby; the maps' requests to choose among the points
// under a click, to describe one and to make a user waypoint; and each fix
// of the receiver while the emergency list is open.

#include "ChartPoint.h"
#include "CommandTarget.h"

#include <functional>
#include <string>

class CAllPrefs;
class CCoreList;
class CEmergencyLandDlg;
class CEntireRouteList;
class CWaypoint;
class QWidget;

class CWaypointCommands : public CCommandTarget {
public:
    static constexpr UINT kUserWaypointsCommand = 32775;
    static constexpr UINT kSearchCommand = 32781;
    static constexpr UINT kRouteInformationCommand = 32790;
    static constexpr UINT kEmergencyLandCommand = 32836;
    static constexpr UINT kLandNearbyCommand = 32855;
    static constexpr UINT kSelectStarCommand = 32908;
    static constexpr UINT kSelectSidCommand = 32909;

    // trip and prefs may be null; dataFolder holds the user waypoint file;
    // aircraft gives the present position.
    CWaypointCommands(CEntireRouteList* trip, CAllPrefs* prefs, std::string dataFolder,
                      std::function<CChartPoint()> aircraft, QWidget* parent);

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

    // What OK in the emergency list makes of the trip: the view replaces it
    // by the diversion from the aircraft's position to the chosen airport.
    using Diversion = std::function<void(const CChartPoint& position, const CWaypoint& airport)>;
    void SetDiversion(Diversion divert) { m_divert = std::move(divert); }

    // Emergency landing is offered only while a receiver gives the
    // aircraft's position: a remembered one would start the diversion from
    // where the aircraft was last seen.
    void SetDeviceActive(std::function<bool()> active) { m_deviceActive = std::move(active); }

    // Edits the emergency airport filter; true when the pilot changed it.
    // Without one the emergency list's "Filter..." is greyed.
    void SetEmergencyFilterEditor(std::function<bool()> editor) { m_editEmergencyFilter = std::move(editor); }

    // The view passes every notification on.
    void OnAppNotify(int code, void* data);

    // The variation of the installed airport nearest a point; 0 without one.
    static int NearestMagVar(const CChartPoint& point);

private:
    void OnSearch();
    void OnUserWaypoints();
    void OnSelectProcedure(bool sid);
    void OnEmergencyLand();
    void OnNewUserWaypoint(const CChartPoint& position);
    void OnChooseAmong(CCoreList& candidates);

    CEntireRouteList* m_pTrip;
    CAllPrefs* m_pPrefs;
    std::string m_strDataFolder;
    std::function<CChartPoint()> m_aircraft;
    Diversion m_divert;
    std::function<bool()> m_deviceActive;
    std::function<bool()> m_editEmergencyFilter;
    QWidget* m_pParent;
    // The open emergency list, which follows each fix.
    CEmergencyLandDlg* m_pEmergency = nullptr;
};
