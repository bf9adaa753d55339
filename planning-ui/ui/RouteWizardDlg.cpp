/*
 * Leads the user through three pages that share one working copy of the trip, held in m_pWorking
 * and passed to each page by reference. m_nPage is both the wizard's state and the index into the
 * page stack; OnNext and OnPrev change it, then ShowPage brings the widgets into line. Data moves
 * on at the page changes: the plan's endpoints and aircraft go into the working trip on leaving
 * the first page, and the legs' choices on "Finish", just before the copy back into m_trip.
 * Listeners are notified after that copy.
 */
#include "RouteWizardDlg.h"

#include "AircraftList.h"
#include "Edition.h"
#include "EntireRouteList.h"
#include "NotifyCodes.h"
#include "RouteList.h"
#include "RouteWizardFuelStopDlg.h"
#include "RouteWizardPlanWnd.h"
#include "RouteWizardSidStarDlg.h"
#include "WinApp.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

CRouteWizardDlg::CRouteWizardDlg(CEntireRouteList& trip, const SPilotChoice& pilots, CAircraftList* aircraft,
                                 QWidget* parent)
    : CDialog(kTemplateId, "Route Wizard", parent), m_trip(trip),
      m_pWorking(std::make_unique<CEntireRouteList>(trip.GetProfile(), aircraft)), m_pPages(new QStackedWidget(this)),
      m_pPrev(MakePushButton("<< Prev", kPrevId)), m_pNext(MakePushButton("Next >>", kNextId))
{
    // The copy is filled before the pages are built, since they take a reference to it in their
    // constructors.
    m_pWorking->CopyFrom(trip);
    m_pPlan = new CRouteWizardPlanWnd(*m_pWorking, pilots, aircraft, m_pPages);
    m_pFuelStops = new CRouteWizardFuelStopDlg(*m_pWorking, m_pPages);
    m_pSidStar = new CRouteWizardSidStarDlg(*m_pWorking, m_pPages);
    // The order must match EPage, because m_nPage is used directly as the stack index.
    for (QWidget* page : {static_cast<QWidget*>(m_pPlan), static_cast<QWidget*>(m_pFuelStops),
                          static_cast<QWidget*>(m_pSidStar)})
        m_pPages->addWidget(page);
    m_pPlan->SetNextSwitch([this](bool enable, bool moveFocus) { SwitchNext(enable, moveFocus); });
    m_pFuelStops->SetNextButton(m_pNext);
    m_pNext->setDefault(true);

    auto* cancel = MakePushButton("Cancel", IDCANCEL);
    connect(m_pPrev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { OnNext(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pPrev);
    buttons->addWidget(m_pNext);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pPages, 1);
    layout->addLayout(buttons);
    resize(560, 380);
}

// Defined here, where CEntireRouteList is a complete type, as the unique_ptr needs to delete it.
CRouteWizardDlg::~CRouteWizardDlg() = default;

bool CRouteWizardDlg::SkipsFuelStops()
{
    return g_nEdition == EDITION_AURIFAL;
}

void CRouteWizardDlg::OnInitDialog()
{
    // The trip's ends are the first point of the first leg and the last point of the last leg:
    // legs A-B and B-C give A and C.
    if (m_pWorking->GetSize() > 0) {
        CRouteList* first = m_pWorking->GetLegAt(0);
        CRouteList* last = m_pWorking->GetLegAt(m_pWorking->GetSize() - 1);
        if (first->GetWaypointCount() > 1 && last->GetWaypointCount() > 1)
            m_pPlan->SetEndpoints(first->GetWaypointAt(0), last->GetWaypointAt(last->GetWaypointCount() - 1));
    }
    // Disabled before the pages are created, so that a SwitchNext call made during their creation
    // still stands.
    m_pNext->setEnabled(false);
    m_pPlan->Create();
    m_pFuelStops->Create();
    m_pSidStar->Create();
    m_pPrev->setEnabled(false);
    m_nPage = kPlanPage;
    ShowPage();
    m_pPlan->setFocus();
}

void CRouteWizardDlg::SwitchNext(bool enable, bool moveFocus)
{
    m_pNext->setEnabled(enable);
    if (!enable) {
        m_bNextFocused = false;
        return;
    }
    // The focus moves to "Next >>" once each time it becomes pressable.
    if (!m_bNextFocused) {
        // Set even when moveFocus is false: the focus then stays put until "Next >>" has been
        // disabled and enabled again.
        m_bNextFocused = true;
        if (moveFocus)
            m_pNext->setFocus();
    }
}

void CRouteWizardDlg::ShowPage()
{
    m_pPages->setCurrentIndex(m_nPage);
    m_pPrev->setEnabled(m_nPage != kPlanPage);
    m_pNext->setText(m_nPage == kSidStarPage ? QStringLiteral("Finish") : QStringLiteral("Next >>"));
}

void CRouteWizardDlg::OnNext()
{
    // Advanced first, so the branches below test the page being entered; a value past kSidStarPage
    // means "Finish".
    ++m_nPage;
    if (m_nPage == kFuelStopPage) {
        // The text last typed counts, as when the edit is left for another
        // control: the plan never goes to the point the edit held before.
        m_pPlan->CommitCandidates();
        if (!m_pPlan->GetDeparture() || !m_pPlan->GetDestination()) {
            --m_nPage;
            return;
        }
        if (CAircraft* aircraft = m_pPlan->GetSelectedAircraft())
            m_pWorking->SetAircraft(aircraft);
        // Needed even when the fuel-stop page is skipped, because this rebuilds the legs that the
        // last page prepares from.
        m_pFuelStops->SetEndpoints(m_pPlan->GetDeparture(), m_pPlan->GetDestination());
        if (SkipsFuelStops()) {
            ++m_nPage;
            m_pSidStar->Prepare();
        }
    } else if (m_nPage == kSidStarPage) {
        m_pSidStar->Prepare();
    } else {
        m_pSidStar->Apply();
        m_trip.CopyFrom(*m_pWorking);
        EndDialog(IDOK);
        if (IApplication* app = AfxGetApp()) {
            for (int code : {NOTIFY_ROUTE_CHANGED, NOTIFY_PLANNING_FINISHED, NOTIFY_SHOW_ROUTE, NOTIFY_ROUTE_PLANNED})
                app->Notify(code, nullptr);
        }
        // m_nPage is now 3, which no page has, so ShowPage must not run.
        return;
    }
    ShowPage();
}

void CRouteWizardDlg::OnPrev()
{
    if (m_nPage == kPlanPage)
        return;
    --m_nPage;
    // Where the fuel stops are skipped, going back from page 2 gives 1 and then 0.
    if (m_nPage == kFuelStopPage && SkipsFuelStops())
        m_nPage = kPlanPage;
    ShowPage();
}
