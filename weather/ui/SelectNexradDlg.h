#pragma once
// "Select Nexrad Files": the weather-graphics downloads that hold NEXRAD
// images, newest first, each by its download time. OK stays disabled until
// the user selects one.

#include "Dialog.h"

#include <string>
#include <vector>

class QListWidget;

class CSelectNexradDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 166;
    static constexpr int kFolderListId = 1113;

    // root: the data root, whose "WeatherCharts\" holds the downloads.
    explicit CSelectNexradDlg(std::string root, QWidget* parent = nullptr);

    // The chosen download's folder ("20120910083000\"), set by OK.
    const std::string& GetSelectedFolder() const { return m_strSelectedFolder; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    // The chosen line, or -1.
    int SelectedRow() const;

    std::string m_strRoot;
    std::vector<std::string> m_folders;
    std::string m_strSelectedFolder;
    QListWidget* m_pFolderList;
};
