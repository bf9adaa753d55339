#pragma once
// The route wizard's fuel-stop page: the stops between the departure and the
// destination, added by identifier or found near a point at a distance, at
// a fuel reserve or after a flying time along the last leg. Every change
// rebuilds the working trip, one leg per stop.

#include "Dialog.h"
#include "FuelStopPlan.h"

#include <functional>

class CEntireRouteList;
class CWaypoint;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class CRouteWizardFuelStopDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 281;
    static constexpr int kDistanceId = 1003;
    static constexpr int kRemoveId = 1010;
    static constexpr int kFindStopId = 1067;
    static constexpr int kAddStopId = 1093;
    static constexpr int kReserveId = 1119;
    static constexpr int kTimeId = 1120;
    static constexpr int kInfoId = 1202;
    static constexpr int kNoStopsId = 1402;
    static constexpr int kFinalLegId = 1403;
    static constexpr int kAddStopTextId = 1404;
    static constexpr int kByDistanceId = 1405;
    static constexpr int kByFuelId = 1406;
    static constexpr int kByTimeId = 1407;
    static constexpr int kGridId = 2001;

    CRouteWizardFuelStopDlg(CEntireRouteList& trip, QWidget* parent);

    // The wizard's "Next >>" stops being the default button while a stop
    // is typed.
    void SetNextButton(QPushButton* next) { m_pNext = next; }
    // New endpoints; the trip is rebuilt with the stops kept.
    void SetEndpoints(const CWaypoint* departure, const CWaypoint* destination);

    const CFuelStopPlan& GetPlan() const { return m_plan; }
    QTableWidget* GetGrid() const { return m_pGrid; }

    void OnAddStop();
    void OnFindStop();

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A page of the wizard: Enter and Escape belong to the wizard.
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnBasis(CFuelStopPlan::EBasis basis);
    void OnInfo();
    void OnRemove();
    void RebuildAndRefresh();
    void Refresh();
    // Info and Remove need a selected stop.
    void UpdateButtons();
    // The selected stop's index; -1 when no row is selected.
    int SelectedStop() const;
    CFuelStopPlan::SSearch ReadSearch() const;

    CEntireRouteList& m_trip;
    CFuelStopPlan m_plan;
    CFuelStopPlan::EBasis m_basis = CFuelStopPlan::kDistance;
    QPushButton* m_pNext = nullptr;
    QLineEdit* m_pAddStopText;
    QLineEdit* m_pDistance;
    QLineEdit* m_pReserve;
    QLineEdit* m_pTime;
    QPushButton* m_pAddStop;
    QPushButton* m_pFindStop;
    QPushButton* m_pInfo;
    QPushButton* m_pRemove;
    QLabel* m_pNoStops;
    QLabel* m_pFinalLeg;
    QTableWidget* m_pGrid;
};
