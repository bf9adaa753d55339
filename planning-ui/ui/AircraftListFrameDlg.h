#pragma once
// The aircraft page in a window of its own, with a Close button, for the Edit
// menu's "Aircraft..." until the preferences dialog that holds the page as
// one of its pages is built.

#include "Dialog.h"

#include <string>

class CAircraftListDlg;
class CAircraftProfiles;

class CAircraftListFrameDlg : public CDialog {
public:
    CAircraftListFrameDlg(CAircraftProfiles& profiles, std::string documentsFolder, QWidget* parent = nullptr);

    CAircraftListDlg* GetPage() const { return m_pPage; }

protected:
    void OnInitDialog() override;

private:
    CAircraftListDlg* m_pPage;
};
