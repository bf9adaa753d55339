#pragma once
// A modal dialog that is one table of fields over an object: it reads the
// object into its values on opening, and on OK writes them back and closes,
// unless a field is refused.

#include "Dialog.h"

class CFieldForm;

class CFormDlg : public CDialog {
public:
    CFormDlg(UINT templateId, const char* title, QWidget* parent);

protected:
    // The object's values into the dialog's, and back.
    virtual void ReadObject() = 0;
    virtual void WriteObject() = 0;

    CFieldForm& Form() const { return *m_pForm; }

    void OnInitDialog() override;
    void OnOK() override;

private:
    CFieldForm* m_pForm;
};
