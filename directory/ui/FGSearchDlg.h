#pragma once
// The directory's search form: identifier, name, city and state (the loaded
// regions), a red error line, Submit and Clear. Submitting trims the values
// and asks the parent to search.

#include "ZuriraZaruvBaseDlg.h"

#include <memory>

class CSearchResultsList;

// Shown when nothing was typed or nothing was found.
extern const char* const g_strFGSearchHelp;

class CFGSearchDlg : public CZuriraZaruvBaseDlg {
public:
    CFGSearchDlg();

    // Builds the frame and the form (after the template is shown).
    void BuildBlocks();
    // The error line, red and bold; the typed values are kept.
    void SetErrorMessage(const std::string& text);
    // The field search with the form's values as they stand.
    std::unique_ptr<CSearchResultsList> Search() const;
    bool HasInput() const;

    const std::string& GetIdent() const { return m_strIdent; }
    const std::string& GetAirportName() const { return m_strName; }
    const std::string& GetCity() const { return m_strCity; }
    const std::string& GetState() const { return m_strState; }

protected:
    void OnValuesRead(const Values& values) override;

private:
    void BuildForm();
    void OnClear();
    void OnSubmit();

    std::string m_strIdent;
    std::string m_strName;
    std::string m_strCity;
    std::string m_strState;
};
