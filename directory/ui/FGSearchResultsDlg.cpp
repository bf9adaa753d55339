/*
 * Draws the airports of a search as an HTML table and turns a click on a name into a message to
 * the parent. ShowResults first writes the frame into the page's mainblock element, then puts the
 * rows from ResultsHtml into the searchresults element that the frame brings with it. The handler
 * bound in the constructor posts the clicked row's index, so the parent has to look it up in the
 * same list, in the same order.
 */
#include "FGSearchResultsDlg.h"

#include "AppMessages.h"
#include "HtmlText.h"
#include "SearchResultsList.h"

#include <cstdlib>

CFGSearchResultsDlg::CFGSearchResultsDlg()
{
    // APTNUM is the zero-based row index as text, not an airport identifier: a click on the third
    // row posts 2.
    OnClick("AirportClicked", [this](const SClickedElement& element) {
        PostToParent(WM_FG_RESULT_CHOSEN, WPARAM(std::atol(element.Attribute("APTNUM").c_str())));
    });
}

std::string CFGSearchResultsDlg::ResultsHtml(const CSearchResultsList& list)
{
    std::string html = "<table width='100%' border='0' cellpadding='5' cellspacing='1' bgcolor='#CCCCCC'>"
                       "<tr><td bgcolor='#E8F0FF' width='10%'><strong>Identifier</strong></td>"
                       "<td bgcolor='#E8F0FF' width='40%'><strong>Associated City</strong></td>"
                       "<td bgcolor='#E8F0FF' width='40%'><strong>Airport Name</strong></td>"
                       "<td bgcolor='#E8F0FF' width='10%'><strong>State</strong></td></tr>";
    for (int i = 0; i < list.GetSize(); ++i) {
        const CZuriraZaruvAirport& airport = *list.At(i);
        // Airport texts are escaped so that an ampersand or angle bracket in a name shows as
        // typed.
        html += "<tr><td bgcolor='#F4F8FF'>" + HtmlEscape(airport.GetIdent()) + "</td><td bgcolor='#F4F8FF'>" +
                HtmlEscape(airport.GetCity()) + "</td><td bgcolor='#F4F8FF'><a APTNUM=" + std::to_string(i) +
                " CLASS='AirportClicked' ID='AirportClicked' HREF='#'>" + HtmlEscape(airport.GetName()) +
                "</a></td><td bgcolor='#F4F8FF'>" + HtmlEscape(airport.GetState()) + "</td></tr>";
    }
    return html + "</table>";
}

void CFGSearchResultsDlg::ShowResults(const CSearchResultsList& list)
{
    std::string menu;
    BuildNavMenu(menu);
    const std::string images = FileAddress(AppFolder() + "Services/ZuriraZaruv/images/");
    SetElementHtml("mainblock",
                   "<table width='750' border='0' align='center' cellpadding='0' cellspacing='0'>"
                   "<tr><td bgcolor='#0000FF'>" +
                       menu + "</td></tr><tr><td height='20' bgcolor='#F9E1BB'></td></tr><tr><td background='" +
                       images +
                       "header_blue_large.jpg'><table width='100%' border='0' cellspacing='0' cellpadding='0'><tr>"
                       "<td width='6'><img src='" +
                       images +
                       "spacer.gif' width='5' height='30'></td><td class='header_title' width='282'>Airport Search "
                       "Results</td><td width='58' valign='middle'>&nbsp;</td></tr></table></td></tr>"
                       "<tr><td valign='top' class='framesides'><DIV id='searchresults'></DIV></td></tr>" +
                       FooterRow(750) + "</table><br />");
    // Has to follow the frame, since the searchresults element does not exist in the page before
    // it.
    SetElementHtml("searchresults", ResultsHtml(list));
    UpdateData(false);
}
