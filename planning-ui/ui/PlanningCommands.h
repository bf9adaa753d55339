#pragma once
// The main view's commands that open the flight-planning dialogs over the
// trip and its aircraft: View/Check Lists, Route/Compare Altitudes,
// Route/Weight & Balance and Route/Edit Route List.

#include "CommandTarget.h"

#include <functional>

class CAllPrefs;
class CEntireRouteList;
class CMasterWindList;
class QWidget;

class CPlanningCommands : public CCommandTarget {
public:
    static constexpr UINT kCheckListsCommand = 32842;
    static constexpr UINT kWeightBalanceCommand = 32847;
    static constexpr UINT kRouteListCommand = 32870;
    static constexpr UINT kCompareCommand = 32845;
    static constexpr const char* kSaveFailed = "The aircraft file could not be written:\n";

    // Without a trip aircraft Weight & Balance is greyed; trip and prefs may
    // be null. Dialogs open over parent.
    CPlanningCommands(CEntireRouteList* trip, CAllPrefs* prefs, QWidget* parent);
    ~CPlanningCommands() override;

    // The winds aloft as they are when a dialog asks (the list is replaced
    // when a forecast arrives); none until set.
    void SetWindsSource(std::function<const CMasterWindList*()> winds) { m_winds = std::move(winds); }

    bool HasCommand(UINT id) const override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommandUI(CCmdUI& cmdUI) override;

private:
    void OnCheckLists();
    void OnWeightBalance();
    void OnRouteList();
    void OnCompare();

    CEntireRouteList* m_pTrip;
    CAllPrefs* m_pPrefs;
    std::function<const CMasterWindList*()> m_winds;
    QWidget* m_pParent;
};
