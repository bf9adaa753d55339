#pragma once
// The stand-in of the framework's modal dialog over QDialog. Every control
// carries its control id as its object name, so the code and the tests find
// it as the dialog's table names it. A dialog makes its controls when it is
// constructed, fills them in OnInitDialog and reads them in OnOK.

#include "IMessageBox.h"   // IDOK, IDCANCEL
#include "Types.h"

#include <QDialog>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class QShowEvent;

class CDialog : public QDialog {
public:
    CDialog(UINT templateId, const char* title, QWidget* parent = nullptr);

    // Runs the dialog: IDOK or IDCANCEL (also when the window is closed or
    // Escape is pressed).
    int DoModal();
    // Prepares the dialog as a modeless window: initialised, not yet shown.
    void Create();
    UINT GetTemplateId() const { return m_nTemplateId; }
    // The control with that id; null when there is none.
    QWidget* GetDlgItem(int id) const;

protected:
    virtual void OnInitDialog() {}
    virtual void OnOK() { EndDialog(IDOK); }
    virtual void OnCancel() { EndDialog(IDCANCEL); }
    void EndDialog(int result) { done(result); }

    // Gives the control its id as object name.
    static void SetControlId(QWidget* control, int id);
    // A button of the dialog with its control id, which Enter does not press
    // (Enter belongs to the dialog's default button).
    QPushButton* MakePushButton(const char* text, int id);
    // An edit box of the dialog with its control id.
    QLineEdit* MakeLineEdit(int id);
    // The OK (1) and Cancel (2) buttons in a row, right-aligned; OK is the default.
    QWidget* MakeOkCancelRow();
    QPushButton* GetOkButton() const;

    // A dialog laid inside another window as one of its pages leaves Escape
    // to that window: closing itself would leave the window's body empty.
    void keyPressEvent(QKeyEvent* event) override;
    // A dialog opened as a window is kept wide enough for its title.
    void showEvent(QShowEvent* event) override;

private:
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

    UINT m_nTemplateId;
};
