#pragma once
// "Select Waypoint": one of several points found for one name. The caller
// hands the list and reads the chosen row after OK.

#include "Dialog.h"

class CCoreList;
class CWaypointListBox;
class QPushButton;

class CSelectWaypointDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 160;
    enum { kListId = 1092, kInfoId = 1093, kApproachesId = 1067 };

    explicit CSelectWaypointDlg(QWidget* parent);

    // Not owned, and not empty.
    void SetWaypointList(const CCoreList* list) { m_pWaypoints = list; }
    // After IDOK: the chosen row, an index into the caller's list.
    int GetSelection() const { return m_nSelection; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void UpdateApproachesButton();

    const CCoreList* m_pWaypoints = nullptr;
    int m_nSelection = 0;
    CWaypointListBox* m_pList;
    QPushButton* m_pApproaches;
};
