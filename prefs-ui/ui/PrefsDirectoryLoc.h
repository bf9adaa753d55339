#pragma once
// The "Application Data Folders" page: the documents root and the data root,
// each the default folder or one the user picks. The choice is only stored;
// the program moves the folders at its next start.

#include "FolderChoice.h"
#include "PrefsPage.h"

#include <cstdint>
#include <string>
#include <vector>

class CAppDataPaths;
class CDirectoryLocPrefs;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CPrefsDirectoryLoc : public CPrefsPage {
public:
    static constexpr unsigned kTemplateId = 349;
    static constexpr int kDocumentsBoxId = 1002, kDataBoxId = 1003, kDocumentsDefaultId = 1532,
                         kDocumentsCustomId = 1533, kDataDefaultId = 1534, kDataCustomId = 1535,
                         kDocumentsOpenId = 1067, kDataOpenId = 1068, kDocumentsBrowseId = 1538,
                         kDataBrowseId = 1094;

    CPrefsDirectoryLoc(CDirectoryLocPrefs& locations, const CAppDataPaths& folders, QWidget* parent = nullptr);

    void LoadValues() override;
    bool ApplyValues() override;
    // Shows the roots in use again; the preferences keep their values.
    void ResetToDefaults() override { LoadValues(); }

    // The picker, disk and question services of the folder choice; tests
    // put their own in place.
    void SetFolderChoiceServices(SFolderChoiceServices services) { m_choiceServices = std::move(services); }

    // The bytes the sub-folders of the root (relative, each ending with a
    // backslash) take; a missing one counts 0.
    static std::uint64_t NeededBytes(const std::string& root, const std::vector<std::string>& subFolders);

private:
    struct SRoot {
        QRadioButton* defaultChoice;
        QRadioButton* customChoice;
        QLineEdit* box;
        QPushButton* browse;
    };
    SRoot MakeRoot(const char* title, const char* text, int defaultId, int customId, int boxId, int openId,
                   int browseId);
    void ShowChoice(SRoot& root, bool custom, const std::string& defaultFolder, const std::string& storedFolder);
    void Browse(SRoot& root, const char* title, const std::string& currentRoot, const std::vector<std::string>& subFolders);

    CDirectoryLocPrefs& m_locations;
    const CAppDataPaths& m_folders;
    SFolderChoiceServices m_choiceServices;
    SRoot m_documents;
    SRoot m_data;
};
