#pragma once
// The METAR table: one row per report with its station coloured by flight
// category. It shows its own copy of the reports (CMetarTable), so the list
// it was given may be replaced or deleted while it is open.

#include "MetarTable.h"

#include <QWidget>

class CMetarList;
class QTableWidget;

class CMetarWnd : public QWidget {
public:
    static constexpr int kGridId = 2001;

    explicit CMetarWnd(QWidget* parent = nullptr);

    // Copies the list's reports; null empties the table's source.
    void SetMetarList(const CMetarList* list);
    void SetCenter(const CChartPoint& centre) { m_centre = centre; }
    const CChartPoint& GetCenter() const { return m_centre; }
    void RefreshAll();
    void RefreshWithin(int radiusNm);

    QTableWidget* GetGrid() const { return m_pGrid; }

private:
    void Fill(const std::vector<SMetarRow>& rows);

    QTableWidget* m_pGrid;
    bool m_bHasSource = false;
    CMetarTable m_table;
    CChartPoint m_centre;
};
