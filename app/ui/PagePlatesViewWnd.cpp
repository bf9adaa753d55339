#include "PagePlatesViewWnd.h"

#include "PlateWnd.h"

CPagePlatesViewWnd::CPagePlatesViewWnd(QWidget* parent) : CTileDialog(parent), m_pPlate(new CPlateWnd(this))
{
    m_pPlate->setObjectName("Approach");
    m_pPlate->SetShowScrollBars(false);
    m_pPlate->show();
}

void CPagePlatesViewWnd::OnAppNotify(int code, void* data)
{
    m_pPlate->OnAppNotify(code, data);
}

void CPagePlatesViewWnd::resizeEvent(QResizeEvent*)
{
    m_pPlate->setGeometry(rect());
}
