/*
 * Wraps one plate window, which it creates and deletes itself, and hands the cockpit's calls on to
 * it.
 */
#include "CockpitPlateView.h"

#include "PlateWnd.h"

CCockpitPlateView::CCockpitPlateView(QWidget* parent) : m_pView(new CPlateWnd(parent))
{
    m_pView->SetShowScrollBars(false);
}

CCockpitPlateView::~CCockpitPlateView()
{
    delete m_pView;
}

QWidget* CCockpitPlateView::Widget()
{
    return m_pView;
}

// Each plate shown starts fitted to the width, whatever zoom was set for the one before.
void CCockpitPlateView::ShowPlate(const CPlate* plate, const CGDImage* image)
{
    m_pView->SetPlateRecord(plate);
    m_pView->SetImage(image, CGDImageWnd::kFitWidth);
    m_pView->FitWidth();
}

void CCockpitPlateView::SetZoomPercent(int zoom)
{
    m_pView->SetZoomPercent(zoom);
}

int CCockpitPlateView::GetZoomMode() const
{
    return m_pView->GetZoomMode();
}

int CCockpitPlateView::GetShownPercent() const
{
    return m_pView->GetLayout().percent;
}

void CCockpitPlateView::OnAppNotify(int code, void* data)
{
    m_pView->OnAppNotify(code, data);
}
