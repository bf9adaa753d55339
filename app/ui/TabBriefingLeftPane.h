#pragma once
// The left pane of the DUATS tab: what earlier DUATS sessions brought home,
// the saved text briefings ("WX Text") and the downloaded charts grouped by
// download ("WX Graphics"), above the DUATS command window through which the
// pilot prepares, queues and sends requests. What the pilot picks is
// announced to the right pane.

#include "SplitDialog.h"

#include <memory>
#include <string>
#include <vector>

class CDUATSCommandDlg;
class CTreeWeatherObject;
class QListWidget;
class QTabBar;
class QTreeWidget;

class CTabBriefingLeftPane : public CSplitDialog {
public:
    static constexpr UINT kCommandWindowTemplate = 234;
    static constexpr int kTabsId = 1545;
    static constexpr int kListId = 1038;
    static constexpr int kTreeId = 1098;
    static constexpr const char* kNoBriefingToView =
        "No briefing is selected: choose one in the WX Text list first.";
    // The line of a chart tree without downloads, short enough for the narrow
    // pane, and its tip.
    static constexpr const char* kNoChartsDownloaded = "None downloaded";
    static constexpr const char* kHowToGetCharts =
        "No weather charts have been downloaded: add a weather graphics request in the DUATS list below, then "
        "choose Connect in the DUATS menu.";

    CTabBriefingLeftPane(UINT templateId, QWidget* parent);
    ~CTabBriefingLeftPane() override;

    int OnAppNotify(int code, void* data) override;
    void FillTextList();
    void FillChartTree();

    CDUATSCommandDlg* GetCommandWindow() const { return m_pCommands; }
    QTabBar* GetTabs() const { return m_pTabs; }
    QListWidget* GetList() const { return m_pList; }
    QTreeWidget* GetTree() const { return m_pTree; }
    const std::vector<std::string>& GetBriefingNames() const { return m_briefingNames; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowTab(int index);
    void ShowBriefing(int row);
    void OpenBriefingInEditor() const;
    std::string BriefingsFolder() const;
    void RecalcLayout();

    CDUATSCommandDlg* m_pCommands;
    QTabBar* m_pTabs;
    QListWidget* m_pList;
    QTreeWidget* m_pTree;
    std::vector<std::string> m_briefingNames;
    std::vector<std::unique_ptr<CTreeWeatherObject>> m_treeObjects;
    // The briefing last announced; the right pane copies it.
    std::string m_briefingText;
};
