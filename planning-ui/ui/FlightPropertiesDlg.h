#pragma once
// "Flight Properties": the flight-plan details of every leg of the trip in
// one grid, two rows a leg, with the pilot and the trip's aircraft. Nothing
// reaches the trip before OK.

#include "Dialog.h"
#include "FlightProperties.h"

#include <functional>

class CAircraft;
class CAircraftList;
class CEntireRouteList;
class CPilot;
class CPilotList;
class CRegistryProfile;
class QComboBox;
class QTableWidget;
class QTableWidgetItem;

class CFlightPropertiesDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 189;
    static constexpr int kPilotId = 1118;
    static constexpr int kEditPilotId = 1067;
    static constexpr int kAircraftId = 1116;
    static constexpr int kEditAircraftId = 1220;
    static constexpr int kGridId = 2001;
    static constexpr int kHeaderRows = 2;
    static constexpr int kMinWidth = 425;
    static constexpr int kMinHeight = 250;

    // pilots and aircraft may be null; the profile keeps the start-up pilot,
    // altitude and persons on board.
    CFlightPropertiesDlg(CEntireRouteList& trip, CPilotList* pilots, CAircraftList* aircraft,
                         CRegistryProfile& profile, QWidget* parent = nullptr);

    // The application's current pilot, and how to make another one current.
    void SetCurrentPilot(CPilot* pilot, std::function<void(CPilot*)> choose);

    QTableWidget* GetGrid() const { return m_pGrid; }
    void OnAircraftChange();

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void FillPilots();
    void FillAircraft();
    void FillGrid();
    void OnEditPilot();
    void OnEditAircraft();
    CAircraft* SelectedAircraft() const;
    QTableWidgetItem* Cell(int leg, int field) const;
    // Puts the pilot in a cell to change it.
    void EditCell(int leg, int field);
    CFlightProperties::Texts LegTexts(int leg) const;

    CEntireRouteList& m_trip;
    CPilotList* m_pPilots;
    CAircraftList* m_pAircraftList;
    CRegistryProfile& m_profile;
    CPilot* m_pCurrentPilot = nullptr;
    std::function<void(CPilot*)> m_choosePilot;
    QComboBox* m_pPilotBox;
    QComboBox* m_pAircraftBox;
    QTableWidget* m_pGrid;
};
