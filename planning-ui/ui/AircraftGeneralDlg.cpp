/*
 * Carries a profile's general data between the working copy, this page's members and its controls.
 * InitPage loads the members, pushes them through the form and then sets the radio buttons and
 * colour boxes to match; SaveToAircraft goes the other way. The form is bound to the members, so
 * they are what both directions share. Clicks on the radio buttons rewrite the equipment code's
 * text, and clicks on the colour boxes change the colour text, which is kept in a member and only
 * shown in the label.
 */
#include "AircraftGeneralDlg.h"

#include "Aircraft.h"
#include "ColorCode.h"
#include "EquipmentCode.h"
#include "FieldForm.h"
#include "QtText.h"
#include "WinApp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The position in this array is the navigation number that DecodeEquipmentCode and
// EquipmentCodeFor work with, and also the button's id in its group. Ids and labels must therefore
// keep the same order: number 4, for example, is control 1124, "GPS".
constexpr int kNavigationIds[kNavigationChoices] = {1128, 1173, 1221, 1222, 1124, 1125, 1393,
                                                     1126, 1127, 1395, 1394, 1396, 1397};
constexpr const char* kNavigationLabels[kNavigationChoices] = {
    "None", "DME", "RNAV", "TACAN", "GPS", "FMS", "FMS (Dual)", "RNP", "RVSM", "RVSM w/GPS", "RVSM w/FMS",
    "RVSM w/FMS(Dual)", "RVSM w/RNP"};
// The position is again the number the code functions use, and kTransponderWithAltitude indexes
// this order too, so entries cannot be moved on their own.
constexpr int kTransponderIds[kTransponderChoices] = {1129, 1130, 1131};
constexpr const char* kTransponderLabels[kTransponderChoices] = {"Transponder w/Alt. Encoding", "Transponder",
                                                                 "No Transponder"};

struct SColorBox {
    int id;
    const char* label;
    const char* code;
};
constexpr SColorBox kColors[] = {
    {1133, "Amber", "A"},  {1134, "Blue", "B"},   {1135, "Beige", "BE"},     {1136, "Black", "BK"},
    {1137, "Brown", "BR"}, {1138, "Green", "G"},  {1139, "Gold", "GD"},      {1140, "Gray", "GY"},
    {1141, "Maroon", "M"}, {1142, "Orange", "O"}, {1143, "Pink", "PK"},      {1144, "Purple", "P"},
    {1145, "Red", "R"},    {1146, "Silver", "S"}, {1147, "Tan", "T"},        {1148, "Turquoise", "TQ"},
    {1149, "Violet", "V"}, {1150, "White", "W"},  {1151, "Yellow", "Y"},
};

} // namespace

CAircraftGeneralDlg::CAircraftGeneralDlg(CAircraft* workingCopy, QWidget* parent)
    : CAircraftEditorPage(kTemplateId, workingCopy, parent), m_pForm(new CFieldForm(this))
{
    m_pForm->AddText(1003, "Manufacturer", m_strManufacturer);
    m_pForm->AddText(1119, "Model", m_strModel);
    m_pForm->AddInteger(1002, "Year", m_nYear);
    m_pForm->AddText(1175, "Description", m_strDescription);
    m_pForm->AddText(1169, "Registration", m_strRegistration, true);
    m_pForm->AddText(1171, "Home Base", m_strHomeBase, true);
    m_pForm->AddText(1172, "Aircraft Type", m_strACType, true);
    m_pForm->AddDouble(1219, "Fuel On Board", m_dFuelOnBoard);
    m_pForm->AddDouble(1224, "Startup/Taxi Fuel", m_dStartupFuel);
    m_pForm->AddText(kEquipmentCodeId, "Equipment Code", m_strEquipment);
    // The form creates this edit, so it can be looked up only after the AddText above.
    // UpdateEquipmentCode writes to it directly, past the form.
    m_pEquipmentCode = qobject_cast<QLineEdit*>(GetDlgItem(kEquipmentCodeId));

    auto* equipment = new QGroupBox(QStringLiteral("Aircraft Equipment"), this);
    auto* equipmentLayout = new QHBoxLayout(equipment);
    auto* navigationColumn = new QWidget(equipment);
    auto* transponderColumn = new QWidget(equipment);
    m_pNavigation = MakeRadioGroup(navigationColumn, kNavigationIds, kNavigationLabels, kNavigationChoices);
    m_pTransponder = MakeRadioGroup(transponderColumn, kTransponderIds, kTransponderLabels, kTransponderChoices);
    equipmentLayout->addWidget(navigationColumn);
    equipmentLayout->addWidget(transponderColumn, 0, Qt::AlignTop);

    auto* left = new QVBoxLayout;
    left->addWidget(m_pForm);
    left->addWidget(MakeColorBox());
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(equipment, 0, Qt::AlignTop);
}

QButtonGroup* CAircraftGeneralDlg::MakeRadioGroup(QWidget* box, const int* ids, const char* const* labels, int count)
{
    auto* group = new QButtonGroup(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < count; ++index) {
        auto* button = new QRadioButton(QString::fromLatin1(labels[index]), box);
        SetControlId(button, ids[index]);
        // The group id is the index and not the control id, so checkedId() can go straight to the
        // code functions. It is -1 while no button is checked.
        group->addButton(button, index);
        layout->addWidget(button);
    }
    // idClicked comes from clicks and not from setChecked, so InitPage and UpdateEquipmentCode can
    // check buttons without starting another recomputation.
    connect(group, &QButtonGroup::idClicked, this, [this] { UpdateEquipmentCode(); });
    return group;
}

QWidget* CAircraftGeneralDlg::MakeColorBox()
{
    auto* box = new QGroupBox(QStringLiteral("Color"), this);
    auto* grid = new QGridLayout(box);
    constexpr int kColumns = 4;
    int cell = 0;
    for (const SColorBox& color : kColors) {
        auto* check = new QCheckBox(QString::fromLatin1(color.label), box);
        SetControlId(check, color.id);
        // clicked is used and not toggled, because InitPage ticks the boxes from the stored text
        // and must not change that text, or the order of its codes, by doing so.
        connect(check, &QCheckBox::clicked, this,
                [this, code = color.code](bool ticked) { ToggleColorCode(code, ticked); });
        grid->addWidget(check, cell / kColumns, cell % kColumns);
        ++cell;
    }
    m_pColorCode = new QLabel(box);
    SetControlId(m_pColorCode, kColorCodeId);
    // Rounds up to the first free row: the 19 colours fill rows 0 to 4, (19 + 3) / 4 gives 5, so
    // the hint goes in row 5 and the code in row 6.
    const int row = (cell + kColumns - 1) / kColumns;
    grid->addWidget(new QLabel(QStringLiteral("Check primary color first"), box), row, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Color Code"), box), row + 1, 0);
    grid->addWidget(m_pColorCode, row + 1, 1, 1, kColumns - 1);
    return box;
}

void CAircraftGeneralDlg::InitPage()
{
    m_strManufacturer = m_pAircraft->GetManufacturer();
    m_strModel = m_pAircraft->GetModel();
    m_nYear = m_pAircraft->GetYear();
    m_strDescription = m_pAircraft->GetDescription();
    m_strRegistration = m_pAircraft->GetRegistration();
    m_strHomeBase = m_pAircraft->GetHomeBase();
    m_strACType = m_pAircraft->GetACType();
    m_dFuelOnBoard = m_pAircraft->GetFuelOnBoard();
    m_dStartupFuel = m_pAircraft->GetStartupFuel();
    m_strEquipment = m_pAircraft->GetACEquip();
    m_strColor = m_pAircraft->GetColor();
    m_pForm->ToControls();

    int navigation = -1;
    int transponder = -1;
    // A code that cannot be decoded checks no button. The buttons are looked up only on success,
    // since an id of -1 has no button behind it.
    if (DecodeEquipmentCode(m_strEquipment, navigation, transponder)) {
        m_pNavigation->button(navigation)->setChecked(true);
        m_pTransponder->button(transponder)->setChecked(true);
    }
    const std::vector<std::string> colors = SplitColorCodes(m_strColor);
    for (const SColorBox& color : kColors) {
        const bool ticked = std::find(colors.begin(), colors.end(), color.code) != colors.end();
        qobject_cast<QCheckBox*>(GetDlgItem(color.id))->setChecked(ticked);
    }
    m_pColorCode->setText(ToQString(m_strColor));
    // Comes last because it reads the radio buttons set above; it also disables the transponder
    // choices that the navigation equipment rules out.
    UpdateEquipmentCode();
}

void CAircraftGeneralDlg::UpdateEquipmentCode()
{
    const int navigation = m_pNavigation->checkedId();
    const bool forced = navigation >= 0 && IsTransponderForced(navigation);
    // The transponder is switched before checkedId() is read below, so the code is worked out from
    // the forced choice and not from the one it replaces.
    if (forced)
        m_pTransponder->button(kTransponderWithAltitude)->setChecked(true);
    for (int index = 0; index < kTransponderChoices; ++index)
        m_pTransponder->button(index)->setEnabled(!forced || index == kTransponderWithAltitude);
    const std::string code = EquipmentCodeFor(navigation, m_pTransponder->checkedId());
    // With no code for the combination the edit keeps its text, so a typed code stays.
    if (!code.empty())
        m_pEquipmentCode->setText(ToQString(code));
}

void CAircraftGeneralDlg::ToggleColorCode(const std::string& code, bool ticked)
{
    // The :: is needed: the method's own name hides the free function that does the work on the
    // text.
    m_strColor = ::ToggleColorCode(m_strColor, code, ticked);
    m_pColorCode->setText(ToQString(m_strColor));
}

int CAircraftGeneralDlg::SaveToAircraft()
{
    // An unreadable field stops here, before anything is stored. The equipment code is taken from
    // its edit like the other texts, so a typed code counts over the radio buttons.
    if (!m_pForm->FromControls())
        return 0;
    m_pAircraft->SetManufacturer(m_strManufacturer);
    m_pAircraft->SetModel(m_strModel);
    m_pAircraft->SetYear(m_nYear);
    m_pAircraft->SetDescription(m_strDescription);
    m_pAircraft->SetRegistration(m_strRegistration);
    m_pAircraft->SetHomeBase(m_strHomeBase);
    m_pAircraft->SetACType(m_strACType);
    m_pAircraft->SetFuelOnBoard(m_dFuelOnBoard);
    m_pAircraft->SetStartupFuel(m_dStartupFuel);
    m_pAircraft->SetACEquip(m_strEquipment);
    m_pAircraft->SetColor(m_strColor);
    // The values are already in the working copy at this point; the 0 returned below is what keeps
    // the editor from saving them. An empty registration becomes '\0', which fails the letter test
    // just as a leading digit does: "N123" passes, "123N" does not.
    const char first = m_strRegistration.empty() ? '\0' : m_strRegistration.front();
    if (first >= 'A' && first <= 'Z')
        return 1;
    AfxMessageBox(kBadRegistration, MB_ICONWARNING);
    return 0;
}
