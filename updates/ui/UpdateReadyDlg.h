#pragma once
// A software update has been downloaded: "Update Now" answers IDOK (the
// program restarts into the installer), "Update Later" IDCANCEL.

#include "Dialog.h"

class CUpdateReadyDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 203;
    static constexpr const char* kTitle = "Aurifal Quazel Update Ready";

    explicit CUpdateReadyDlg(QWidget* parent = nullptr);
};
