/*
 * Supplies the envelope's own parts of an object list page: which list it works on, how a corner
 * reads as text, how a new corner is made and how one is edited.
 */
#include "AircraftEnv.h"

#include "Aircraft.h"
#include "CGPoint.h"
#include "EnterCGPointDlg.h"
#include "EnvelopeChart.h"

#include <QLabel>
#include <QVBoxLayout>

CAircraftEnv::CAircraftEnv(CAircraft* workingCopy, QWidget* parent)
    : CObjectListPage(kTemplateId, kListId, workingCopy, parent), m_pChart(new QLabel(this))
{
    m_pChart->setFixedSize(kChartWidth, kChartHeight);
    SideColumn()->addWidget(m_pChart);
    SideColumn()->addStretch();
}

CCoreList& CAircraftEnv::List() const
{
    return m_pAircraft->GetEnvelope();
}

QString CAircraftEnv::LineText(CObject* object) const
{
    const auto* corner = static_cast<CCGPoint*>(object);
    return QString::asprintf("%.1f @ %.2f", corner->GetWeight(), corner->GetInches());
}

CObject* CAircraftEnv::NewObject() const
{
    return new CCGPoint;
}

int CAircraftEnv::EditObject(CObject* object)
{
    CEnterCGPointDlg dialog(this);
    dialog.SetPoint(static_cast<CCGPoint*>(object));
    return dialog.DoModal();
}

void CAircraftEnv::OnFilled()
{
    // The label holds a finished picture, not a live view, so the chart has to be drawn again from
    // the working copy here.
    m_pChart->setPixmap(EnvelopeChart(m_pAircraft->GetEnvelope(), kChartWidth, kChartHeight, {}, {}));
}
