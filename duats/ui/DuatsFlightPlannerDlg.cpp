/*
 * Lets the pilot fill in a request to the online flight planner. OnInitDialog copies the request
 * into the controls, and OnOK runs CheckFields and, only if it passes, StoreFields, so the request
 * stays untouched until everything is valid. The chosen aircraft lives in m_pAircraft, which
 * follows the list box and survives its refilling. UpdateRouting and UpdateProfile keep the
 * dependent controls in step with the routing and profile choice. The request has to be set before
 * the dialog opens, as nothing is filled in without one.
 */
#include "DuatsFlightPlannerDlg.h"

#include "Aircraft.h"
#include "AircraftList.h"
#include "AircraftMainDlg.h"
#include "DFlightPlanner.h"
#include "DuatsPlanChecks.h"
#include "EntireRouteList.h"
#include "FieldError.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The routing kinds in the order of the request's numbers.
const char* const kRoutingItems[] = {"Low Altitude Airway", "VOR to VOR", "GPS/LORAN", "RNAV Direct",
                                     "User Defined Routing"};

// Blanks around the number are ignored, but empty text, "6.5" or a number too large for an int
// gives false. The value is overwritten even then, with 0.
bool ReadInteger(const QLineEdit* edit, int* value)
{
    bool ok = false;
    *value = edit->text().trimmed().toInt(&ok);
    return ok;
}

void UpperCaseInPlace(QLineEdit* edit)
{
    edit->setText(edit->text().toUpper());
}

} // namespace

CDuatsFlightPlannerDlg::CDuatsFlightPlannerDlg(const CAircraftList* aircraftList, QWidget* parent)
    : CDialog(kTemplateId, "Online Flight Planner", parent), m_pAircraftList(aircraftList)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    m_pDepartTime = new QLineEdit(this);
    SetControlId(m_pDepartTime, kDepartTimeId);
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(m_pDepartTime);
    timeRow->addWidget(new QLabel(QStringLiteral("UTC"), this));
    form->addRow(QStringLiteral("Departure Time"), timeRow);
    m_pAltitude = AddEdit(form, kAltitudeId, 0, "Altitude (FL)");

    auto* profiles = new QGroupBox(this);
    auto* profileForm = new QFormLayout(profiles);
    // Both buttons share the group box as parent, which is what makes Qt treat them as exclusive.
    m_pLocalProfile = new QRadioButton(QStringLiteral("Local Profile"), profiles);
    m_pOnlineProfile = new QRadioButton(QStringLiteral("Online Profile"), profiles);
    SetControlId(m_pLocalProfile, kLocalProfileId);
    SetControlId(m_pOnlineProfile, kOnlineProfileId);
    auto* aircraftLabel = new QLabel(QStringLiteral("Aircraft ID"), profiles);
    SetControlId(aircraftLabel, kAircraftListLabelId);
    m_pAircraftBox = new QComboBox(profiles);
    SetControlId(m_pAircraftBox, kAircraftListId);
    auto* editAircraft = new QPushButton(QStringLiteral("Edit Aircraft"), profiles);
    SetControlId(editAircraft, kEditAircraftId);
    auto* aircraftRow = new QHBoxLayout;
    aircraftRow->addWidget(m_pAircraftBox, 1);
    aircraftRow->addWidget(editAircraft);
    profileForm->addRow(m_pLocalProfile);
    profileForm->addRow(aircraftLabel, aircraftRow);
    profileForm->addRow(m_pOnlineProfile);
    m_pProfileNumber = AddEdit(profileForm, kProfileNumberId, kProfileNumberLabelId, "Profile Number");
    m_pAircraftId = AddEdit(profileForm, kAircraftIdId, kAircraftIdLabelId, "Aircraft ID");
    form->addRow(profiles);

    m_pDeparture = AddEdit(form, kDepartureId, 0, "Departure");
    m_pDestination = AddEdit(form, kDestinationId, 0, "Destination");
    m_pRouting = new QComboBox(this);
    SetControlId(m_pRouting, kRoutingId);
    for (const char* item : kRoutingItems)
        m_pRouting->addItem(QString::fromLatin1(item));
    form->addRow(QStringLiteral("Type of Routing"), m_pRouting);
    m_pUserRoute = AddEdit(form, kUserRouteId, kUserRouteLabelId, "User Defined Routing");
    layout->addWidget(MakeOkCancelRow());
    // Nothing here opens the connection: the button stores the fields and ends the dialog with
    // IDOK.
    GetOkButton()->setText(QStringLiteral("Connect"));

    // Connected only now because adding the first item moves the index from -1 to 0 and signals
    // it; UpdateRouting would then have run before the user route field existed.
    connect(m_pRouting, &QComboBox::currentIndexChanged, this, [this] { UpdateRouting(); });
    connect(m_pLocalProfile, &QRadioButton::clicked, this, [this] { UpdateProfile(); });
    connect(m_pOnlineProfile, &QRadioButton::clicked, this, [this] { UpdateProfile(); });
    // FillAircraftList adds the rows in list order, so the row is also the index into the aircraft
    // list. An index of -1 clears the choice.
    connect(m_pAircraftBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_pAircraft = m_pAircraftList && index >= 0 ? m_pAircraftList->GetAircraft(index) : nullptr;
    });
    connect(editAircraft, &QPushButton::clicked, this, [this] { EditAircraft(); });
}

// A labelId of 0 leaves the label without an id; only labels that are later hidden or disabled
// need one.
QLineEdit* CDuatsFlightPlannerDlg::AddEdit(QFormLayout* form, int id, int labelId, const char* label)
{
    auto* edit = new QLineEdit(this);
    SetControlId(edit, id);
    auto* title = new QLabel(QString::fromLatin1(label), this);
    if (labelId)
        SetControlId(title, labelId);
    form->addRow(title, edit);
    return edit;
}

void CDuatsFlightPlannerDlg::OnInitDialog()
{
    if (!m_pRequest)
        return;
    m_pDepartTime->setText(ToQString(m_pRequest->GetDepartTime()));
    m_pAltitude->setText(QString::number(m_pRequest->GetAltitude()));
    const bool online = m_pRequest->GetProfileType() == CDFlightPlanner::kOnlineProfile;
    m_pLocalProfile->setChecked(!online);
    m_pOnlineProfile->setChecked(online);
    m_pProfileNumber->setText(QString::number(m_pRequest->GetProfileNumber()));
    m_pAircraftId->setText(ToQString(m_pRequest->GetAircraftId()));
    m_pDeparture->setText(ToQString(m_pRequest->GetDeparture()));
    m_pDestination->setText(ToQString(m_pRequest->GetDestination()));
    m_pUserRoute->setText(ToQString(m_pRequest->GetUserRoute()));
    const int routing = m_pRequest->GetRouting();
    m_pRouting->setCurrentIndex(routing >= 0 && routing < m_pRouting->count() ? routing : -1);
    // Must be set before FillAircraftList, which selects the row that holds this aircraft.
    m_pAircraft = m_pRequest->GetAircraft();
    FillAircraftList();
    // Called outright because the signals may stay silent: setting routing 0 on a box already at 0
    // changes nothing, and setChecked does not emit clicked.
    UpdateRouting();
    UpdateProfile();
}

// Without the blocker, clear() would signal index -1 and the connected handler would reset
// m_pAircraft before the loop could look for it. The match is by pointer, so an edited description
// or registration does not lose the selection.
void CDuatsFlightPlannerDlg::FillAircraftList()
{
    // Refilling is no choice of the pilot's: the current aircraft stays.
    const QSignalBlocker quiet(m_pAircraftBox);
    m_pAircraftBox->clear();
    int chosen = -1;
    const int count = m_pAircraftList ? m_pAircraftList->GetSize() : 0;
    for (int index = 0; index < count; ++index) {
        const CAircraft* aircraft = m_pAircraftList->GetAircraft(index);
        m_pAircraftBox->addItem(
            ToQString(aircraft->GetDescription() + "  (" + aircraft->GetRegistration() + ")"));
        if (aircraft == m_pAircraft)
            chosen = index;
    }
    m_pAircraftBox->setCurrentIndex(chosen);
}

// Hiding the field keeps its text, and StoreFields saves it whatever the routing.
void CDuatsFlightPlannerDlg::UpdateRouting()
{
    const bool userRoute = m_pRouting->currentIndex() == CDFlightPlanner::kUserRoute;
    m_pUserRoute->setVisible(userRoute);
    GetDlgItem(kUserRouteLabelId)->setVisible(userRoute);
}

bool CDuatsFlightPlannerDlg::OnlineProfileChosen() const
{
    return m_pOnlineProfile->isChecked();
}

// The fields of the other profile are disabled, not cleared, so switching back and forth loses
// nothing.
void CDuatsFlightPlannerDlg::UpdateProfile()
{
    const bool online = OnlineProfileChosen();
    for (int id : {kProfileNumberId, kAircraftIdId, kProfileNumberLabelId, kAircraftIdLabelId})
        GetDlgItem(id)->setEnabled(online);
    for (int id : {kAircraftListId, kAircraftListLabelId})
        GetDlgItem(id)->setEnabled(!online);
}

void CDuatsFlightPlannerDlg::EditAircraft()
{
    const int index = m_pAircraftBox->currentIndex();
    if (!m_pAircraftList || index < 0)
        return;
    CAircraft* profile = m_pAircraftList->GetAircraft(index);
    CAircraftMainDlg editor(this);
    editor.SetAircraft(profile);
    // The editor has saved the profile: the trip flying it takes its new
    // speeds and fuel flows now, not at some later change.
    if (editor.DoModal() == IDOK && m_pTrip && m_pTrip->GetAircraft() == profile) {
        // The winds are the trip's own, handed back so that it works out its figures again; the
        // notification has to come after that.
        m_pTrip->SetWinds(m_pTrip->GetWinds());
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    }
    // The description or registration may have changed.
    FillAircraftList();
}

void CDuatsFlightPlannerDlg::OnOK()
{
    // With no request there is nowhere to store the fields, so OK ends as a cancel.
    if (!m_pRequest) {
        EndDialog(IDCANCEL);
        return;
    }
    if (!CheckFields())
        return;
    StoreFields();
    EndDialog(IDOK);
}

bool CDuatsFlightPlannerDlg::CheckFields()
{
    int number = 0;
    // Both numbers must be readable even with a local profile, where the profile number is
    // disabled, because StoreFields reads both without looking at the result.
    for (QLineEdit* edit : {m_pAltitude, m_pProfileNumber}) {
        if (!ReadInteger(edit, &number)) {
            ShowFieldError("Please enter an integer.", edit);
            return false;
        }
    }
    if (!m_pAircraft) {
        ShowFieldError("No Aircraft has been selected", m_pAircraftBox);
        return false;
    }
    const bool online = OnlineProfileChosen();
    // A local profile is judged by the chosen aircraft's registration, an online one by the typed
    // id further down.
    if (!online && !CDuatsPlanChecks::IsRegistration(m_pAircraft->GetRegistration())) {
        ShowFieldError("Invalid aircraft registration number.", m_pAircraftBox);
        return false;
    }
    if (m_pDeparture->text().isEmpty()) {
        ShowFieldError("No departure has been entered.", m_pDeparture);
        return false;
    }
    if (m_pDestination->text().isEmpty()) {
        ShowFieldError("No destination has been entered.", m_pDestination);
        return false;
    }
    int altitude = 0;
    ReadInteger(m_pAltitude, &altitude);
    if (altitude <= 0) {
        ShowFieldError("Invalid altitude has been entered.", m_pAltitude);
        return false;
    }
    if (online) {
        ReadInteger(m_pProfileNumber, &number);
        if (number < 1 || number > 5) {
            ShowFieldError("Invalid DUATS profile number.", m_pProfileNumber);
            return false;
        }
        UpperCaseInPlace(m_pAircraftId);
        if (!CDuatsPlanChecks::IsRegistration(FromQString(m_pAircraftId->text()))) {
            ShowFieldError("Invalid aircraft registration.", m_pAircraftId);
            return false;
        }
    }
    // Upper-cased in the field itself, so the text tested is also the text shown and later stored.
    UpperCaseInPlace(m_pDepartTime);
    if (!CDFlightPlanner::IsDepartTime(FromQString(m_pDepartTime->text()))) {
        ShowFieldError("Invalid departure time.", m_pDepartTime);
        return false;
    }
    return true;
}

// Relies on CheckFields having passed. The fields of both profile types are stored whichever is
// chosen, so the request keeps the unused ones as well.
void CDuatsFlightPlannerDlg::StoreFields()
{
    int number = 0;
    m_pRequest->SetDepartTime(FromQString(m_pDepartTime->text()));
    ReadInteger(m_pAltitude, &number);
    m_pRequest->SetAltitude(number);
    m_pRequest->SetRouting(m_pRouting->currentIndex());
    m_pRequest->SetDeparture(FromQString(m_pDeparture->text()));
    m_pRequest->SetDestination(FromQString(m_pDestination->text()));
    m_pRequest->SetUserRoute(FromQString(m_pUserRoute->text()));
    m_pRequest->SetProfileType(OnlineProfileChosen() ? CDFlightPlanner::kOnlineProfile
                                                     : CDFlightPlanner::kLocalProfile);
    m_pRequest->SetAircraftId(FromQString(m_pAircraftId->text()));
    ReadInteger(m_pProfileNumber, &number);
    m_pRequest->SetProfileNumber(number);
    m_pRequest->SetAircraft(m_pAircraft);
}
