#pragma once
// The main view's commands that open the flight-planning dialogs over the
// trip's aircraft and the aircraft list: Edit/Aircraft, View/Check Lists and
// Route/Weight & Balance.

#include "CommandTarget.h"

#include <memory>
#include <string>

class CAircraftList;
class CAircraftProfiles;
class CAllPrefs;
class CEntireRouteList;
class QWidget;

class CPlanningCommands : public CCommandTarget {
public:
    static constexpr UINT kAircraftCommand = 32787;
    static constexpr UINT kCheckListsCommand = 32842;
    static constexpr UINT kWeightBalanceCommand = 32847;
    static constexpr const char* kSaveFailed = "The aircraft file could not be written:\n";

    // Without an aircraft list Edit/Aircraft is greyed, and without a trip
    // aircraft Weight & Balance; trip and prefs may be
    // null. documentsFolder ends with a separator. Dialogs open over parent.
    CPlanningCommands(CAircraftList* aircraft, CEntireRouteList* trip, CAllPrefs* prefs,
                      std::string documentsFolder, QWidget* parent);
    ~CPlanningCommands() override;

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

private:
    void OnEditAircraft();
    void OnCheckLists();
    void OnWeightBalance();

    std::unique_ptr<CAircraftProfiles> m_pProfiles;
    CEntireRouteList* m_pTrip;
    std::string m_strDocumentsFolder;
    QWidget* m_pParent;
};
