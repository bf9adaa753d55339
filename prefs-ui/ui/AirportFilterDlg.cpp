/*
 * Maps a filter object onto four check boxes and a length box, with no state of its own beyond the
 * widgets. The constructor builds the controls without filling them, so LoadValues has to run
 * before ApplyValues, or the blank controls would overwrite the filter. Both filter pages can
 * share the class because the filter arrives by reference, which must outlive the page.
 */
#include "AirportFilterDlg.h"

#include "AptFilterPrefs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QCheckBox* MakeCheck(const char* text, int id, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromLatin1(text), parent);
    // The numeric object name lets Qt's findChild look the control up by its id.
    box->setObjectName(QString::number(id));
    return box;
}

} // namespace

CAirportFilterDlg::CAirportFilterDlg(CAptFilterPrefs& filter, QWidget* parent)
    : CPrefsPage(parent), m_filter(filter), m_pMinRunway(MakeCheck("", kMinRunwayId, this)), m_pLength(new QSpinBox(this)),
      m_pControlled(MakeCheck("&Controlled Only", kControlledId, this)),
      m_pServices(MakeCheck("&Services Only", kServicesId, this)), m_pPublic(MakeCheck("&Public Only", kPublicId, this))
{
    m_pLength->setObjectName(QString::number(kLengthId));
    // The spin box clamps to this range, so a stored length of 40000 would appear, and be applied,
    // as 32000.
    m_pLength->setRange(0, 32000);
    m_pLength->setAccelerated(true);
    auto* runway = new QGroupBox(QStringLiteral("Minimum Runway Length"), this);
    auto* runwayRow = new QHBoxLayout(runway);
    runwayRow->addWidget(m_pMinRunway);
    runwayRow->addWidget(m_pLength, 1);
    auto* types = new QGroupBox(QStringLiteral("Airport Types"), this);
    auto* typeRows = new QVBoxLayout(types);
    for (QCheckBox* box : {m_pControlled, m_pServices, m_pPublic})
        typeRows->addWidget(box);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(runway);
    layout->addWidget(types);
    layout->addStretch();
    // The signal fires only when the check state changes, which is why LoadValues also sets the
    // enabled state itself: on a fresh page with flag 0 nothing toggles and the length box would
    // stay enabled.
    connect(m_pMinRunway, &QCheckBox::toggled, m_pLength, &QWidget::setEnabled);
}

void CAirportFilterDlg::LoadValues()
{
    m_pMinRunway->setChecked(m_filter.GetMinRunwayFlag() != 0);
    m_pLength->setValue(m_filter.GetMinRunwayLength());
    m_pLength->setEnabled(m_pMinRunway->isChecked());
    m_pControlled->setChecked(m_filter.GetShowControlled() != 0);
    m_pServices->setChecked(m_filter.GetShowServices() != 0);
    // The stored setting is the opposite of the caption: showing private airports (1) means the
    // public-only box is clear. ApplyValues inverts it back.
    m_pPublic->setChecked(m_filter.GetShowPrivate() != 1);
}

bool CAirportFilterDlg::ApplyValues()
{
    m_filter.SetMinRunwayFlag(m_pMinRunway->isChecked() ? 1 : 0);
    m_filter.SetMinRunwayLength(m_pLength->value());
    m_filter.SetShowControlled(m_pControlled->isChecked() ? 1 : 0);
    m_filter.SetShowServices(m_pServices->isChecked() ? 1 : 0);
    m_filter.SetShowPrivate(m_pPublic->isChecked() ? 0 : 1);
    return true;
}

// Changes the filter object at once, without waiting for ApplyValues, then refreshes the controls
// from it.
void CAirportFilterDlg::ResetToDefaults()
{
    m_filter.SetDefaults();
    LoadValues();
}
