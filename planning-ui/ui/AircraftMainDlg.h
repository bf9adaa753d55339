#pragma once
// "Edit Aircraft": one profile edited on five tabs (General, Performance,
// Moment Arms, CG Envelope, Check Lists) through a working copy. OK copies the
// copy into the profile and writes its file; Cancel drops every change.

#include "Dialog.h"

#include <memory>

class CAircraft;
class CAircraftGeneralDlg;
class CAircraftEditorPage;
class CAircraftPerformanceDlg;
class QTabWidget;

class CAircraftMainDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 168;
    static constexpr int kTabsId = 1117;
    static constexpr const char* kSaveFailed = "The aircraft file could not be written:\n";

    explicit CAircraftMainDlg(QWidget* parent = nullptr);
    ~CAircraftMainDlg() override;

    // The profile to edit (not owned), before DoModal.
    void SetAircraft(CAircraft* profile) { m_pAircraft = profile; }

    QTabWidget* GetTabs() const { return m_pTabs; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    CAircraft* m_pAircraft = nullptr;
    std::unique_ptr<CAircraft> m_pWorkingCopy;
    QTabWidget* m_pTabs;
    CAircraftGeneralDlg* m_pGeneral = nullptr;
    CAircraftPerformanceDlg* m_pPerformance = nullptr;
};
