/*
 * Shows the trip kit's choices as check boxes driven by one table, which builds the boxes, fills
 * them and reads them back. Choices are loaded from the profile when the dialog opens, copied to
 * the boxes, and read from them again whenever the controls are updated or OK is pressed. OK also
 * takes the strip scale and saves the result. The airport list takes another path: Select edits
 * the caller's list at once, without waiting for OK.
 */
#include "TripKitCCDlg.h"

#include "EntireRouteList.h"
#include "PDFMap.h"
#include "Plates.h"
#include "RegistryProfile.h"
#include "TripKitApproachDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>

namespace {

// One check box and the choice it stands for. A chartSeries of zero or more also ties the box to
// an installed chart series.
struct SCheckRow {
    int id;
    const char* label;
    int STripKitChoices::*choice;
    int chartSeries;   // -1: not a chart series
};

// The order here is the order on screen. Boxes are found again by id, so each id must be unique in
// the dialog.
constexpr SCheckRow kChecks[] = {
    {CTripKitCCDlg::kFAAFormId, "FAA Flight Plan Form", &STripKitChoices::faaForm, -1},
    {CTripKitCCDlg::kFlightLogId, "Flight Log", &STripKitChoices::flightLog, -1},
    {CTripKitCCDlg::kOverviewId, "Overview Map", &STripKitChoices::overview, -1},
    {CTripKitCCDlg::kStripMapsId, "Strip Maps", &STripKitChoices::stripMaps, -1},
    {CTripKitCCDlg::kSectionalId, "Sectionals", &STripKitChoices::sectional, CPDFMap::kSectional},
    {CTripKitCCDlg::kWACId, "WACs", &STripKitChoices::wac, CPDFMap::kWAC},
    {CTripKitCCDlg::kTACId, "TACs", &STripKitChoices::tac, CPDFMap::kTAC},
    {CTripKitCCDlg::kLowEnrouteId, "Low Enroute", &STripKitChoices::lowEnroute, CPDFMap::kLowEnroute},
    {CTripKitCCDlg::kHighEnrouteId, "High Enroute", &STripKitChoices::highEnroute, CPDFMap::kHighEnroute},
    {CTripKitCCDlg::kApproachId, "Approach Plates", &STripKitChoices::approach, -1},
    {CTripKitCCDlg::kTakeOffId, "Take-Off Minimums", &STripKitChoices::appTakeOff, -1},
    {CTripKitCCDlg::kAlternateId, "Alternate Minimums", &STripKitChoices::appAlternate, -1},
    {CTripKitCCDlg::kRadarId, "Radar Minimums", &STripKitChoices::appRadar, -1},
};

// The position in this array is what the choices keep as the strip scale, so reordering the names
// would change what a kept position means.
constexpr const char* kStripScaleNames[] = {"500 Mile Scale", "250 Mile Scale", "100 Mile Scale", "50 Mile Scale"};

} // namespace

CTripKitCCDlg::CTripKitCCDlg(CRegistryProfile* profile, STripKitSources sources, QWidget* parent)
    : CDialog(kTemplateId, "Tripkit", parent), m_pProfile(profile), m_sources(sources),
      m_pStripScale(new QComboBox(this)), m_pSelect(new QPushButton(QStringLiteral("Select"), this))
{
    auto* layout = new QGridLayout(this);
    int row = 0;
    for (const SCheckRow& entry : kChecks) {
        auto* check = new QCheckBox(QString::fromLatin1(entry.label), this);
        SetControlId(check, entry.id);
        // The row has already moved on when a companion control is placed, hence row - 1 below.
        // Strip Maps is the fourth entry, in row 3; row is then 4, and the scale box lands in row
        // 3 beside it.
        layout->addWidget(check, row++, 0);
        if (entry.id == kStripMapsId) {
            for (const char* name : kStripScaleNames)
                m_pStripScale->addItem(QString::fromLatin1(name));
            SetControlId(m_pStripScale, kStripScaleId);
            layout->addWidget(m_pStripScale, row - 1, 1);
        }
        if (entry.id == kApproachId) {
            SetControlId(m_pSelect, kSelectId);
            layout->addWidget(m_pSelect, row - 1, 1);
            // Only this box decides whether other controls are enabled. The clicked signal is not
            // sent by setChecked, so filling the boxes on opening doesn't set off an update
            // halfway through.
            QObject::connect(check, &QCheckBox::clicked, this, [this] { UpdateControls(); });
        }
    }
    QObject::connect(m_pSelect, &QPushButton::clicked, this, [this] { OnSelectAirports(); });
    layout->addWidget(MakeOkCancelRow(), row, 0, 1, 2);
}

QCheckBox* CTripKitCCDlg::GetCheck(int id) const
{
    // The cast gives null for a control that is not a check box, such as the Select button. The
    // callers here pass ids from the table and don't test for null.
    return qobject_cast<QCheckBox*>(GetDlgItem(id));
}

bool CTripKitCCDlg::HasPlateBooks() const
{
    return m_sources.plates && m_sources.plates->GetBookCount() > 0;
}

void CTripKitCCDlg::OnInitDialog()
{
    if (m_pProfile)
        m_choices.Load(*m_pProfile);
    for (const SCheckRow& entry : kChecks) {
        // A kept tick for a series that is not installed is cleared, so OK saves it unticked.
        if (entry.chartSeries >= 0 && !CTripKit::HasChartSeries(m_sources.rasters, entry.chartSeries))
            m_choices.*entry.choice = 0;
        GetCheck(entry.id)->setChecked(m_choices.*entry.choice != 0);
    }
    const int position = m_choices.stripScalePosition;
    // A position outside the scale list leaves the box with nothing selected.
    m_pStripScale->setCurrentIndex(position >= 0 && position < STripKitChoices::kStripScaleCount ? position : -1);
    // Must follow the loop above: it reads the boxes back into the choices, and unfilled boxes
    // would wipe what was just loaded.
    UpdateControls();
}

void CTripKitCCDlg::ReadChecks()
{
    // Disabled boxes are read too, so the minimums ticks survive while Approach Plates is off.
    for (const SCheckRow& entry : kChecks)
        m_choices.*entry.choice = GetCheck(entry.id)->isChecked() ? 1 : 0;
}

void CTripKitCCDlg::UpdateControls()
{
    // Comes first, because the state of Select and the minimums boxes depends on the current
    // approach tick.
    ReadChecks();
    const bool plates = HasPlateBooks();
    const bool approaches = plates && m_choices.approach != 0;
    const bool hasLeg = m_pTrip && m_pTrip->GetSize() > 0;
    GetCheck(kApproachId)->setEnabled(plates);
    m_pSelect->setEnabled(approaches);
    for (const SCheckRow& entry : kChecks) {
        if (entry.id == kTakeOffId || entry.id == kAlternateId || entry.id == kRadarId)
            GetCheck(entry.id)->setEnabled(approaches);
        // Chart boxes need both a trip with at least one leg and the installed series. Disabling a
        // box leaves its tick alone.
        if (entry.chartSeries >= 0)
            GetCheck(entry.id)->setEnabled(hasLeg && CTripKit::HasChartSeries(m_sources.rasters, entry.chartSeries));
    }
}

void CTripKitCCDlg::OnSelectAirports()
{
    CTripKitApproachDlg dialog(this);
    dialog.SetAirportList(m_pAirports);
    // The result is not needed, since the dialog has already changed the list in place.
    dialog.DoModal();
}

void CTripKitCCDlg::OnOK()
{
    ReadChecks();
    // The scale is read only here, as ReadChecks covers just the boxes.
    m_choices.stripScalePosition = m_pStripScale->currentIndex();
    if (m_pProfile)
        m_choices.Save(*m_pProfile);
    EndDialog(IDOK);
}
