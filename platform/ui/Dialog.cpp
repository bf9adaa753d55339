/*
 * Carries the framework's dialog calls over to QDialog. Controls are found by id through their
 * object names, and the OK and Cancel buttons lead to the virtual OnOK and OnCancel, as do Qt's
 * accept and reject. OnInitDialog runs from DoModal or Create, not from the constructor, where a
 * derived class's override would not be reached yet.
 */
#include "Dialog.h"

#include "EscapeInsideAWindow.h"
#include "ReadableTitle.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

CDialog::CDialog(UINT templateId, const char* title, QWidget* parent) : QDialog(parent), m_nTemplateId(templateId)
{
    setWindowTitle(QString::fromLatin1(title));
}

int CDialog::DoModal()
{
    OnInitDialog();
    return exec();
}

void CDialog::Create()
{
    setModal(false);
    OnInitDialog();
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    if (!LeaveEscapeToTheWindow(*this, *event))
        QDialog::keyPressEvent(event);
}

void CDialog::showEvent(QShowEvent* event)
{
    // A dialog laid inside another window has no title bar of its own to widen for.
    if (isWindow())
        KeepTitleReadable(*this);
    QDialog::showEvent(event);
}

QWidget* CDialog::GetDlgItem(int id) const
{
    // The search goes through nested children too, so it finds the buttons inside the OK and
    // Cancel row.
    return findChild<QWidget*>(QString::number(id));
}

void CDialog::SetControlId(QWidget* control, int id)
{
    control->setObjectName(QString::number(id));
}

QPushButton* CDialog::MakePushButton(const char* text, int id)
{
    auto* button = new QPushButton(QString::fromLatin1(text), this);
    SetControlId(button, id);
    button->setAutoDefault(false);
    return button;
}

QLineEdit* CDialog::MakeLineEdit(int id)
{
    auto* edit = new QLineEdit(this);
    SetControlId(edit, id);
    return edit;
}

QWidget* CDialog::MakeOkCancelRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), row);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), row);
    SetControlId(ok, IDOK);
    SetControlId(cancel, IDCANCEL);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    layout->addWidget(ok);
    layout->addWidget(cancel);
    return row;
}

QPushButton* CDialog::GetOkButton() const
{
    // Null when the dialog has no control with IDOK, or when that control is not a push button.
    return qobject_cast<QPushButton*>(GetDlgItem(IDOK));
}
