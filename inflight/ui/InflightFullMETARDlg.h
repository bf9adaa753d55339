#pragma once
// The METARs page of the full-screen waypoint information: the
// satellite-weather reports within a degree of the point, in every direction.

#include "ChartRect.h"
#include "InflightFullPage.h"

class CXMInfoListWnd;

class CInflightFullMETARDlg : public CInflightFullPage {
public:
    static constexpr int kListId = 2004;

    explicit CInflightFullMETARDlg(QWidget* parent);

    // The two-degree square centred on the point.
    static CChartRect AreaAround(const CWaypoint& point);
    // The list shows the reports around the point; null keeps its area.
    void SetWaypoint(const CWaypoint* point) override;
    CXMInfoListWnd* GetList() const { return m_pList; }

protected:
    void PaintWaypoint(QPainter&, const CWaypoint&) override {}
    void resizeEvent(QResizeEvent* event) override;

private:
    CXMInfoListWnd* m_pList;
};
