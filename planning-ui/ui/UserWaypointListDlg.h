#pragma once
// "User Waypoints": the pilot's own points, one row each, with Add, Edit,
// Delete and Delete All. Every change is saved to the file at once; the
// deletions ask first.

#include "Dialog.h"
#include "UserWaypointDlg.h"

#include <string>

class CUserWaypointList;
class QListWidget;
class QPushButton;

class CUserWaypointListDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 199;
    enum { kListId = 1256, kAddId = 1006, kEditId = 1009, kDeleteId = 1115, kDeleteAllId = 1258 };
    static constexpr const char* kDeleteQuestion = "Delete the user waypoint %s?";
    static constexpr const char* kDeleteAllQuestion = "Delete all user waypoints?";
    static constexpr const char* kSaveFailed = "The user waypoint file could not be written:\n";

    // dataFolder: where the list's file is saved.
    CUserWaypointListDlg(CUserWaypointList& points, std::string dataFolder,
                         CUserWaypointDlg::MagVarSource nearestMagVar, QWidget* parent);

protected:
    void OnInitDialog() override;

private:
    void FillList();
    void UpdateButtons();
    void Save();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnDeleteAll();

    CUserWaypointList& m_points;
    std::string m_strDataFolder;
    CUserWaypointDlg::MagVarSource m_nearestMagVar;
    QListWidget* m_pList;
    QPushButton* m_pEdit;
    QPushButton* m_pDelete;
};
