#pragma once
// The "Inflight" page: how in-flight mode looks and which receivers it
// connects on entry, one check box per setting.

#include "PrefsPage.h"

#include <vector>

class CInflightPrefs;
class QCheckBox;

class CInflightPropertiesDlg : public CPrefsPage {
public:
    static constexpr unsigned kTemplateId = 327;

    explicit CInflightPropertiesDlg(CInflightPrefs& prefs, QWidget* parent = nullptr);

    void LoadValues() override;
    bool ApplyValues() override;
    // Tells the in-flight windows to lay themselves out again.
    void AnnounceApplied() override;
    void ResetToDefaults() override;

private:
    struct SBox {
        QCheckBox* box;
        int (CInflightPrefs::*get)() const;
        void (CInflightPrefs::*set)(int);
    };

    CInflightPrefs& m_prefs;
    std::vector<SBox> m_boxes;
};
