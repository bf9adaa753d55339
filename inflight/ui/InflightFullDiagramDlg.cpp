/*
 * Loads a diagram when the airport's ident changes and fits it to the page's height at paint time,
 * so a resize needs no reload.
 */
#include "InflightFullDiagramDlg.h"

#include "AptDiagramList.h"
#include "ChartGlobals.h"
#include "FileException.h"
#include "GDImage.h"
#include "GDImageQt.h"
#include "Waypoint.h"

#include <QPainter>

CInflightFullDiagramDlg::CInflightFullDiagramDlg(QWidget* parent) : CInflightFullPage(parent)
{
    setObjectName("InfoDiagram");
}

CInflightFullDiagramDlg::~CInflightFullDiagramDlg() = default;

void CInflightFullDiagramDlg::SetWaypoint(const CWaypoint* point)
{
    if (point && point->GetIdent() != m_ident) {
        // Dropped before loading, so that a failed load or an absent list cannot leave the
        // previous airport's diagram on the page.
        m_pDiagram.reset();
        if (const CAptDiagramList* diagrams = theAptDiagramList.load()) {
            try {
                m_pDiagram.reset(diagrams->LoadDiagramImage(point->GetIdent()));
            } catch (const CFileException&) {
                // A damaged diagram file leaves the page blank.
            }
        }
        // Kept even when nothing was loaded, so a failing file is not read again for the same
        // airport.
        m_ident = point->GetIdent();
    }
    CInflightFullPage::SetWaypoint(point);
}

void CInflightFullDiagramDlg::PaintWaypoint(QPainter& painter, const CWaypoint&)
{
    if (!m_pDiagram || height() < 1)
        return;
    const int imageHeight = m_pDiagram->GetHeight();
    if (imageHeight > 0 && imageHeight != height()) {
        // Keeps the proportions: 1000 by 1500 on a page 600 high becomes 400 wide.
        const int scaledWidth = static_cast<int>(static_cast<long long>(m_pDiagram->GetWidth()) * height() / imageHeight);
        m_pDiagram->ResizeSmooth({scaledWidth, height()});
    }
    PaintGDImage(painter, QPoint(0, 0), *m_pDiagram);
}
