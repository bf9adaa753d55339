#pragma once
// "Select Time Zone": the zone in which a plain-language briefing states its
// times, one of six named zones or "Other" with the zone written out. The
// dialog edits the briefing's setting only on OK.

#include "Dialog.h"

#include <string>

class QButtonGroup;
class QLineEdit;

class CTimeZoneDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 165;
    static constexpr int kFirstZoneId = 1102;   // "Eastern"; "Other" is 1108
    static constexpr int kOtherTextId = 1111;

    explicit CTimeZoneDlg(QWidget* parent = nullptr);

    // The zone (0-6) and the text of "Other" the dialog edits; not owned.
    void SetTarget(int* zone, std::string* otherText);

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    int* m_pZone = nullptr;
    std::string* m_pOtherText = nullptr;
    QButtonGroup* m_pZones;
    QLineEdit* m_pOtherEdit;
};
