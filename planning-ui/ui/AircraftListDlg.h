#pragma once
// The aircraft page of the preferences: every profile, the trip's own in
// bold, with Select (the trip flies it), Copy, Add, Edit, Delete and Open.
// Delete needs a second profile, so the list is never emptied here.

#include "Dialog.h"

#include <string>

class CAircraft;
class CAircraftProfiles;
class QListWidget;
class QPushButton;

class CAircraftListDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 167;
    static constexpr int kListId = 1116;
    static constexpr int kSelectId = 1449;
    static constexpr int kCopyId = 1450;
    static constexpr int kAddId = 1006;
    static constexpr int kEditId = 1009;
    static constexpr int kDeleteId = 1115;
    static constexpr int kOpenId = 1117;
    static constexpr int kItemHeight = 20;
    static constexpr const char* kFilter = "Aircraft Files (*.acft)|*.acft|All Files (*.*)|*.*||";
    static constexpr const char* kDeleteQuestion = "Are you sure you want to delete this aircraft?";
    static constexpr const char* kNotCompatible =
        "This aircraft file is not compatible with this version of software,\nplease update to the most current "
        "release.";
    static constexpr const char* kCopyFailed =
        "The aircraft could not be copied: a file of that name exists already or cannot be written.\n";
    static constexpr const char* kDeleteFailed = "The aircraft file could not be deleted:\n";

    // documentsFolder ends with a separator; its "Aircraft" folder is where
    // the file dialogs start.
    CAircraftListDlg(CAircraftProfiles& profiles, std::string documentsFolder, QWidget* parent = nullptr);

    // The display text of a profile: "Description  (Registration)".
    static QString DisplayText(const CAircraft& profile);

    void FillList();
    void UpdateButtons();
    void OnSelect();
    void OnCopy();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void OnOpen();

protected:
    void OnInitDialog() override;
    void OnCancel() override {}

private:
    int SelectedRow() const;
    // A new file's path from the Save As dialog, completed; empty when cancelled.
    std::string AskNewPath(const std::string& proposed) const;
    // Edits a profile made for a new file: on OK it is listed, otherwise
    // deleted, with the copied file (when given) removed.
    void EditNewProfile(CAircraft* profile, bool removeFileOnCancel);
    // Tells the windows when the trip now flies another profile.
    void AnnounceTripAircraft(const CAircraft* before) const;

    CAircraftProfiles& m_profiles;
    std::string m_strDocumentsFolder;
    QListWidget* m_pList;
};
