#pragma once
// The "Pilots" page: the pilots of the pilot list with Add, Edit and Delete.
// Every change is written to the pilots file at once, so it outlives a
// Cancel of the Preferences dialog. The last pilot cannot be deleted.

#include "PilotEdits.h"
#include "PrefsPage.h"

class CPilotList;
class QListWidget;
class QPushButton;

class CPilotListDlg : public CPrefsPage {
public:
    static constexpr unsigned kTemplateId = 169;
    static constexpr int kAddId = 1006, kEditId = 1009, kDeleteId = 1115, kListId = 1118;
    static constexpr const char* kNoName = "[No Name Entered]";

    explicit CPilotListDlg(CPilotList& pilots, QWidget* parent = nullptr);

    void LoadValues() override { FillList(-1); }
    bool ApplyValues() override { return true; }
    bool HasDefaults() const override { return false; }

    // A pilot's line: first name, middle initial and last name, trailing
    // blanks removed.
    static QString LineText(const CPilot& pilot);

private:
    // Lists the pilots and selects the line (none for -1).
    void FillList(int selected);
    void UpdateButtons();
    void OnAdd();
    void OnEdit();
    void OnDelete();
    // Runs a list change; a pilots file that cannot be written is reported.
    template <class Change>
    void Store(Change change);

    CPilotList& m_pilots;
    CPilotEdits m_edits;
    QListWidget* m_pList;
    QPushButton* m_pEdit;
    QPushButton* m_pDelete;
};
