/*
 * Shows each leg of the trip as two grid rows below a two-row header and moves texts between cells
 * and legs through CFlightProperties. kFieldRow and kFieldColumn say which cell holds a field;
 * filling, reading and refocusing all use them. OnInitDialog fills both boxes and the grid, and
 * OnOK checks all legs before it stores the pilot, sets the aircraft and applies the texts. Box
 * positions serve directly as list indexes, so a box must be refilled when its list changes order.
 * The two edit buttons take effect at once, independent of OK.
 */
#include "FlightPropertiesDlg.h"

#include "Aircraft.h"
#include "AircraftList.h"
#include "AircraftMainDlg.h"
#include "EntireRouteList.h"
#include "FileException.h"
#include "FlightProperties.h"
#include "IApplication.h"
#include "NotifyCodes.h"
#include "Pilot.h"
#include "PilotEdits.h"
#include "PilotInfoDlg.h"
#include "PilotList.h"
#include "QtText.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "TypedTextCheck.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <optional>
#include <vector>

namespace {

// One width in pixels per column; the seven entries go with the column count set in FillGrid and
// with kFirstHeaders.
constexpr int kLegColumnWidths[] = {120, 80, 120, 80, 80, 80, 80};
const char* const kFirstHeaders[] = {"Route Leg", "Flight Type\nVFR/DVFR/IFR", "Depart Time\nHHMM or +MMMM",
                                     "Alternates", "Altitude (FL)", "Fuel Onboard", "Souls"};
// Where each field of a leg sits: row 0 or 1 of the leg, and column.
constexpr int kFieldRow[CFlightProperties::kFieldCount] = {0, 0, 0, 0, 0, 0, 1, 1, 1};
// The second-row fields start at columns 1, 3 and 5 because each spans two columns. Remarks, index
// 6, thus sits in the leg's second row over columns 1 and 2.
constexpr int kFieldColumn[CFlightProperties::kFieldCount] = {1, 2, 3, 4, 5, 6, 1, 3, 5};
// Each field's name in what the pilot is told about it.
const char* const kFieldNames[CFlightProperties::kFieldCount] = {
    "Flight Type", "Depart Time", "Alternates", "Altitude", "Fuel Onboard", "Souls", "Remarks",
    "Destination Contact", "Destination Telephone"};

QTableWidgetItem* HeaderCell(const char* text)
{
    auto* cell = new QTableWidgetItem(QString::fromLatin1(text));
    // Leaving out the editable flag keeps the user from typing over headings and leg titles, which
    // are made here too.
    cell->setFlags(Qt::ItemIsEnabled);
    cell->setTextAlignment(Qt::AlignCenter);
    // The columns keep their widths: a heading shortened there is whole in its tip.
    cell->setToolTip(cell->text());
    return cell;
}

CRouteList* LegAt(const CEntireRouteList& trip, int index)
{
    // The cast is unchecked, so every element of the trip must be a CRouteList.
    return static_cast<CRouteList*>(trip.GetAt(index));
}

} // namespace

CFlightPropertiesDlg::CFlightPropertiesDlg(CEntireRouteList& trip, CPilotList* pilots, CAircraftList* aircraft,
                                           CRegistryProfile& profile, QWidget* parent)
    : CDialog(kTemplateId, "Flight Properties", parent), m_trip(trip), m_pPilots(pilots), m_pAircraftList(aircraft),
      m_profile(profile), m_pPilotBox(new QComboBox(this)), m_pAircraftBox(new QComboBox(this)),
      m_pGrid(new QTableWidget(this))
{
    SetControlId(m_pPilotBox, kPilotId);
    SetControlId(m_pAircraftBox, kAircraftId);
    SetControlId(m_pGrid, kGridId);
    auto* editPilot = new QPushButton(QStringLiteral("Edit Pilot"), this);
    SetControlId(editPilot, kEditPilotId);
    // Without this, a focused push button in a dialog becomes the default one, and Enter would
    // open the editor instead of pressing OK.
    editPilot->setAutoDefault(false);
    auto* editAircraft = new QPushButton(QStringLiteral("Edit Aircraft"), this);
    SetControlId(editAircraft, kEditAircraftId);
    editAircraft->setAutoDefault(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Pilot"), this), 0, 0);
    layout->addWidget(m_pPilotBox, 0, 1);
    layout->addWidget(editPilot, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("Aircraft"), this), 1, 0);
    layout->addWidget(m_pAircraftBox, 1, 1);
    layout->addWidget(editAircraft, 1, 2);
    layout->addWidget(m_pGrid, 2, 0, 1, 4);
    layout->addWidget(MakeOkCancelRow(), 3, 0, 1, 4);
    layout->setColumnStretch(3, 1);
    m_pGrid->horizontalHeader()->hide();
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setWordWrap(true);
    setMinimumSize(kMinWidth, kMinHeight);
    resize(760, 360);
    connect(editPilot, &QPushButton::clicked, this, [this] { OnEditPilot(); });
    connect(editAircraft, &QPushButton::clicked, this, [this] { OnEditAircraft(); });
    // activated fires when the user picks an entry, not when FillAircraft sets the index, so
    // refilling the box does not overwrite altitudes and fuel typed in the grid.
    connect(m_pAircraftBox, &QComboBox::activated, this, [this] { OnAircraftChange(); });
}

// Call this before the dialog opens, because FillPilots finds the entry to select by comparing
// this pointer with those in the list. The callback runs from OnOK when a pilot is selected, and
// may be empty.
void CFlightPropertiesDlg::SetCurrentPilot(CPilot* pilot, std::function<void(CPilot*)> choose)
{
    m_pCurrentPilot = pilot;
    m_choosePilot = std::move(choose);
}

void CFlightPropertiesDlg::OnInitDialog()
{
    FillPilots();
    FillAircraft();
    FillGrid();
}

void CFlightPropertiesDlg::FillPilots()
{
    m_pPilotBox->clear();
    for (int i = 0; m_pPilots && i < m_pPilots->GetSize(); ++i) {
        CPilot* pilot = m_pPilots->GetPilot(i);
        m_pPilotBox->addItem(ToQString(CFlightProperties::PilotLine(*pilot)));
        if (pilot == m_pCurrentPilot)
            m_pPilotBox->setCurrentIndex(i);
    }
    // An empty combo box selects the first entry added to it by itself. With no current pilot that
    // selection is removed, so OK does not make the first pilot current unasked.
    if (!m_pCurrentPilot)
        m_pPilotBox->setCurrentIndex(-1);
}

void CFlightPropertiesDlg::FillAircraft()
{
    m_pAircraftBox->clear();
    m_pAircraftBox->setCurrentIndex(-1);
    for (int i = 0; m_pAircraftList && i < m_pAircraftList->GetSize(); ++i) {
        const CAircraft* profile = m_pAircraftList->GetAircraft(i);
        m_pAircraftBox->addItem(ToQString(profile->GetDisplayText()));
        if (profile == m_trip.GetAircraft())
            m_pAircraftBox->setCurrentIndex(i);
    }
}

void CFlightPropertiesDlg::FillGrid()
{
    const int legs = m_trip.GetSize();
    m_pGrid->clear();
    m_pGrid->setColumnCount(7);
    // A trip of three legs gives 2 + 2 * 3 = 8 rows, and its last leg, index 2, starts at row 6.
    m_pGrid->setRowCount(kHeaderRows + 2 * legs);
    for (int column = 0; column < 7; ++column) {
        m_pGrid->setColumnWidth(column, kLegColumnWidths[column]);
        m_pGrid->setItem(0, column, HeaderCell(kFirstHeaders[column]));
    }
    m_pGrid->setRowHeight(0, 30);
    // The first heading covers both header rows, just as each leg's title covers both rows of its
    // leg.
    m_pGrid->setSpan(0, 0, 2, 1);
    for (const auto& [column, text] : {std::pair{1, "Remarks"}, {3, "Destination Contact"}, {5, "Destination Telephone"}}) {
        m_pGrid->setItem(1, column, HeaderCell(text));
        m_pGrid->setSpan(1, column, 1, 2);
    }
    for (int leg = 0; leg < legs; ++leg) {
        const int first = kHeaderRows + 2 * leg;
        auto* title = HeaderCell(LegAt(m_trip, leg)->GetTitle().c_str());
        m_pGrid->setItem(first, 0, title);
        m_pGrid->setSpan(first, 0, 2, 1);
        const CFlightProperties::Texts texts = CFlightProperties::Read(*LegAt(m_trip, leg));
        for (int field = 0; field < CFlightProperties::kFieldCount; ++field) {
            auto* cell = new QTableWidgetItem(ToQString(texts[field]));
            const bool secondRow = kFieldRow[field] == 1;
            cell->setTextAlignment(secondRow ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            m_pGrid->setItem(first + kFieldRow[field], kFieldColumn[field], cell);
            // The column to the right gets no item of its own, so code must address the left cell
            // of the pair; item() on the right one returns null.
            if (secondRow)
                m_pGrid->setSpan(first + 1, kFieldColumn[field], 1, 2);
        }
    }
}

// Null when there is no aircraft list or nothing is selected. This relies on FillAircraft adding
// one entry per aircraft in list order.
CAircraft* CFlightPropertiesDlg::SelectedAircraft() const
{
    const int index = m_pAircraftBox->currentIndex();
    return m_pAircraftList && index >= 0 ? m_pAircraftList->GetAircraft(index) : nullptr;
}

void CFlightPropertiesDlg::OnAircraftChange()
{
    const CAircraft* profile = SelectedAircraft();
    if (!profile)
        return;
    // Every leg's altitude and fuel cells are overwritten, including figures typed before. Only
    // the grid changes here; the legs get these texts when OnOK applies them.
    for (int leg = 0; leg < m_trip.GetSize(); ++leg) {
        const int row = kHeaderRows + 2 * leg;
        m_pGrid->item(row, kFieldColumn[CFlightProperties::kAltitude])
            ->setText(ToQString(CFlightProperties::AltitudeText(profile->GetAltitude())));
        m_pGrid->item(row, kFieldColumn[CFlightProperties::kFuel])
            ->setText(QString::asprintf("%.1f", profile->GetFuelOnBoard()));
    }
}

void CFlightPropertiesDlg::OnEditPilot()
{
    const int index = m_pPilotBox->currentIndex();
    // Nothing selected gives index -1, which must not reach GetPilot.
    if (!m_pPilots || index < 0 || index >= m_pPilots->GetSize())
        return;
    CPilotInfoDlg editor(this);
    editor.SetPilot(m_pPilots->GetPilot(index));
    if (editor.DoModal() != IDOK)
        return;
    // The details are the pilot's at once, whether this dialog then ends
    // with OK or Cancel; a new name may belong elsewhere in the list.
    try {
        CPilotEdits(*m_pPilots).Resort(index);
    } catch (const CFileException& error) {
        AfxMessageBox("The pilots file could not be written:\n" + std::string(error.what()), MB_ICONERROR);
    }
    // The box is refilled even when the file could not be written, since the pilot in memory may
    // already have another name or place.
    FillPilots();
}

void CFlightPropertiesDlg::OnEditAircraft()
{
    CAircraft* profile = SelectedAircraft();
    if (!profile)
        return;
    CAircraftMainDlg editor(this);
    editor.SetAircraft(profile);
    if (editor.DoModal() != IDOK)
        return;
    // The editor has saved the profile. When the trip flies with it, its log
    // follows the new speeds and flows now, whether this dialog then ends
    // with OK or Cancel.
    if (profile == m_trip.GetAircraft()) {
        m_trip.SetWinds(m_trip.GetWinds());
        if (IApplication* app = AfxGetApp())
            app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    }
    // The display text may have changed in the editor. The grid is left alone, so figures typed so
    // far survive.
    FillAircraft();
}

// The steps depend on their order: check the cells, ask about the texts, note the altitudes to
// keep, set the aircraft, apply the cells, then put the kept altitudes back. A return from either
// check leaves the dialog open.
void CFlightPropertiesDlg::OnOK()
{
    // Every leg is read before anything changes, so a refused cell leaves
    // the trip, the pilot and the aircraft as they were.
    std::vector<STypedText> typed;
    for (int leg = 0; leg < m_trip.GetSize(); ++leg) {
        const char* refusal = nullptr;
        const CFlightProperties::EField field = CFlightProperties::Check(LegTexts(leg), refusal);
        // kFieldCount is no field's index; as a result it means that nothing in this leg was
        // refused. Its texts are then queued, each with a name such as "Remarks (leg title)" and a
        // way back to its cell.
        if (field == CFlightProperties::kFieldCount) {
            for (int text = 0; text < CFlightProperties::kFieldCount; ++text)
                typed.push_back({std::string(kFieldNames[text]) + " (" + LegAt(m_trip, leg)->GetTitle() + ")",
                                 Cell(leg, text)->text(), [this, leg, text] { EditCell(leg, text); }});
            continue;
        }
        AfxMessageBox(refusal, MB_ICONWARNING);
        EditCell(leg, field);
        return;
    }
    if (!TypedTextsMayBeSaved(typed))
        return;
    const int pilotIndex = m_pPilotBox->currentIndex();
    // With no pilot selected, neither the stored start-up pilot nor the current one changes.
    CPilot* pilot = m_pPilots && pilotIndex >= 0 ? m_pPilots->GetPilot(pilotIndex) : nullptr;
    if (pilot) {
        m_profile.WriteProfileInt("StartUp", "Pilot", pilot->GetId());
        if (m_choosePilot)
            m_choosePilot(pilot);
    }
    // A leg whose altitude cell still reads as the leg's altitude keeps it,
    // and its points keep the crossing altitudes typed for them: setting
    // the aircraft and the altitude again would give every point the
    // cruise altitude, or cut 750 ft to the 700 its cell shows.
    struct SKept {
        int altitudeFt;
        std::vector<double> plannedFt;
    };
    // One entry per leg. An empty entry means the altitude cell was changed and its new value is
    // to stand.
    std::vector<std::optional<SKept>> kept(static_cast<size_t>(m_trip.GetSize()));
    for (int leg = 0; leg < m_trip.GetSize(); ++leg) {
        const CRouteList* routeLeg = LegAt(m_trip, leg);
        // Texts are compared, not numbers. A leg at 750 ft is turned into the same shortened text
        // its cell was filled with, so an untouched cell matches and the exact 750 is kept.
        if (LegTexts(leg)[CFlightProperties::kAltitude] != CFlightProperties::AltitudeText(routeLeg->GetAltitude()))
            continue;
        SKept& legKept = kept[static_cast<size_t>(leg)].emplace(SKept{routeLeg->GetAltitude(), {}});
        for (int point = 0; point < routeLeg->GetSize(); ++point)
            legKept.plannedFt.push_back(routeLeg->GetPointAt(point)->GetPlannedAltitude());
    }
    // This comes after the altitudes were noted, since it may overwrite them, and before Apply, so
    // that the cells win over what the aircraft brings.
    if (CAircraft* profile = SelectedAircraft())
        m_trip.SetAircraft(profile);
    for (int leg = 0; leg < m_trip.GetSize(); ++leg) {
        CRouteList* routeLeg = LegAt(m_trip, leg);
        CFlightProperties::Apply(LegTexts(leg), *routeLeg, m_profile);
        if (const std::optional<SKept>& legKept = kept[static_cast<size_t>(leg)]) {
            // The leg's altitude goes first because setting it also resets its points; their own
            // altitudes follow. They are paired by index, so nothing since they were noted may add
            // points to the leg.
            routeLeg->SetAltitude(legKept->altitudeFt, true);
            for (int point = 0; point < routeLeg->GetSize(); ++point)
                routeLeg->GetPointAt(point)->SetPlannedAltitude(legKept->plannedFt[static_cast<size_t>(point)]);
        }
    }
    // Sent once, after the last leg is final, so that listeners do not see a half-changed trip.
    if (IApplication* app = AfxGetApp())
        app->Notify(NOTIFY_ROUTE_CHANGED, nullptr);
    EndDialog(IDOK);
}

// Remarks of leg 1 is field 6, found at row 2 + 2 * 1 + 1 = 5 and column 1.
QTableWidgetItem* CFlightPropertiesDlg::Cell(int leg, int field) const
{
    return m_pGrid->item(kHeaderRows + 2 * leg + kFieldRow[field], kFieldColumn[field]);
}

// Serves both a refused field and the way back from the check of typed texts; the dialog stays
// open in either case.
void CFlightPropertiesDlg::EditCell(int leg, int field)
{
    QTableWidgetItem* cell = Cell(leg, field);
    m_pGrid->setFocus();
    m_pGrid->setCurrentItem(cell);
    m_pGrid->editItem(cell);
}

// Reads the cells as they stand now, so OnOK can call it repeatedly and get the same texts while
// the grid is unchanged.
CFlightProperties::Texts CFlightPropertiesDlg::LegTexts(int leg) const
{
    CFlightProperties::Texts texts;
    for (int field = 0; field < CFlightProperties::kFieldCount; ++field)
        texts[field] = FromQString(Cell(leg, field)->text());
    return texts;
}
