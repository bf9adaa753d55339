#pragma once
// The Diagram page of the full-screen waypoint information: the airport's
// diagram, scaled to the page's height. The diagram is loaded once per
// airport, not again when the same airport is set anew.

#include "InflightFullPage.h"

#include <memory>
#include <string>

class CGDImage;

class CInflightFullDiagramDlg : public CInflightFullPage {
public:
    explicit CInflightFullDiagramDlg(QWidget* parent);
    ~CInflightFullDiagramDlg() override;

    void SetWaypoint(const CWaypoint* point) override;
    const CGDImage* GetDiagram() const { return m_pDiagram.get(); }

protected:
    void PaintWaypoint(QPainter& painter, const CWaypoint& point) override;

private:
    std::unique_ptr<CGDImage> m_pDiagram;
    std::string m_ident;
};
