#pragma once
// A software update has been downloaded: "Update Now" answers IDOK (the
// program restarts into the installer), "Update Later" IDCANCEL.

#include "Dialog.h"

#include <string>

class CUpdateReadyDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 203;

    // productName: the running edition's name as its windows give it
    // ("Aurifal Quazel", "Mapcrate Professional"...), which the caption
    // begins with.
    explicit CUpdateReadyDlg(const std::string& productName, QWidget* parent = nullptr);
};
