#pragma once
// "Search": the pilot types part of a name; the airports, VORs, NDBs, fixes
// and user waypoints that hold it are listed, and the chosen one is added to
// the route, described, shown on the maps or its approach plates opened.

#include "CoreList.h"
#include "Dialog.h"
#include "WaypointSearch.h"

class CWaypoint;
class CWaypointListBox;
class QLineEdit;
class QPushButton;

class CSearchDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 175;
    enum { kTextId = 1204, kSearchId = 1200, kListId = 1201, kAddId = 1006, kInfoId = 1202, kLocateId = 1203,
           kApproachesId = 1093 };

    // sources: the lists searched; the installed ones unless given.
    explicit CSearchDlg(QWidget* parent);
    CSearchDlg(const SWaypointSearchSources& sources, QWidget* parent);
    ~CSearchDlg() override;

    const CCoreList& GetResults() const { return m_results; }

protected:
    void OnInitDialog() override;

private:
    void ClearResults();
    void OnSearch();
    void OnSearchTextChange();
    void UpdateButtons();
    void OnAddToRoute();
    void OnInfo();
    void OnLocate();
    void OnApproaches();
    void FocusText();

    SWaypointSearchSources m_sources;
    CCoreList m_results;
    QLineEdit* m_pText;
    QPushButton* m_pSearch;
    CWaypointListBox* m_pList;
    QPushButton* m_pAdd;
    QPushButton* m_pInfo;
    QPushButton* m_pLocate;
    QPushButton* m_pApproaches;
};

// The installed navigation lists and user waypoints.
SWaypointSearchSources InstalledSearchSources();
