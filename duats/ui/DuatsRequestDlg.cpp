/*
 * Builds a dialog from a table of control descriptions and moves values between its widgets and a
 * request's named fields. The constructor creates the widgets and gives them ids; every later step
 * finds them again by id, so table and widgets must agree. OnInitDialog fills them through
 * ShowControl, and OnOK reads them back through ControlText, first to test and then to store.
 * Products and time zone apply only when the request is a CDuatsBriefing; they are edited in the
 * list box and in a working copy, and written back after the last refusal.
 */
#include "DuatsRequestDlg.h"

#include "AircraftRegistrations.h"
#include "DuatsBriefing.h"
#include "DuatsPlanChecks.h"
#include "FieldError.h"
#include "FormScrollArea.h"
#include "QtText.h"
#include "ScreenRoom.h"
#include "SelectAllButtons.h"
#include "SelectedWeatherBox.h"
#include "SelectedWeatherItem.h"
#include "SelectedWeatherList.h"
#include "TimeZoneDlg.h"
#include "TypedTextCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr char kWindsCode[] = "FD";
// Both the index of the first BriefingType button and the number stored for it.
constexpr int kFaaWeather = 0;

// A group's label packs its button texts: "A|B|C" gives three buttons with indexes 0 to 2, and the
// index is what the request stores.
QStringList RadioLabels(const SDuatsControl& control)
{
    return QString::fromLatin1(control.label).split(QLatin1Char('|'));
}

QStringList ChoiceEntries(const SDuatsControl& control)
{
    // A choice's first part is its caption, so "Kind|X|Y" shows "Kind" beside a list where X is
    // entry 0 and Y is entry 1.
    return RadioLabels(control).mid(1);
}

QString Label(const SDuatsControl& control)
{
    return control.kind == SDuatsControl::kChoice ? RadioLabels(control).front() : QString::fromLatin1(control.label);
}

} // namespace

// The table is kept by reference and read until OK, so it must outlive the dialog.
CDuatsRequestDlg::CDuatsRequestDlg(const SDuatsDialogTable& table, const CAircraftList* aircraftList, QWidget* parent)
    : CDialog(table.templateId, table.title, parent), m_table(table), m_pAircraftList(aircraftList)
{
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QWidget;
    auto* form = new QFormLayout(rows);
    form->setContentsMargins(0, 0, 0, 0);
    for (const SDuatsControl& control : table.controls) {
        QWidget* widget = AddControl(control);
        // A hidden control still exists, so its value is loaded, checked and stored like the
        // others.
        widget->setVisible(!control.hidden);
        // These three kinds carry their own text and take the whole row.
        const bool besideLabel = control.kind != SDuatsControl::kRadio && control.kind != SDuatsControl::kCheck &&
                                 control.kind != SDuatsControl::kNote;
        if (besideLabel)
            form->addRow(Label(control), widget);
        else
            form->addRow(widget);
    }
    // Only the rows scroll. The time zone button, product list and OK row are added below, outside
    // the scroll area, and the stretch of 1 gives the rows the spare height.
    layout->addWidget(new CFormScrollArea(rows, this), 1);
    // Must follow the loop above: the check boxes have to exist before they can be found by id.
    for (const SDuatsSwitch& entry : table.switches)
        connect(static_cast<QCheckBox*>(GetDlgItem(entry.checkId)), &QCheckBox::toggled, this,
                [this] { UpdateSwitchedControls(); });
    if (table.timeZone)
        AddTimeZoneButton();
    if (table.products)
        AddProductList();
    layout->addWidget(MakeOkCancelRow());
    FitToScreen();
}

void CDuatsRequestDlg::FitToScreen()
{
    // The minimum is applied last and so wins over the screen. A wish of 500 x 900 with room for
    // 800 x 700 opens at 500 x 700, unless the minimum is higher.
    resize(sizeHint().boundedTo(ScreenRoomFor(*this)).expandedTo(minimumSizeHint()));
}

QWidget* CDuatsRequestDlg::AddControl(const SDuatsControl& control)
{
    QWidget* widget = nullptr;
    switch (control.kind) {
    case SDuatsControl::kRadio:
        return AddRadioGroup(control);
    case SDuatsControl::kCheck:
        widget = new QCheckBox(QString::fromLatin1(control.label), this);
        break;
    case SDuatsControl::kNote: {
        auto* note = new QLabel(QString::fromLatin1(control.label), this);
        note->setWordWrap(true);
        // Returns before SetControlId, so a note cannot be looked up by its id.
        return note;
    }
    case SDuatsControl::kMultiLine:
        widget = new QPlainTextEdit(this);
        widget->setMaximumHeight(60);
        break;
    case SDuatsControl::kChoice: {
        auto* list = new QComboBox(this);
        list->addItems(ChoiceEntries(control));
        widget = list;
        break;
    }
    case SDuatsControl::kAircraft: {
        auto* combo = new QComboBox(this);
        combo->setEditable(true);
        // Enter in the box must not add the typed registration to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        widget = combo;
        break;
    }
    default:
        widget = new QLineEdit(this);
        break;
    }
    SetControlId(widget, control.id);
    return widget;
}

QWidget* CDuatsRequestDlg::AddRadioGroup(const SDuatsControl& control)
{
    auto* group = new QGroupBox(this);
    auto* layout = new QHBoxLayout(group);
    const QStringList labels = RadioLabels(control);
    for (int index = 0; index < labels.size(); ++index) {
        auto* button = new QRadioButton(labels[index], group);
        // Each button gets its own id, computed from index and count; ShowControl and ControlText
        // must pass the same count to find it again.
        SetControlId(button, RadioButtonId(control, index, labels.size()));
        layout->addWidget(button);
        // The briefing type: FAA weather has no time zone to choose.
        if (m_table.timeZone && std::string(control.element) == "BriefingType")
            connect(button, &QRadioButton::clicked, this, [this, index] {
                // Runs on the pilot's clicks only, as setChecked emits no clicked signal;
                // OnInitDialog therefore sets the first state itself.
                GetDlgItem(kTimeZoneButtonId)->setEnabled(index != kFaaWeather);
            });
    }
    return group;
}

void CDuatsRequestDlg::AddTimeZoneButton()
{
    auto* button = new QPushButton(QStringLiteral("Plain Language Time Zone"), this);
    SetControlId(button, kTimeZoneButtonId);
    connect(button, &QPushButton::clicked, this, [this] { ChooseTimeZone(); });
    layout()->addWidget(button);
}

void CDuatsRequestDlg::AddProductList()
{
    auto* group = new QGroupBox(QStringLiteral(" Selected Weather "), this);
    auto* layout = new QVBoxLayout(group);
    m_pProducts = new CSelectedWeatherBox(CSelectedWeatherBox::kProductColumns, group);
    SetControlId(m_pProducts, kProductListId);
    connect(m_pProducts, &QListWidget::itemClicked, this, [this] { UpdateWindsControls(); });
    layout->addWidget(m_pProducts);
    layout->addLayout(MakeSelectAllButtons(m_pProducts, group));
    this->layout()->addWidget(group);
}

void CDuatsRequestDlg::OnInitDialog()
{
    // Without a request the controls stay unfilled, and OnOK then ends the dialog as cancelled.
    if (!m_pRequest)
        return;
    for (const SDuatsControl& control : m_table.controls)
        ShowControl(control);
    auto* briefing = dynamic_cast<CDuatsBriefing*>(m_pRequest);
    // A copy, so that cancelling the dialog leaves the briefing's zone alone.
    if (briefing)
        m_timeZone = briefing->GetTimeZone();
    // Greater than, not unequal: a stored -1, no type chosen, leaves the button disabled too.
    if (QWidget* button = GetDlgItem(kTimeZoneButtonId))
        button->setEnabled(m_pRequest->Fields().Number("BriefingType") > kFaaWeather);
    if (m_pProducts && briefing && briefing->GetProducts()) {
        const CSelectedWeatherList& products = *briefing->GetProducts();
        m_pProducts->clear();
        // Rows follow the product list's order one for one; OnOK relies on this to write the
        // selection back by row number.
        for (int row = 0; row < products.GetSize(); ++row) {
            const CSelectedWeatherItem* product = products.GetItem(row);
            m_pProducts->AddRow(product->GetDescription(), product->GetCode(), product->IsSelected());
            if (product->GetCode() == kWindsCode)
                m_nWindsRow = row;
        }
    }
    // Both updates read what was just filled in, the selected winds row and the ticked boxes, so
    // they come last.
    UpdateWindsControls();
    UpdateSwitchedControls();
}

void CDuatsRequestDlg::ShowControl(const SDuatsControl& control)
{
    if (control.kind == SDuatsControl::kNote)
        return;
    const CDuatsFields& fields = m_pRequest->Fields();
    QWidget* widget = GetDlgItem(control.id);
    switch (control.kind) {
    case SDuatsControl::kCheck:
        static_cast<QCheckBox*>(widget)->setChecked(fields.Number(control.element) != 0);
        break;
    case SDuatsControl::kRadio: {
        const int chosen = fields.Number(control.element);
        const int count = RadioLabels(control).size();
        for (int index = 0; index < count; ++index) {
            auto* button = static_cast<QRadioButton*>(GetDlgItem(RadioButtonId(control, index, count)));
            // An exclusive group will not let its checked button be unchecked. Lifting the rule
            // for the change lets a stored -1 show no button chosen.
            button->setAutoExclusive(false);
            button->setChecked(index == chosen);
            button->setAutoExclusive(true);
        }
        break;
    }
    case SDuatsControl::kInteger:
        static_cast<QLineEdit*>(widget)->setText(QString::number(fields.Number(control.element)));
        break;
    case SDuatsControl::kChoice: {
        auto* list = static_cast<QComboBox*>(widget);
        const int chosen = fields.Number(control.element);
        // A number outside the list, such as 5 with three entries, shows no choice instead of a
        // wrong one.
        list->setCurrentIndex(chosen >= 0 && chosen < list->count() ? chosen : -1);
        break;
    }
    case SDuatsControl::kMultiLine:
        static_cast<QPlainTextEdit*>(widget)->setPlainText(ToQString(fields.Text(control.element)));
        break;
    case SDuatsControl::kAircraft: {
        auto* combo = static_cast<QComboBox*>(widget);
        combo->clear();
        for (const std::string& registration : AircraftRegistrations(m_pAircraftList))
            combo->addItem(ToQString(registration));
        // After the items, because the first item added to an empty combo box becomes its text. A
        // registration missing from the list is shown all the same.
        combo->setEditText(ToQString(fields.Text(control.element)));
        break;
    }
    default:
        static_cast<QLineEdit*>(widget)->setText(ToQString(fields.Text(control.element)));
        break;
    }
}

// Checks and storing both read through here, so a value is tested in the form StoreControl
// receives. Ticks, buttons and choices come back as decimal numbers.
std::string CDuatsRequestDlg::ControlText(const SDuatsControl& control) const
{
    QWidget* widget = GetDlgItem(control.id);
    switch (control.kind) {
    case SDuatsControl::kCheck:
        return static_cast<QCheckBox*>(widget)->isChecked() ? "1" : "0";
    case SDuatsControl::kRadio: {
        const int count = RadioLabels(control).size();
        for (int index = 0; index < count; ++index) {
            if (static_cast<QRadioButton*>(GetDlgItem(RadioButtonId(control, index, count)))->isChecked())
                return std::to_string(index);
        }
        // No button chosen; a table check can refuse it, and otherwise it is stored as -1.
        return "-1";
    }
    case SDuatsControl::kChoice:
        return std::to_string(static_cast<QComboBox*>(widget)->currentIndex());
    case SDuatsControl::kMultiLine:
        return FromQString(static_cast<QPlainTextEdit*>(widget)->toPlainText());
    case SDuatsControl::kAircraft:
        return CDuatsPlanChecks::UpperCase(FromQString(static_cast<QComboBox*>(widget)->currentText()));
    case SDuatsControl::kUpper:
        return CDuatsPlanChecks::UpperCase(FromQString(static_cast<QLineEdit*>(widget)->text()));
    case SDuatsControl::kNote:
        return {};
    default:
        return FromQString(static_cast<QLineEdit*>(widget)->text());
    }
}

std::vector<STypedText> CDuatsRequestDlg::TypedTexts() const
{
    std::vector<STypedText> typed;
    for (const SDuatsControl& control : m_table.controls) {
        QWidget* widget = GetDlgItem(control.id);
        // Passes over controls the request does not keep and those the pilot cannot see.
        if (!control.element || control.hidden || !widget)
            continue;
        QString text;
        switch (control.kind) {
        case SDuatsControl::kText:
        case SDuatsControl::kUpper:
            text = static_cast<QLineEdit*>(widget)->text();
            break;
        case SDuatsControl::kMultiLine:
            text = static_cast<QPlainTextEdit*>(widget)->toPlainText();
            break;
        case SDuatsControl::kAircraft:
            text = static_cast<QComboBox*>(widget)->currentText();
            break;
        default:
            continue;
        }
        // The callback lets the check return the pilot to the field without knowing its widget
        // type.
        typed.push_back({control.label, text, [widget] { widget->setFocus(); }});
    }
    return typed;
}

void CDuatsRequestDlg::OnOK()
{
    if (!m_pRequest) {
        EndDialog(IDCANCEL);
        return;
    }
    // The host takes a backslash for the end of a field: what follows would
    // land in the next one.
    for (const SDuatsControl& control : m_table.controls) {
        // Covers hidden and disabled controls too, since their texts are stored as well.
        if (control.element && ControlText(control).find('\\') != std::string::npos) {
            ShowFieldError("DUATS does not accept a backslash (\\) in a field.", GetDlgItem(control.id));
            return;
        }
    }
    const bool withWinds = WindsChosen();
    for (const SDuatsCheck& check : m_table.checks) {
        if (check.onlyWithWinds && !withWinds)
            continue;
        // A check whose control is not in this table is skipped.
        const auto control = std::find_if(m_table.controls.begin(), m_table.controls.end(),
                                          [&](const SDuatsControl& c) { return c.id == check.controlId; });
        if (control != m_table.controls.end() && !check.passes(ControlText(*control))) {
            // A focusId of 0 means the tested control takes the focus itself.
            ShowFieldError(check.message, GetDlgItem(check.focusId ? check.focusId : check.controlId));
            return;
        }
    }
    // Nothing has been written to the request yet, so returning here leaves it unchanged and the
    // dialog open.
    if (!TypedTextsMayBeSaved(TypedTexts()))
        return;
    auto* briefing = dynamic_cast<CDuatsBriefing*>(m_pRequest);
    if (m_pProducts && briefing && briefing->GetProducts()) {
        // The pilot's choice reaches the profile only with a request that is kept.
        if (m_pProducts->selectedItems().isEmpty()) {
            ShowFieldError("No weather types selected.", m_pProducts);
            return;
        }
        for (int row = 0; row < m_pProducts->count(); ++row)
            briefing->GetProducts()->GetItem(row)->SetSelected(m_pProducts->item(row)->isSelected(), true);
    }
    // Every refusal lies above this line; from here on the request takes all values.
    for (const SDuatsControl& control : m_table.controls)
        StoreControl(control);
    if (briefing)
        briefing->GetTimeZone() = m_timeZone;
    EndDialog(IDOK);
}

void CDuatsRequestDlg::StoreControl(const SDuatsControl& control)
{
    if (!control.element)
        return;
    const std::string text = ControlText(control);
    CDuatsFields& fields = m_pRequest->Fields();
    switch (control.kind) {
    case SDuatsControl::kCheck:
    case SDuatsControl::kRadio:
        // A briefing's flags are the pilot's defaults for the next request too.
        if (auto* briefing = dynamic_cast<CDuatsBriefing*>(m_pRequest))
            briefing->SetFlag(control.element, std::stoi(text), true);
        else
            fields.SetNumber(control.element, std::stoi(text));
        break;
    case SDuatsControl::kInteger:
        // Typed text may be empty or no number, on which std::stoi would throw.
        fields.SetNumber(control.element, static_cast<int>(CDuatsPlanChecks::LeadingNumber(text)));
        break;
    case SDuatsControl::kChoice:
        fields.SetNumber(control.element, std::stoi(text));
        break;
    case SDuatsControl::kAltitude:
        // The table's check saw the altitude as typed; the request gets the converted form.
        fields.SetText(control.element, CDuatsPlanChecks::AltitudeHundreds(text));
        break;
    default:
        fields.SetText(control.element, text);
        break;
    }
}

bool CDuatsRequestDlg::WindsChosen() const
{
    return m_pProducts && m_nWindsRow >= 0 && m_pProducts->item(m_nWindsRow)->isSelected();
}

// Runs at opening and on each click in the product list. With the winds row unselected, the
// table's winds fields are disabled and OnOK skips their checks.
void CDuatsRequestDlg::UpdateWindsControls()
{
    // Without a winds-aloft product the fields it needs stay open and untested.
    const bool enable = m_nWindsRow < 0 || WindsChosen();
    for (int id : m_table.windsControls)
        GetDlgItem(id)->setEnabled(enable);
}

// Disabling does not clear a control: its value is still read and stored on OK. A control listed
// under two boxes follows the later entry.
void CDuatsRequestDlg::UpdateSwitchedControls()
{
    for (const SDuatsSwitch& entry : m_table.switches) {
        const bool enable = static_cast<QCheckBox*>(GetDlgItem(entry.checkId))->isChecked();
        for (int id : entry.controlIds)
            GetDlgItem(id)->setEnabled(enable);
    }
}

void CDuatsRequestDlg::ChooseTimeZone()
{
    // The dialog edits these locals; OK moves them to the working copy, and the briefing gets that
    // only in OnOK.
    int zone = m_timeZone.GetTimeZone();
    std::string other = m_timeZone.GetTimeZoneOther();
    CTimeZoneDlg dialog;
    dialog.SetTarget(&zone, &other);
    if (dialog.DoModal() != IDOK)
        return;
    m_timeZone.SetTimeZone(zone);
    m_timeZone.SetTimeZoneOther(other);
}
