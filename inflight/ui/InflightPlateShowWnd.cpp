/*
 * Shows one plate's page image in a view, with a zoom menu and close button laid over it.
 * ShowPlate owns the loaded image and lends it to the view, which must let go of it before it is
 * replaced. Notifications are handled here first and then passed to the view and the menu. The
 * view can be null, so each use of it is guarded.
 */
#include "InflightPlateShowWnd.h"

#include "ButtonEx.h"
#include "CockpitMessages.h"
#include "DetermineActiveWindow.h"
#include "FileException.h"
#include "GDImage.h"
#include "InflightButtonStatus.h"
#include "InflightCodes.h"
#include "InflightPlateMenu.h"
#include "InflightPlateView.h"
#include "Plate.h"
#include "WideButton.h"
#include "ZoomMenuPlacement.h"

#include <stdexcept>

CInflightPlateShowWnd::CInflightPlateShowWnd(QWidget* parent) : QWidget(parent), m_pView(MakePlateView(this))
{
    setObjectName("PlateSelectMap");
    if (m_pView) {
        m_pView->Widget()->setObjectName("Approach");
        m_pView->Widget()->show();
    }
    m_pMenu = new CInflightPlateMenu(this, m_pView.get());
    m_pMenu->SetNotifyHandler([this](const SInflightListNotify&) {
        if (!m_pView)
            return;
        // Rows only report the tap; the zoom is set here, and UpdateChecks then moves the check
        // mark.
        m_pView->SetZoomPercent(CInflightPlateMenu::ZoomOfRow(m_pMenu->GetSelectedIndex()));
        m_pMenu->UpdateChecks();
    });
    m_pClose = MakeWideButton(this, kCloseId, "Close");
    m_pClose->SetCommandHandler([](int) { NotifyApp(inflight::kCloseMenus); });
    Layout();
}

// The view goes before the page image it shows.
CInflightPlateShowWnd::~CInflightPlateShowWnd()
{
    m_pView.reset();
}

const CWaypoint* CInflightPlateShowWnd::GetAirport() const
{
    return m_pPlate ? m_pPlate->GetAirport() : nullptr;
}

void CInflightPlateShowWnd::ShowPlate(const CPlate* plate)
{
    m_pPlate = plate;
    // The view gets a null image first, because the reset below frees the one it was drawing.
    if (m_pView)
        m_pView->ShowPlate(plate, nullptr);
    m_pPageImage.reset();
    if (plate) {
        try {
            // If loading throws, the pointer stays null and the second ShowPlate call below gives
            // the view the plate without a page.
            m_pPageImage.reset(plate->LoadPageImage());
        } catch (const CFileException&) {
            ReportProblem(kUnreadablePage);
        } catch (const std::invalid_argument&) {
            ReportProblem(kUnreadablePage);
        }
    }
    if (m_pView)
        m_pView->ShowPlate(plate, m_pPageImage.get());
    m_pMenu->UpdateChecks();
}

void CInflightPlateShowWnd::resizeEvent(QResizeEvent*)
{
    Layout();
}

void CInflightPlateShowWnd::Layout()
{
    if (m_pView) {
        m_pView->Widget()->setGeometry(rect());
        // Kept at the bottom of the stack so that the menu and the close button stay visible over
        // the page.
        m_pView->Widget()->lower();
        // A fit follows the new size.
        if (m_pView->GetZoomMode() < 0)
            m_pView->SetZoomPercent(m_pView->GetZoomMode());
    }
    PlaceZoomMenu(*m_pMenu, *m_pClose, rect(), m_menuShown);
}

void CInflightPlateShowWnd::OnAppNotify(int code, void* data)
{
    if (FollowTileMenuCode(code, m_menuShown))
        Layout();
    switch (code) {
    case inflight::kPlateSelectPage:
        // Null data clears the page, since ShowPlate then loads nothing.
        ShowPlate(static_cast<const CPlate*>(data));
        break;
    case inflight::kSoftKeyQuery:
        // The menu is offered only while a page image is loaded.
        if (auto* status = static_cast<CInflightButtonStatus*>(data))
            status->m_tileHasMenu = m_pPageImage ? 1 : 0;
        break;
    case inflight::kActiveWindowProbe:
        if (auto* probe = static_cast<CDetermineActiveWindow*>(data)) {
            probe->Answer(static_cast<const void*>(this));
            probe->Answer(static_cast<const void*>(m_pMenu));
            if (m_pView)
                probe->Answer(static_cast<const void*>(m_pView->Widget()));
        }
        break;
    default:
        break;
    }
    // Passed on last, so after a page selection the view and the menu get the code with the new
    // plate already in place.
    if (m_pView)
        m_pView->OnAppNotify(code, data);
    m_pMenu->OnAppNotify(code, data);
}
