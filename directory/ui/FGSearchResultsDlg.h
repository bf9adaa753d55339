#pragma once
// The table of airports a search found; clicking a name asks the parent to
// show that row's airport.

#include "ZuriraZaruvBaseDlg.h"

class CSearchResultsList;

class CFGSearchResultsDlg : public CZuriraZaruvBaseDlg {
public:
    CFGSearchResultsDlg();

    // Rebuilds the page for the list (not taken over).
    void ShowResults(const CSearchResultsList& list);
    // The rows of the table.
    static std::string ResultsHtml(const CSearchResultsList& list);
};
