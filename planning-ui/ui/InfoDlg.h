#pragma once
// "Waypoint Information": one point described on tabs. Every point has its
// "Local" facts page; an airport adds its page of the directory books
// ("AFD"), the maker's on-line page ("Quazel") and the airport directory pane
// ("Vidavu Verev"). Pages are made when their tab is first shown. The window
// opens where "Close" last left it.

#include "Dialog.h"

#include <functional>

class CWaypoint;
class QPushButton;
class QTabBar;

class CInfoDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 161;
    enum { kTabsId = 1117, kApproachesId = 1093, kPaneId = 5002 };
    enum Tab { LocalTab, AfdTab, QuazelTab, DirectoryTab, kTabCount };
    static constexpr const char* kSection = "Settings";

    // Makes the page of an airport tab whose window the shell owns: the
    // directory page viewer (AfdTab) or the airport directory pane
    // (DirectoryTab). Without a maker the tab is left out.
    using AirportPageMaker = std::function<QWidget*(QWidget* parent, const CWaypoint& airport)>;
    static void SetAirportPageMaker(Tab tab, AirportPageMaker maker);

    explicit CInfoDlg(QWidget* parent);
    // Opens the dialog on a copy of the point, when there is one, and waits
    // for it.
    static void ShowModal(const CWaypoint* point, QWidget* parent);

    // Not owned; the caller keeps it alive while the dialog runs.
    void SetWaypoint(const CWaypoint* point) { m_pWaypoint = point; }
    const CWaypoint* GetWaypoint() const { return m_pWaypoint; }

    QTabBar* GetTabs() const { return m_pTabs; }
    // The page of the tab, null until the tab was first shown.
    QWidget* GetPage(int tab) const;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void RestoreWindow();
    void SelectPage();
    QWidget* CreatePage(Tab tab);
    void LayoutControls();

    const CWaypoint* m_pWaypoint = nullptr;
    QTabBar* m_pTabs;
    QPushButton* m_pClose;
    QPushButton* m_pApproaches;
    std::vector<Tab> m_tabKinds;
    QWidget* m_pages[kTabCount] = {};
};
