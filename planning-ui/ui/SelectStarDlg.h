#pragma once
// "Select STAR" / "Select SID": the arrivals of a leg's destination, or the
// departures of its departure airport, with the leg's present one selected.
// OK puts the chosen procedure on the leg, "Remove" takes it off; either
// announces the changed trip.

#include "Dialog.h"

#include <string>

class CEntireRouteList;
class CRouteList;
class CSidStarList;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class CSelectStarDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 359;
    enum { kLegsId = 1544, kProceduresId = 1549, kNoneFoundId = 1551, kRemoveId = 3 };

    CSelectStarDlg(CEntireRouteList& trip, QWidget* parent);

    // Nonzero: departures instead of arrivals.
    void SetSidMode(int sidMode) { m_bSidMode = sidMode != 0; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CRouteList* CurrentLeg() const;
    const CSidStarList* Procedures() const;
    // An empty name takes the procedure off the leg.
    void SetProcedure(const std::string& name);
    void FillProcedureList();
    void OnRemove();

    CEntireRouteList& m_trip;
    bool m_bSidMode = false;
    QComboBox* m_pLegs;
    QListWidget* m_pList;
    QLabel* m_pNoneFound;
    QPushButton* m_pRemove;
};
