/*
 * Builds labelled edits bound by reference to the caller's variables, which must therefore outlive
 * the form's use. Each Add method gives its row three closures: show formats the variable, read
 * parses the edit into a scratch value, and store copies that scratch value out. FromControls runs
 * every read before the first store, so one refused field leaves all variables untouched.
 */
#include "FieldForm.h"

#include "QtText.h"
#include "TypedTextCheck.h"
#include "WinApp.h"

#include <QFormLayout>
#include <QLineEdit>

#include <cmath>
#include <memory>

namespace {

constexpr const char* kIntegerRefusal = "Please enter an integer.";
constexpr const char* kNumberRefusal = "Please enter a number.";

// Numbers show and read in the C notation whatever the user's locale.
QString ShowNumber(double value)
{
    // Fifteen significant digits are what a double holds reliably, so 0.1 shows as 0.1 and not as
    // 0.10000000000000001.
    return QString::number(value, 'g', 15);
}

} // namespace

CFieldForm::CFieldForm(QWidget* parent) : QWidget(parent), m_pLayout(new QFormLayout(this))
{
    m_pLayout->setContentsMargins(0, 0, 0, 0);
}

QLineEdit* CFieldForm::AddRow(int id, const char* label)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(id));
    m_pLayout->addRow(QString::fromLatin1(label), edit);
    return edit;
}

void CFieldForm::AddText(int id, const char* label, std::string& value, bool upper)
{
    // The scratch value is shared by the read and store closures and lives as long as the row.
    auto read = std::make_shared<std::string>();
    m_rows.push_back({AddRow(id, label), label, [&value] { return ToQString(value); },
                      [read, upper](const QString& text) {
                          *read = FromQString(upper ? text.toUpper() : text);
                          return true;
                      },
                      [read, &value] { value = *read; }, nullptr});
}

void CFieldForm::AddInteger(int id, const char* label, int& value)
{
    auto read = std::make_shared<int>();
    m_rows.push_back({AddRow(id, label), nullptr, [&value] { return QString::number(value); },
                      [read](const QString& text) {
                          // toInt also fails on an empty edit, on 2.5 and on values beyond the int
                          // range, so these are refused instead of being stored as 0.
                          bool ok = false;
                          *read = text.trimmed().toInt(&ok);
                          return ok;
                      },
                      [read, &value] { value = *read; }, kIntegerRefusal});
}

void CFieldForm::AddDouble(int id, const char* label, double& value)
{
    auto read = std::make_shared<double>();
    m_rows.push_back({AddRow(id, label), nullptr, [&value] { return ShowNumber(value); },
                      [read](const QString& text) {
                          bool ok = false;
                          *read = text.trimmed().toDouble(&ok);
                          // "inf" and "nan" read as numbers but are no figure.
                          return ok && std::isfinite(*read);
                      },
                      [read, &value] { value = *read; }, kNumberRefusal});
}

void CFieldForm::ToControls() const
{
    for (const SRow& row : m_rows)
        row.edit->setText(row.show());
}

bool CFieldForm::FromControls()
{
    for (const SRow& row : m_rows) {
        if (!row.read(row.edit->text())) {
            AfxMessageBox(row.refusal, MB_ICONWARNING);
            row.edit->setFocus();
            row.edit->selectAll();
            return false;
        }
    }
    // Only text rows carry a textLabel, so number rows stay out of this check. Nothing has been
    // stored yet if the check sends the user back.
    std::vector<STypedText> typed;
    for (const SRow& row : m_rows) {
        if (row.textLabel)
            typed.push_back({row.textLabel, row.edit->text(), GoBackTo(row.edit)});
    }
    if (!TypedTextsMayBeSaved(typed))
        return false;
    for (const SRow& row : m_rows)
        row.store();
    return true;
}
