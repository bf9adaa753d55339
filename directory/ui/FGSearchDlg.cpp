/*
 * Shows the airport search form and turns its four fields into a directory search. The m_str
 * members mirror the form: BuildForm writes them into the page, OnValuesRead takes them back, and
 * HasInput and Search look only at the members. Reading the page finishes in a callback, so
 * OnSubmit trims the values and posts WM_FG_SEARCH to the parent from inside it. Search itself is
 * left to the caller.
 */
#include "FGSearchDlg.h"

#include "AppMessages.h"
#include "HtmlText.h"
#include "SearchResultsList.h"
#include "ZuriraZaruvStateList.h"

const char* const g_strFGSearchHelp =
    "The airport you requested might be outside your coverage area, or a typographical error may have been made. "
    "Also, if you are filling out all four search fields, just try filling in one. If all four fields don't match "
    "our database exactly, then no results will display.";

namespace {

// Strips spaces only, not tabs or line breaks. For two spaces, "AB" and one more space, first is 2
// and the last match 3, so two characters are kept. The early return covers text of spaces alone,
// where first would be no valid position.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

CFGSearchDlg::CFGSearchDlg()
{
    OnClick("form1_clear_button", [this](const SClickedElement&) { OnClear(); });
    OnClick("form1_submit_button", [this](const SClickedElement&) { OnSubmit(); });
}

// Works from the outside in, as each step fills an element that the one before it created: the
// frame, the titled box, then the form.
void CFGSearchDlg::BuildBlocks()
{
    std::string menu;
    BuildNavMenu(menu);
    SetElementHtml("searchblock", "<table class='frame_template' align=center width='750' BGCOLOR='#F9E1BB'>"
                                  "<TR><TD BGCOLOR='#0000FF'>" +
                                      menu +
                                      "</TD></TR><TR><TD><BR><BR></TD></TR><TR><TD ALIGN=CENTER>"
                                      "<DIV id='searchblockwtitle'>\n</DIV>\n</TD></TR>" +
                                      FooterRow(820) + "</TABLE>");
    std::string box;
    BuildHeaderTable(box, "Airport Search", "insideSearchBlock", "");
    SetElementHtml("searchblockwtitle", box);
    BuildForm();
}

void CFGSearchDlg::BuildForm()
{
    // The blank first option lets the user search without a state. Without the airport data it is
    // the only choice, and the form still works for the other fields.
    std::string states = "<option value=''></option>";
    if (g_pZuriraZaruvData)
        for (int i = 0; i < g_pZuriraZaruvData->GetSize(); ++i) {
            const std::string code = HtmlEscape(g_pZuriraZaruvData->At(i)->GetStateCode());
            states += "<option value='" + code + "'>" + code + "</option>";
        }
    SetElementHtml(
        "insideSearchBlock",
        "<table align=center width='301' border='0' cellpadding='0' cellspacing='0'><tr><td valign='top'>"
        "<form name='form1' id='form1'><input type='hidden' name='process' value='true'>"
        "<table cellspacing='0' cellpadding='4'>"
        "<tr><td colspan=2>Simply enter information in one or more of the fields and press search.</td></tr>"
        "<tr><td colspan=2><DIV id='errormessage'></DIV></td></tr>"
        "<tr><td width='39%'><b>Airport Identifier:&nbsp;</b></td><td width='61%'>"
        "<input type='text' name='airport_id' id='airport_id'></td></tr>"
        "<tr><td><b>Airport Name:&nbsp;</b></td><td><input type='text' name='airport_name' id='airport_name'></td></tr>"
        "<tr><td><b>City:&nbsp;</b></td><td><input type='text' name='city' id='city'></td></tr>"
        "<tr><td><b>State:&nbsp;</b></td><td><select name='state' id='state'>" +
            states +
            "</select></td></tr>"
            "<tr><td>&nbsp;</td><td><INPUT TYPE=SUBMIT STYLE='WIDTH:100' ID='form1_submit_button' VALUE='Submit'>"
            "&nbsp;<INPUT TYPE=SUBMIT STYLE='WIDTH:100' ID='form1_clear_button' VALUE='Clear'></td></tr>"
            "</table></form></td></tr></table>");
    SetElementHtml("errormessage", "");
    // Restores what was entered before, so building the form again does not lose it. This has to
    // follow the form's markup, which creates the fields.
    SetElementValue("airport_id", m_strIdent);
    SetElementValue("airport_name", m_strName);
    SetElementValue("city", m_strCity);
    SetElementValue("state", m_strState);
    UpdateData(false);
}

// A field missing from values leaves its member unchanged, so a read while the form is not on the
// page does not wipe the last input.
void CFGSearchDlg::OnValuesRead(const Values& values)
{
    const auto value = [&](const char* id, std::string& member) {
        const auto found = values.find(id);
        if (found != values.end())
            member = found->second;
    };
    value("airport_id", m_strIdent);
    value("airport_name", m_strName);
    value("city", m_strCity);
    value("state", m_strState);
}

// Reads the form before changing it, so the members hold what the user has typed. text is captured
// by copy because the callback may run after this method has returned.
void CFGSearchDlg::SetErrorMessage(const std::string& text)
{
    UpdateData(true, [this, text](const Values&) {
        SetElementHtml("errormessage", "<FONT COLOR=RED><B>" + text + "</B></FONT>");
        UpdateData(false);
    });
}

// Clears members and fields alike: with the members left set, the next BuildForm would bring the
// old values back.
void CFGSearchDlg::OnClear()
{
    m_strIdent.clear();
    m_strName.clear();
    m_strCity.clear();
    m_strState.clear();
    for (const char* id : {"airport_id", "airport_name", "city", "state"})
        SetElementValue(id, "");
    UpdateData(false);
}

void CFGSearchDlg::OnSubmit()
{
    UpdateData(true, [this](const Values&) {
        // Trimming comes before the post, so a field of spaces alone counts as empty when HasInput
        // is asked and does not narrow the search.
        for (std::string* value : {&m_strIdent, &m_strName, &m_strCity, &m_strState})
            *value = Trimmed(*value);
        PostToParent(WM_FG_SEARCH, 0);
    });
}

// Tells the state at the last read, not what is being typed. One filled field is enough.
bool CFGSearchDlg::HasInput() const
{
    return !(m_strIdent.empty() && m_strName.empty() && m_strCity.empty() && m_strState.empty());
}

// The caller owns the returned list. Empty fields are passed on as empty strings, and the members
// stay as they are, so the same search can be repeated.
std::unique_ptr<CSearchResultsList> CFGSearchDlg::Search() const
{
    return SearchDirectoryByFields(m_strIdent, m_strName, m_strCity, m_strState);
}
