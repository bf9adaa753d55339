/*
 * Builds the page of businesses near the airport in four boxes by category. BuildPage pushes the
 * frame, then the tabs and titled boxes, and last the content, which CategoryHtml makes by
 * filtering the airport's businesses into a CFBOList. The page runs no timers and keeps no state
 * of its own.
 */
#include "FGOffFieldDlg.h"

#include "FBOList.h"
#include "ZuriraZaruvAirport.h"

#include <algorithm>

CFGOffFieldDlg::CFGOffFieldDlg()
{
    BindFrameClicks(true, true);
}

std::string CFGOffFieldDlg::CategoryHtml(CZuriraZaruvAirport& airport, std::initializer_list<int> categories,
                                         const std::string& appFolder)
{
    const auto& businesses = airport.GetBusinesses();
    if (businesses.GetSize() == 0)
        return {};
    CFBOList list(appFolder);
    // Set when a business of these categories was left out for being on the field. It matters only
    // if the list stays empty: one restaurant on the field and none off it gives the pointer text,
    // but one of each gives the normal listing.
    bool onFieldOnly = false;
    for (int i = 0; i < businesses.GetSize(); ++i) {
        CZuriraZaruvFBO* business = businesses.At(i);
        if (std::find(categories.begin(), categories.end(), business->GetCategory()) == categories.end())
            continue;
        if (business->GetOnField() != CZuriraZaruvFBO::kOnField)
            list.Add(business);
        else
            onFieldOnly = true;
    }
    if (list.GetSize() == 0 && onFieldOnly)
        return "<I>See Businesses On Field Box for listings</I>";
    std::string html;
    list.GetOffFieldHtml(html);
    return html;
}

void CFGOffFieldDlg::BuildPage()
{
    if (!m_pAirport)
        return;
    SetElementHtml("mainblock", AirportPageFrame("<TR BGCOLOR='#F9E1BB'><TD ALIGN=CENTER VALIGN=TOP>"
                                                 "<DIV id='Food'></DIV><DIV id='Recreational'></DIV></TD>"
                                                 "<TD VALIGN=TOP><DIV id='Lodging'></DIV>"
                                                 "<DIV id='Transportation'></DIV></TD></TR>"));
    UpdateData(false);
    // Into the frame just pushed, which holds their places.
    BuildTabs(OffFieldPage);
    const struct {
        const char* element;
        const char* title;
        const char* inner;
    } boxes[] = {{"Food", "Food", "insideFood"},
                 {"Recreational", "Recreational Information", "insideRec"},
                 {"Lodging", "Lodging", "insideLodging"},
                 {"Transportation", "Transportation", "insideTransportation"}};
    // The boxes come before the content because each brings the inner element that the calls below
    // fill.
    for (const auto& box : boxes) {
        std::string html;
        BuildHeaderTable(html, box.title, box.inner, "");
        SetElementHtml(box.element, html);
    }
    SetElementHtml("pagetitle", PageTitle(*m_pAirport));
    const std::string folder = AppFolder();
    // The category groups match those the print report uses for its off-field sections, so a
    // change here needs the same change there.
    SetElementHtml("insideFood", CategoryHtml(*m_pAirport, {3}, folder));
    SetElementHtml("insideRec", CategoryHtml(*m_pAirport, {7, 8, 9}, folder));
    SetElementHtml("insideLodging", CategoryHtml(*m_pAirport, {4}, folder));
    SetElementHtml("insideTransportation", CategoryHtml(*m_pAirport, {5, 6}, folder));
    UpdateData(false);
}
