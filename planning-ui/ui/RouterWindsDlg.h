#pragma once
// "Auto Route Based on Altitude/Winds": low-airway routes between two typed
// points at every cruise altitude from 3000 to 17000 ft, side by side with
// their distance and time. The trip is not changed.

#include "Dialog.h"

#include <memory>

class CBestWindRouter;
class CEntireRouteList;
class CWaypoint;
class IWindsAloftSource;
class QLineEdit;
class QTableWidget;

class CRouterWindsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 317;
    static constexpr int kPlanItId = 1001;
    static constexpr int kDepartureId = 1002;
    static constexpr int kDestinationId = 1299;
    static constexpr int kGridId = 2001;

    // The trip gives the aircraft and the profile; winds may be null.
    CRouterWindsDlg(CEntireRouteList& trip, const IWindsAloftSource* winds, QWidget* parent = nullptr);
    ~CRouterWindsDlg() override;

    QTableWidget* GetGrid() const { return m_pGrid; }

private:
    // Looks both texts up and lists the candidates; a point not found is
    // reported and nothing is listed.
    void OnPlanIt();
    void FillGrid();
    void DeleteCandidates();

    CEntireRouteList& m_trip;
    const IWindsAloftSource* m_pWinds;
    QLineEdit* m_pDeparture;
    QLineEdit* m_pDestination;
    QTableWidget* m_pGrid;
    std::unique_ptr<CBestWindRouter> m_pCandidates;
};
