/*
 * Lets the user type a departure and a destination, looks each one up and plans a single leg
 * between them. Leaving an edited field runs OnEditLeft, which turns the text into a waypoint the
 * pane owns; UpdateControls then shows both points and enables Plan It once both exist. OnPlanIt
 * writes the leg into the trip and announces it, and a route redraw copies the trip's two ends
 * back into the pane. The edited flag tells whether a field's text still has to be looked up.
 */
#include "QuickPlanDlg.h"

#include "EntireRouteList.h"
#include "FlightPropertiesDlg.h"
#include "NotifyCodes.h"
#include "QtText.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "ShortenedLabel.h"
#include "TripPlanner.h"
#include "WaypointDialogs.h"
#include "Waypoint.h"
#include "WaypointCopy.h"
#include "WinApp.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// PlanLeg receives the combo box index as the routing type, so the order here matters to it; index
// 0, Direct, is also what a document update brings back.
const char* const kRoutingTypes[] = {"Direct", "VOR to VOR", "GPS/Loran", "Low Airway", "Jet Airway"};

CShortenedLabel* MakeName(QWidget* parent, int id)
{
    auto* label = new CShortenedLabel(QStringLiteral("-"), parent);
    label->setObjectName(QString::number(id));
    return label;
}

// The codes go out in the order listed, each without data; with no application object nothing is
// sent.
void Broadcast(std::initializer_list<int> codes)
{
    if (IApplication* app = AfxGetApp()) {
        for (int code : codes)
            app->Notify(code, nullptr);
    }
}

} // namespace

// Each endpoint holds a reference to its owning pointer, so a change made through an SEndpoint is
// a change to m_pDeparture or m_pDestination itself.
CQuickPlanDlg::CQuickPlanDlg(QWidget* parent)
    : CDialog(kTemplateId, "", parent), m_pilots(AppPilotChoice()), m_pAircraft(AppAircraftList()),
      m_pRoutingType(new QComboBox(this)), m_pPlanIt(new QPushButton(QStringLiteral("Plan It"), this)),
      m_departure{MakeLineEdit(kDepartureId), MakeName(this, kDepartureNameId), m_pDeparture, "Departure",
                  "DepartureIDNum"},
      m_destination{MakeLineEdit(kDestinationId), MakeName(this, kDestinationNameId), m_pDestination,
                    "Destination", "DestinationIDNum"}
{
    // Drops the window flags of a dialog, so that the pane sits inside its parent as a plain
    // child.
    setWindowFlags(Qt::Widget);
    SetControlId(m_pRoutingType, kRoutingTypeId);
    SetControlId(m_pPlanIt, kPlanItId);
    for (const char* type : kRoutingTypes)
        m_pRoutingType->addItem(QString::fromLatin1(type));
    auto* properties = new QPushButton(QStringLiteral("Properties"), this);
    SetControlId(properties, kPropertiesId);
    // Otherwise Enter in one of the edits could press a button.
    m_pPlanIt->setAutoDefault(false);
    properties->setAutoDefault(false);

    // The left column is narrow: each name and the routing type get a row of
    // their own.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setVerticalSpacing(2);
    layout->addWidget(new QLabel(QStringLiteral("Dept"), this), 0, 0);
    layout->addWidget(m_departure.edit, 0, 1);
    layout->addWidget(m_departure.name, 1, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Dest"), this), 2, 0);
    layout->addWidget(m_destination.edit, 2, 1);
    layout->addWidget(m_destination.name, 3, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Routing Type"), this), 4, 0, 1, 2);
    layout->addWidget(m_pRoutingType, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_pPlanIt);
    buttons->addWidget(properties);
    layout->addLayout(buttons, 6, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    // An ignored width lets the buttons shrink below their text, so they cannot force the column
    // wider.
    for (QPushButton* button : {m_pPlanIt, properties})
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    for (SEndpoint* endpoint : {&m_departure, &m_destination}) {
        endpoint->edit->installEventFilter(this);
        // textEdited fires for typing but not for setText, so filling a field from code does not
        // mark it as edited.
        connect(endpoint->edit, &QLineEdit::textEdited, this, [endpoint] { endpoint->edited = true; });
    }
    connect(m_pPlanIt, &QPushButton::clicked, this, [this] { OnPlanIt(); });
    connect(properties, &QPushButton::clicked, this, [this] { OnProperties(); });
    UpdateControls();
}

CQuickPlanDlg::~CQuickPlanDlg()
{
    // The edits lose the focus as they go, after this pane's points.
    for (SEndpoint* endpoint : {&m_departure, &m_destination})
        endpoint->edit->removeEventFilter(this);
}

void CQuickPlanDlg::SetTrip(CEntireRouteList* trip)
{
    m_pTrip = trip;
    ResetFromTrip();
}

void CQuickPlanDlg::SetSources(const SPilotChoice& pilots, CAircraftList* aircraft)
{
    m_pilots = pilots;
    m_pAircraft = aircraft;
}

int CQuickPlanDlg::OnAppNotify(int code, void*)
{
    if (code == NOTIFY_DOC_UPDATED)
        m_pRoutingType->setCurrentIndex(0);
    else if (code == NOTIFY_ROUTE_REDRAW)
        ResetFromTrip();
    return 0;
}

void CQuickPlanDlg::ResetFromTrip()
{
    const int count = m_pTrip ? m_pTrip->GetWaypointCount() : 0;
    if (count == 0) {
        m_pDeparture.reset();
        m_pDestination.reset();
        for (SEndpoint* endpoint : {&m_departure, &m_destination}) {
            endpoint->edit->clear();
            endpoint->name->SetWholeText({});
        }
    } else {
        // Copies, so the pane's points stay valid when the trip's own are replaced. A trip of one
        // point gives that point as both departure and destination.
        m_pDeparture = CopyWaypoint(m_pTrip->GetWaypointAt(0));
        m_pDestination = CopyWaypoint(m_pTrip->GetWaypointAt(count - 1));
    }
    UpdateControls();
}

void CQuickPlanDlg::ShowEndpoint(const SEndpoint& endpoint)
{
    // Without a point the field keeps its text, so an identifier that found nothing stays there to
    // be corrected.
    if (!endpoint.point)
        return;
    endpoint.edit->setText(ToQString(endpoint.point->GetIdent()));
    endpoint.name->SetWholeText(ToQString(endpoint.point->GetName()));
}

void CQuickPlanDlg::UpdateControls()
{
    if (m_pRoutingType->currentIndex() < 0)
        m_pRoutingType->setCurrentIndex(0);
    ShowEndpoint(m_departure);
    ShowEndpoint(m_destination);
    m_pPlanIt->setEnabled(m_pDeparture && m_pDestination);
    m_departure.edited = false;
    m_destination.edited = false;
}

bool CQuickPlanDlg::eventFilter(QObject* watched, QEvent* event)
{
    for (SEndpoint* endpoint : {&m_departure, &m_destination}) {
        if (watched != endpoint->edit)
            continue;
        // Selecting waits for the event loop, because the mouse press that gave the focus would
        // otherwise place the cursor and undo the selection.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, endpoint->edit, &QLineEdit::selectAll);
        else if (event->type() == QEvent::FocusOut && endpoint->edited)
            OnEditLeft(*endpoint);
    }
    return CDialog::eventFilter(watched, event);
}

void CQuickPlanDlg::OnEditLeft(SEndpoint& endpoint)
{
    // Cleared first: a message box or a choice dialog takes the focus again.
    endpoint.edited = false;
    const std::string text = endpoint.edit->text().toStdString();
    endpoint.point.reset(FindTypedWaypoint(text, this));
    if (endpoint.point && m_pTrip) {
        CRegistryProfile& profile = m_pTrip->GetProfile();
        profile.WriteProfileString("Settings", endpoint.identKey, endpoint.point->GetIdent());
        profile.WriteProfileInt("Settings", endpoint.recordKey, endpoint.point->GetRecordId());
    } else if (!endpoint.point) {
        // The name of the point this text replaced no longer applies.
        endpoint.name->SetWholeText(QStringLiteral("-"));
        // Longer text that found nothing gets the focus back: four unknown letters return the user
        // to the field, while an empty field or a single letter may be left. With the flag already
        // cleared, leaving again without typing starts no second search.
        if (text.size() > 1)
            endpoint.edit->setFocus();
    }
    UpdateControls();
}

void CQuickPlanDlg::OnPlanIt()
{
    if (!m_pTrip)
        return;
    if (!m_pDeparture || !m_pDestination) {
        AfxMessageBox(CTripPlanner::kNeedEndpoints, MB_ICONWARNING);
        return;
    }
    if (m_pTrip->GetWaypointCount() > 0 && AfxMessageBox(kReplaceRoute, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CTripPlanner::PlanLeg(*m_pTrip, m_pDeparture.get(), m_pDestination.get(), m_pRoutingType->currentIndex());
    // Sent after the trip holds the new leg, since a receiver that reads the trip on notice would
    // otherwise see the old route.
    Broadcast({NOTIFY_ROUTE_CHANGED, NOTIFY_PLANNING_FINISHED, NOTIFY_SHOW_ROUTE, NOTIFY_ROUTE_PLANNED});
    QApplication::restoreOverrideCursor();
}

void CQuickPlanDlg::OnProperties()
{
    if (!m_pTrip)
        return;
    CFlightPropertiesDlg dialog(*m_pTrip, m_pilots.pilots, m_pAircraft, m_pTrip->GetProfile(), this);
    dialog.SetCurrentPilot(m_pilots.current ? m_pilots.current() : nullptr, m_pilots.choose);
    if (dialog.DoModal() == IDOK)
        UpdateControls();
}
