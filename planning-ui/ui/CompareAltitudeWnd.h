#pragma once
// The altitude comparison of a trip's legs: the leg choice (with more than
// one leg, "All Legs" first), an altitude to add, and a grid of time and fuel
// with and without winds per candidate altitude. Hosted by "Compare
// Altitudes". An altitude whose profile (or whose winds) the aircraft cannot
// fly reads "Not flyable" in place of figures, with the reason underneath.

#include "AltitudeComparison.h"
#include "Dialog.h"

#include <functional>
#include <vector>

class CEntireRouteList;
class IWindsAloftSource;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class CCompareAltitudeWnd : public CDialog {
public:
    static constexpr UINT kTemplateId = 241;
    static constexpr int kLegChoiceId = 1160;
    static constexpr int kAltitudeId = 1047;
    static constexpr int kAddId = 1006;
    static constexpr int kGridId = 2001;
    static constexpr int kHeaderRows = 2;
    // Under the grid: why the rows marked "Not flyable" cannot be flown.
    static constexpr int kNoticeId = 1161;
    static constexpr const char* kNotFlyable = "Not flyable";

    CCompareAltitudeWnd(CEntireRouteList& trip, const IWindsAloftSource* winds, QWidget* parent);

    void FillGrid();
    // 1 with a single leg; else the choice: 0 "All Legs", k leg k - 1, -1 none.
    int GetLegChoice() const;
    void OnAdd();
    // Sets the selected row's altitude on the chosen leg, or every leg.
    void ApplySelectedAltitude();
    void RemoveSelectedAltitude();
    // The altitude of the selected data row; 0 with none.
    int SelectedAltitude() const;
    // Orders the rows by the numbers of a column, smaller first.
    void SortByColumn(int column);
    QTableWidget* GetGrid() const { return m_pGrid; }

protected:
    // Escape inside the comparison closes the dialog that hosts it.
    void OnCancel() override;

private:
    void ShowRows();

    CEntireRouteList& m_trip;
    const IWindsAloftSource* m_pWinds;
    std::vector<SAltitudeRow> m_rows;
    QComboBox* m_pLegs;
    QLineEdit* m_pAltitude;
    QTableWidget* m_pGrid;
    QLabel* m_pNotice;
};
