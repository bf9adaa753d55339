/*
 * Fills the pane with one report list and forwards the trip and the notifications to it. The list
 * is made with the documents folder and gets its trip later, through SetRouteData.
 */
#include "TabReportLeftPane.h"

#include "ReportListWnd.h"
#include "ShellGlobals.h"

#include <QVBoxLayout>

CTabReportLeftPane::CTabReportLeftPane(UINT templateId, QWidget* parent)
    : CSplitDialog(templateId, parent), m_pReports(new CReportListWnd(ShellGlobals().documentsFolder, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pReports);
}

void CTabReportLeftPane::SetRouteData(CEntireRouteList* route, CPendingList* pending)
{
    // The base class takes both arguments; the report list needs only the route.
    CSplitDialog::SetRouteData(route, pending);
    m_pReports->SetTrip(route);
}

int CTabReportLeftPane::OnAppNotify(int code, void* data)
{
    return m_pReports->OnAppNotify(code, data);
}
