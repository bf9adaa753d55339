#pragma once
// The airport directory's right pane: the five pages (search form, results,
// airport information, airspace graphics, off-field businesses), one shown
// at a time; it runs the searches, keeps the last result list and tells the
// application which airport it shows. Before the data set is published it
// shows a loading notice; without any region, a no-data notice.

#include "SplitBaseWnd.h"

#include <memory>
#include <string>

class CFGAirspaceDlg;
class CFGDialog1;
class CFGOffFieldDlg;
class CFGSearchDlg;
class CFGSearchResultsDlg;
class CSearchResultsList;
class CZuriraZaruvAirport;
class QLabel;

class CBaseZuriraZaruvWnd : public CSplitBaseWnd {
public:
    enum PageState { SearchPage, ResultsPage, AirportPage, AirspacePage, OffFieldPage };

    CBaseZuriraZaruvWnd();
    ~CBaseZuriraZaruvWnd() override;

    int OnAppNotify(int code, void* data) override;

    // Shows the airport of that identifier (waypoint and in-flight dialogs).
    void ShowAirport(const std::string& ident);
    void SearchText(const std::string& text);

    int GetPageState() const { return m_nPageState; }
    bool HasNoData() const { return m_nNoData == 1; }
    CFGSearchDlg* GetSearchPage() const { return m_pSearch; }
    CFGSearchResultsDlg* GetResultsPage() const { return m_pResults; }
    CFGDialog1* GetAirportPage() const { return m_pAirport; }
    const CSearchResultsList* GetResults() const { return m_pResultsList.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPages();
    void DestroyPages();
    void UpdatePageVisibility();
    void RecalcLayout();
    void ResetPages();
    void HandToPages(CZuriraZaruvAirport* airport);
    // One hit shows its airport, several the results, none the help text.
    void ShowFound();
    void OnPageMessage(UINT message, WPARAM wParam);
    void OnSearchSubmitted();
    void OnResultChosen(int row);
    void ShowAirportObject(CZuriraZaruvAirport* airport);

    std::unique_ptr<CSearchResultsList> m_pResultsList;
    CFGSearchDlg* m_pSearch = nullptr;
    CFGSearchResultsDlg* m_pResults = nullptr;
    CFGDialog1* m_pAirport = nullptr;
    CFGAirspaceDlg* m_pAirspace = nullptr;
    CFGOffFieldDlg* m_pOffField = nullptr;
    QLabel* m_pNoData = nullptr;
    int m_nNoData = 1;
    int m_nPageState = SearchPage;
};
