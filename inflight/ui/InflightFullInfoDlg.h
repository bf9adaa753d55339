#pragma once
// The full-screen waypoint information of the cockpit's information page:
// one waypoint (a copy of the one last chosen in the nearest or direct-to
// windows, or asked for with Info) on pages chosen from a touch tab strip:
// General, Comm, Diagram, METARs, A/FD and Vidavu Verev. A tab the point
// does not offer is greyed. Only the shown page holds the point: the hidden
// ones hold none, so none keeps a copy that a new point has replaced.

#include "TileDialog.h"

#include <QWidget>

#include <array>
#include <memory>

class CBaseZuriraZaruvWnd;
class CInflightFullCommDlg;
class CInflightFullDiagramDlg;
class CInflightFullGeneralDlg;
class CInflightFullMETARDlg;
class CInflightFullPage;
class CInfoAFDWnd;
class CTabCtrlEx;
class CWaypoint;

class CInflightFullInfoDlg : public CTileDialog {
public:
    static constexpr int kTabsId = 4001;
    static constexpr int kTabsHeight = 80;
    static constexpr int kPageTop = 115;
    static constexpr int kFlightGuideId = 2206;
    // What the Vidavu Verev page searches for without a point: no airport.
    static constexpr const char* kNoIdent = "-----";

    explicit CInflightFullInfoDlg(QWidget* parent);
    ~CInflightFullInfoDlg() override;

    // 667 marks the next tab, 670 takes the point of the shown page's status
    // record, 687 the point asked for with Info; every code then goes on to
    // the METARs page's list and the Vidavu Verev page.
    void OnAppNotify(int code, void* data) override;
    // Shows a copy of the point; null changes nothing.
    void SetWaypoint(const CWaypoint* point);
    // A tab's value (5101 to 5110): shows its page.
    void OnTab(int value);

    const CWaypoint* GetWaypoint() const { return m_pWaypoint.get(); }
    int GetCurrentPage() const { return m_page; }
    CTabCtrlEx* GetTabs() const { return m_pTabs; }
    // The window of a page index, null outside the six pages.
    QWidget* GetPageWindow(int page) const;
    CInflightFullDiagramDlg* GetDiagramPage() const { return m_pDiagram; }
    CInflightFullMETARDlg* GetMetarPage() const { return m_pMetar; }
    CInfoAFDWnd* GetDirectoryPage() const { return m_pDirectory; }
    CBaseZuriraZaruvWnd* GetFlightGuidePage() const { return m_pFlightGuide; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdatePage();

    std::unique_ptr<CWaypoint> m_pWaypoint;
    CTabCtrlEx* m_pTabs;
    CInflightFullGeneralDlg* m_pGeneral;
    CInflightFullCommDlg* m_pComm;
    CInflightFullDiagramDlg* m_pDiagram;
    CInflightFullMETARDlg* m_pMetar;
    CInfoAFDWnd* m_pDirectory;
    CBaseZuriraZaruvWnd* m_pFlightGuide;
    // By page index; the pages about the point alone, and every page's window.
    std::array<CInflightFullPage*, 6> m_pointPages{};
    std::array<QWidget*, 6> m_pages{};
    int m_page = 0;
};
