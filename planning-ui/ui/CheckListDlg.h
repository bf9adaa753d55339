#pragma once
// "Check Lists": the pilot picks one of the trip aircraft's check lists and
// ticks its items while working through it. Ticks stay with the profile for
// the run and are never saved.

#include "Dialog.h"

class CAircraft;
class CCheckListItemBox;
class QComboBox;

class CCheckListDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 232;
    static constexpr int kListsId = 1160;
    static constexpr int kItemsId = 1352;
    static constexpr int kClearAllId = 1089;
    static constexpr int kSelectAllId = 1088;

    explicit CCheckListDlg(QWidget* parent = nullptr);

    // The profile (not owned; null for none), before DoModal.
    void SetAircraft(CAircraft* profile) { m_pAircraft = profile; }

    void FillItems();
    void OnSelectAll() { SetAllMarks(1); }
    void OnClearAll() { SetAllMarks(0); }

protected:
    void OnInitDialog() override;

private:
    void SetAllMarks(int mark);

    CAircraft* m_pAircraft = nullptr;
    QComboBox* m_pLists;
    CCheckListItemBox* m_pItems;
};
