#pragma once
// "Route Wizard": a new trip in three pages on a working copy of the trip:
// the plan (pilot, aircraft, departure, destination), the fuel stops, and
// the router, altitude, SID and STAR of every leg. "Finish" routes the legs
// and puts the working trip in the trip's place; Cancel leaves the trip.

#include "Dialog.h"
#include "PilotChoice.h"

#include <memory>

class CAircraftList;
class CEntireRouteList;
class CRouteWizardFuelStopDlg;
class CRouteWizardPlanWnd;
class CRouteWizardSidStarDlg;
class QPushButton;
class QStackedWidget;

class CRouteWizardDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 246;
    static constexpr int kNextId = 1298;
    static constexpr int kPrevId = 1299;
    enum EPage { kPlanPage = 0, kFuelStopPage = 1, kSidStarPage = 2 };

    CRouteWizardDlg(CEntireRouteList& trip, const SPilotChoice& pilots, CAircraftList* aircraft,
                    QWidget* parent = nullptr);
    ~CRouteWizardDlg() override;

    int GetPage() const { return m_nPage; }
    CEntireRouteList& GetWorkingTrip() const { return *m_pWorking; }
    CRouteWizardPlanWnd* GetPlanPage() const { return m_pPlan; }
    CRouteWizardFuelStopDlg* GetFuelStopPage() const { return m_pFuelStops; }
    CRouteWizardSidStarDlg* GetSidStarPage() const { return m_pSidStar; }

    void OnNext();
    void OnPrev();

protected:
    void OnInitDialog() override;
    // Enter belongs to the page's default button.
    void OnOK() override {}

private:
    void ShowPage();
    void SwitchNext(bool enable, bool moveFocus);
    // The edition without the fuel-stop page.
    static bool SkipsFuelStops();

    CEntireRouteList& m_trip;
    std::unique_ptr<CEntireRouteList> m_pWorking;
    int m_nPage = kPlanPage;
    bool m_bNextFocused = false;
    QStackedWidget* m_pPages;
    CRouteWizardPlanWnd* m_pPlan;
    CRouteWizardFuelStopDlg* m_pFuelStops;
    CRouteWizardSidStarDlg* m_pSidStar;
    QPushButton* m_pPrev;
    QPushButton* m_pNext;
};
