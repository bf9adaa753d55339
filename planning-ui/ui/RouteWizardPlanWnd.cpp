/*
 * Runs a form whose pilot and aircraft come from combo boxes and whose two route ends are typed
 * against a floating match list. Typing refills one endpoint's candidates and opens the list, with
 * m_mode naming the endpoint it serves. A chosen row, or a focus change caught by eventFilter,
 * ends in TakeListed, which copies the point, refreshes both ends and closes the list. The m_next
 * callback, when set, hears after typing and after a take whether both ends are ready. Set the
 * endpoints and the callback before OnInitDialog, which shows the former and reports to the
 * latter.
 */
#include "RouteWizardPlanWnd.h"

#include "Aircraft.h"
#include "AircraftList.h"
#include "EntireRouteList.h"
#include "FlightProperties.h"
#include "Pilot.h"
#include "PilotList.h"
#include "QtText.h"
#include "RegistryProfile.h"
#include "Waypoint.h"
#include "WaypointCopy.h"
#include "WaypointFinder.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

CRouteWizardPlanWnd::CRouteWizardPlanWnd(CEntireRouteList& trip, const SPilotChoice& pilots, CAircraftList* aircraft,
                                         QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_trip(trip), m_pilots(pilots), m_pAircraftList(aircraft),
      m_pPilot(new QComboBox(this)), m_pAircraft(new QComboBox(this)), m_pCandidates(new QListWidget(this)),
      m_pChoiceTimer(new QTimer(this))
{
    // A dialog is a top-level window by default; the plain widget type lets this page sit inside
    // its parent.
    setWindowFlags(Qt::Widget);
    SetControlId(m_pPilot, kPilotId);
    SetControlId(m_pAircraft, kAircraftId);
    SetControlId(m_pCandidates, kCandidatesId);
    m_departure.edit = new QLineEdit(this);
    m_destination.edit = new QLineEdit(this);
    m_departure.name = new QLabel(this);
    m_destination.name = new QLabel(this);
    m_departure.mode = kDepartureList;
    m_destination.mode = kDestinationList;
    SetControlId(m_departure.edit, kDepartureId);
    SetControlId(m_destination.edit, kDestinationId);
    SetControlId(m_departure.name, kDepartureNameId);
    SetControlId(m_destination.name, kDestinationNameId);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Pilot"), this), 0, 0);
    layout->addWidget(m_pPilot, 0, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Aircraft"), this), 1, 0);
    layout->addWidget(m_pAircraft, 1, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Dept"), this), 2, 0);
    layout->addWidget(m_departure.edit, 2, 1);
    layout->addWidget(m_departure.name, 2, 2);
    layout->addWidget(new QLabel(QStringLiteral("Dest"), this), 3, 0);
    layout->addWidget(m_destination.edit, 3, 1);
    layout->addWidget(m_destination.name, 3, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);

    // The list floats over the page under the edit being typed in.
    m_pCandidates->hide();
    m_pCandidates->resize(260, 120);
    m_pChoiceTimer->setSingleShot(true);
    m_pChoiceTimer->setInterval(kChoiceDelayMs);
    // The timer starts when the list gets the focus. A row picked within those 50 ms is taken
    // first and leaves m_mode at kNoList, which turns both calls into no-ops. Otherwise the
    // current row is taken, or the first candidate if no row is current.
    connect(m_pChoiceTimer, &QTimer::timeout, this, [this] {
        OnCandidateChosen(m_pCandidates->currentRow());
        CommitCandidates();
    });
    connect(m_pCandidates, &QListWidget::currentRowChanged, this, [this](int row) { OnCandidateChosen(row); });
    connect(m_pPilot, &QComboBox::currentIndexChanged, this, [this](int index) { OnPilotChanged(index); });
    for (SEndpoint* endpoint : {&m_departure, &m_destination})
        connect(endpoint->edit, &QLineEdit::textEdited, this, [this, endpoint] { OnTyped(*endpoint); });
    for (QWidget* control : {static_cast<QWidget*>(m_departure.edit), static_cast<QWidget*>(m_destination.edit),
                             static_cast<QWidget*>(m_pPilot), static_cast<QWidget*>(m_pAircraft),
                             static_cast<QWidget*>(m_pCandidates)})
        control->installEventFilter(this);
}

CRouteWizardPlanWnd::~CRouteWizardPlanWnd()
{
    // The controls may change focus as they go, after this page's points.
    for (QObject* control : children())
        control->removeEventFilter(this);
}

void CRouteWizardPlanWnd::SetEndpoints(const CWaypoint* departure, const CWaypoint* destination)
{
    // Just the points are stored here; the edits and name labels follow at the next
    // UpdateEndpoints.
    m_departure.point = CopyWaypoint(departure);
    m_destination.point = CopyWaypoint(destination);
}

void CRouteWizardPlanWnd::OnInitDialog()
{
    FillPilots();
    FillAircraft();
    UpdateEndpoints();
}

void CRouteWizardPlanWnd::FillPilots()
{
    // Filling and selecting would otherwise run OnPilotChanged, which writes the profile and calls
    // choose for a pilot the user did not pick.
    const QSignalBlocker quiet(m_pPilot);
    m_pPilot->clear();
    CPilot* current = m_pilots.current ? m_pilots.current() : nullptr;
    for (int i = 0; m_pilots.pilots && i < m_pilots.pilots->GetSize(); ++i) {
        CPilot* pilot = m_pilots.pilots->GetPilot(i);
        m_pPilot->addItem(ToQString(CFlightProperties::PilotLine(*pilot)));
        if (pilot == current)
            m_pPilot->setCurrentIndex(i);
    }
    // Qt makes the first item added to an empty combo box current, so having no current pilot must
    // be shown by resetting the index.
    if (!current)
        m_pPilot->setCurrentIndex(-1);
}

// Rows are added in list order, so a row number is also the index GetSelectedAircraft hands to the
// list. If the trip's aircraft is not listed, the first row stays current.
void CRouteWizardPlanWnd::FillAircraft()
{
    m_pAircraft->clear();
    m_pAircraft->setCurrentIndex(-1);
    for (int i = 0; m_pAircraftList && i < m_pAircraftList->GetSize(); ++i) {
        const CAircraft* profile = m_pAircraftList->GetAircraft(i);
        m_pAircraft->addItem(ToQString(profile->GetDisplayText()));
        if (profile == m_trip.GetAircraft())
            m_pAircraft->setCurrentIndex(i);
    }
}

void CRouteWizardPlanWnd::OnPilotChanged(int index)
{
    CPilot* pilot = m_pilots.pilots && index >= 0 ? m_pilots.pilots->GetPilot(index) : nullptr;
    if (!pilot)
        return;
    m_trip.GetProfile().WriteProfileInt("StartUp", "Pilot", pilot->GetId());
    if (m_pilots.choose)
        m_pilots.choose(pilot);
}

CAircraft* CRouteWizardPlanWnd::GetSelectedAircraft() const
{
    const int index = m_pAircraft->currentIndex();
    return m_pAircraftList && index >= 0 ? m_pAircraftList->GetAircraft(index) : nullptr;
}

void CRouteWizardPlanWnd::FindCandidates(SEndpoint& endpoint)
{
    // The assignment frees the earlier candidates, so no pointer into them may be used after this
    // call.
    endpoint.candidates = CWaypointFinder::TakePoints(
        CWaypointFinder(CWaypointFinder::Installed()).FindCandidates(endpoint.edit->text().toStdString()));
}

void CRouteWizardPlanWnd::OnTyped(SEndpoint& endpoint)
{
    FindCandidates(endpoint);
    {
        // Refilling can change the current row, and OnCandidateChosen would then take a point
        // while the user is still typing.
        const QSignalBlocker quiet(m_pCandidates);
        m_pCandidates->clear();
        for (const auto& candidate : endpoint.candidates)
            m_pCandidates->addItem(ToQString(candidate->GetIdent() + " (" + candidate->GetName() + ")"));
    }
    // A text without matches leaves m_mode alone: a list already open stays open but empty, and
    // the next commit then clears its endpoint.
    if (!endpoint.candidates.empty()) {
        // The list and the edit share this page as parent, so their coordinates match. An edit at
        // x 80, y 60 and 24 high has its bottom at 83, which puts the list at 90, 86.
        m_pCandidates->move(endpoint.edit->x() + 10, endpoint.edit->geometry().bottom() + 3);
        m_pCandidates->show();
        m_pCandidates->raise();
        m_mode = endpoint.mode;
    }
    CheckNext();
}

void CRouteWizardPlanWnd::CheckNext()
{
    // A text that matches nothing blocks Next even while the point taken earlier is still held.
    const bool ready = !m_departure.candidates.empty() && !m_destination.candidates.empty() && m_departure.point &&
                       m_destination.point;
    if (m_next)
        m_next(ready, false);
}

void CRouteWizardPlanWnd::UpdateEndpoints()
{
    for (SEndpoint* endpoint : {&m_departure, &m_destination}) {
        if (endpoint->point) {
            // setText does not emit textEdited, so OnTyped does not run and the list is not opened
            // again.
            endpoint->edit->setText(ToQString(endpoint->point->GetIdent()));
            endpoint->name->setText(ToQString(endpoint->point->GetName()));
            // What typing the identifier would list, kept for the next check.
            FindCandidates(*endpoint);
        } else {
            endpoint->name->clear();
        }
    }
    // The points alone decide here, and the focus may move on, unlike in CheckNext, where the user
    // is still typing.
    if (m_next)
        m_next(m_departure.point && m_destination.point, true);
}

// Null while no list is open. Choosing and committing both stop on that, so a second commit after
// the list has closed changes nothing.
CRouteWizardPlanWnd::SEndpoint* CRouteWizardPlanWnd::ListedEndpoint()
{
    if (m_mode == kDepartureList)
        return &m_departure;
    if (m_mode == kDestinationList)
        return &m_destination;
    return nullptr;
}

void CRouteWizardPlanWnd::TakeListed(const CWaypoint* point)
{
    if (SEndpoint* endpoint = ListedEndpoint()) {
        // Copy before UpdateEndpoints: point usually lies in this endpoint's candidates, which
        // FindCandidates replaces there.
        endpoint->point = CopyWaypoint(point);
        UpdateEndpoints();
    }
    CloseCandidates();
}

void CRouteWizardPlanWnd::OnCandidateChosen(int row)
{
    // Rows were added in candidate order, so the row indexes the vector directly; -1, for no
    // current row, is ignored.
    const SEndpoint* endpoint = ListedEndpoint();
    if (!endpoint || row < 0 || row >= static_cast<int>(endpoint->candidates.size()))
        return;
    TakeListed(endpoint->candidates[row].get());
}

void CRouteWizardPlanWnd::CommitCandidates()
{
    const SEndpoint* endpoint = ListedEndpoint();
    if (!endpoint)
        return;
    // Without candidates the endpoint loses its point and its name label is cleared, while the
    // typed text stays.
    TakeListed(endpoint->candidates.empty() ? nullptr : endpoint->candidates.front().get());
}

void CRouteWizardPlanWnd::CloseCandidates()
{
    m_pCandidates->hide();
    m_mode = kNoList;
}

bool CRouteWizardPlanWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == m_pCandidates) {
            m_pChoiceTimer->start();
        } else {
            // Selecting is put off to the next event loop pass, since the mouse press that brought
            // the focus would otherwise clear the selection again.
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, edit, &QLineEdit::selectAll);
            // Focus reaching a watched control other than the list means the user has left the
            // list, so its first candidate is taken.
            CommitCandidates();
        }
    }
    return CDialog::eventFilter(watched, event);
}
