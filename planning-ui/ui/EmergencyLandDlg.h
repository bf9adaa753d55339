#pragma once
// "Emergency Land": the airports nearest the aircraft that pass the emergency
// filter, with distance, magnetic heading, longest runway and type, kept
// current on every fix while the dialog is open. The chosen airport blinks on
// the charts; "EMERGENCY LAND" or a double-click hands it to the caller.

#include "Dialog.h"
#include "EmergencyAirports.h"

#include <functional>
#include <memory>
#include <string>

class CListCtrlEx;
class QPushButton;

class CEmergencyLandDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 227;
    enum { kListId = 1319, kInfoId = 1067, kFilterId = 1094, kRefreshId = 3 };

    // aircraft: the present position (the fix, else the last one known).
    CEmergencyLandDlg(CEmergencyAirports::AirportSearch search, const CAptFilterPrefs* filter,
                      std::function<CChartPoint()> aircraft, QWidget* parent);
    ~CEmergencyLandDlg() override;

    // Edits the emergency filter; true when the pilot changed it. Without
    // one "Filter..." is greyed.
    void SetFilterEditor(std::function<bool()> editor) { m_editFilter = std::move(editor); }
    // A new fix: airports come and go with the box, the rows sort again.
    void RefreshAirports();
    // After IDOK: the airport chosen, which the caller owns.
    std::unique_ptr<CWaypoint> TakeChosenAirport() { return std::move(m_pChosen); }

    const CEmergencyAirports& GetAirports() const { return m_airports; }

protected:
    void OnInitDialog() override;
    // Lands only with an airport chosen; without one the pilot stays here.
    void OnOK() override;
    void OnCancel() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillList();
    // The rows again, in the model's order, the airport of that identifier
    // selected when it is still listed.
    void ShowRows(const std::string& selectedIdent);
    CWaypoint* SelectedAirport() const;
    std::string SelectedIdent() const;
    void HighlightSelection();
    void OnInfo();
    void OnFilter();
    void LayoutControls(int width, int height);

    CEmergencyAirports m_airports;
    std::function<CChartPoint()> m_aircraft;
    std::function<bool()> m_editFilter;
    std::unique_ptr<CWaypoint> m_pChosen;
    CListCtrlEx* m_pList;
    QPushButton* m_pLand;
    QPushButton* m_pCancel;
    QPushButton* m_pInfo;
    QPushButton* m_pFilter;
    QPushButton* m_pRefresh;
};
