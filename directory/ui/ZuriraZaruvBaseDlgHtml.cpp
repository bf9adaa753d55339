// The HTML the directory's pages share: tab buttons, boxed sections, the
// help menu and what its entries do.

#include "HtmlText.h"
#include "ReplaceAll.h"
#include "ZuriraZaruvAirport.h"
#include "ZuriraZaruvBaseDlg.h"

#include <vector>

namespace {

// One node of the help menu tree. The number is what a click reports and what HelpMenuAction
// decodes; the caption is inserted as ready HTML, so special characters have to be written as
// entities.
struct SMenuEntry {
    int number;
    const char* caption;   // null: a separator
    std::vector<SMenuEntry> submenu;
};

// The tree is built once, on the first call. Numbers run from 0 to 75 in reading order, submenus
// included, and the tables and tests behind HelpMenuAction repeat them by hand. Inserting an entry
// in the middle and renumbering the rest therefore means changing kPictureRuns, kHelpTopics and
// the single numbers tested there as well.
const std::vector<SMenuEntry>& HelpMenu()
{
    static const std::vector<SMenuEntry> menu{
        {0, "Help", {{1, "General", {}}, {2, "Abbreviations", {}}, {3, "Airport Diagram", {}},
                     {4, "Airport Finder", {}}, {5, "Airspace Graphic", {}}, {6, "Businesses on Field", {}},
                     {7, "Flight Operational Info", {}}, {8, "Frequencies FSS", {}},
                     {9, "Low Use Airports and Military Fields", {}}, {10, "Traffic Pattern Altitude", {}}}},
        {11, nullptr, {}},
        {12, "General Info",
         {{13, "Airport Info Publications ", {}},
          {14, "Preflight Preparation &gt;&gt; ",
           {{15, "Flight Service", {}}, {16, "NOTAMs", {}}, {17, "Reach Out", {}}, {18, "Noise Abatement", {}}}},
          {19, "The Airspace &gt;&gt;",
           {{20, "Types of Airspace", {}}, {21, "Class-A Airspace", {}}, {22, "Class-B Airspace", {}},
            {23, "Class-C Airspace &gt;&gt;", {{24, "Satellite or Secondary Airport", {}}}},
            {25, "Class-D Airspace", {}}, {26, "Classes E and G Airspace", {}}, {27, "Special-Use Airspace", {}},
            {28, "Other Airspace", {}}, {29, "Published VFR Routes", {}}}},
          {30, "Airspace Operations &gt;&gt;",
           {{31, "VFR Use of Terminal Radar Service", {}}, {32, "Arrival or Transit", {}},
            {33, "Sample Callups", {}}, {34, "Departure: Primary Airport", {}},
            {35, "Departure: Satellite Airport", {}}, {36, "Departure Notes", {}}}},
          {37, "Airport Operations &gt;&gt;",
           {{38, "The Traffic Pattern", {}}, {39, "Avoiding Collisions", {}}, {40, "Weather Minima", {}},
            {41, "AWOS, ASOS, VOT", {}},
            {42, "Operating in Delta Airspace &gt;&gt;",
             {{43, "General", {}}, {44, "Traversing", {}}, {45, "Landing", {}}, {46, "Departing", {}},
              {47, "Light Signals", {}}}},
            {48, "Uncontrolled Airports &gt;&gt;",
             {{49, "The Traffic Pattern", {}}, {50, "CTAF", {}}, {51, "Arrival", {}}, {52, "Departure", {}},
              {53, "Radio Protocol", {}}, {54, "Aeronautical Advisory Stations", {}}}}}},
          {55, "Airport Markings and Lights &gt;&gt;",
           {{56, "Runway and Taxiway", {}}, {57, "Other Markings and Signs", {}}, {58, "Lights and Beacons", {}},
            {59, "Pilot Control of Lights", {}}}},
          {60, "Radio Communications &gt;&gt;",
           {{61, "Contact Procedures", {}}, {62, "Non-Standard Phraseology", {}}, {63, "Flight Following", {}}}},
          {64, "METAR and TAF &gt;&gt;",
           {{65, "Key (Sample)", {}}, {66, "Explanation 1", {}}, {67, "Explanation 2", {}},
            {68, "Significant Weather: Codes", {}}}},
          {69, "Phone Contacts &gt;&gt;",
           {{70, "Airmen Certification", {}}, {71, "FSS", {}}, {72, "Lodging and Rental Cars", {}}}}}},
        {73, nullptr, {}},
        {74, "Airport Search", {{75, "Simple Search", {}}}}};
    return menu;
}

// Walks the tree depth first and appends to html. BuildHelpMenuItem only opens the list item and
// its link, so the closing tags are added here.
void AppendEntries(const std::vector<SMenuEntry>& entries, std::string& html)
{
    for (const SMenuEntry& entry : entries) {
        html += CZuriraZaruvBaseDlg::BuildHelpMenuItem(entry.number);
        if (!entry.caption) {
            html += "|</li>\n";
        } else if (entry.submenu.empty()) {
            html += std::string(entry.caption) + "</a></li>\n";
        } else {
            // The nested list goes inside the parent's item, before that item is closed. The
            // pointer thus still counts as over the parent while it is on a submenu entry.
            html += std::string(entry.caption) + "</a>\n<ul>\n";
            AppendEntries(entry.submenu, html);
            html += "</ul>\n</li>\n";
        }
    }
}

// The help pictures of a run of entry numbers: first..last show
// stem + (firstPicture + k) + ".jpg".
struct SPictureRun {
    int first, last;
    const char* stem;
    int firstPicture;
};

// Both ends of a run are included and the runs do not overlap. Picture numbers can continue over a
// submenu heading: entries 38 to 41 use Airport_Operations_ pictures 1 to 4, entries 43 to 47 use
// 5 to 9, and 49 to 54 use 10 to 15. Entry 23 has a submenu but lies within a run too, so a click
// on it shows The_Airspace_4.jpg.
const SPictureRun kPictureRuns[] = {
    {15, 18, "Preflight_Preparation_", 1}, {20, 29, "The_Airspace_", 1},
    {31, 36, "Airspace_Operations_", 1},   {38, 41, "Airport_Operations_", 1},
    {43, 47, "Airport_Operations_", 5},    {49, 54, "Airport_Operations_", 10},
    {56, 59, "Airport_Marking_Lighting_", 1}, {61, 63, "Radio_Communications_", 1},
    {65, 68, "Metar_TAF_", 1},             {70, 71, "Phone_Contacts_", 1},
};

// Block names for entries 1 to 10 in menu order, entry n at index n - 1. A change in length needs
// the same change in HelpMenuAction's upper bound.
const char* const kHelpTopics[] = {
    "help-general_info.htm",  "help-abbrev.htm",     "help-airport_diagram.htm", "help-airport_finder.htm",
    "help-airspace_graphic.htm", "help-businesses_on_field.htm", "help-operation.htm", "help-frequency.htm",
    "help-low_use.htm",       "help-traffic_pattern.htm"};

} // namespace

// Returns just the opening part of an item; the caller adds caption and closing tags. The mouse
// handlers add and remove the class sfhover together with its leading space, so the item's other
// classes stay intact. All items share the name HelpMenu, to which the constructor binds one
// handler, and HELPNUM tells them apart.
std::string CZuriraZaruvBaseDlg::BuildHelpMenuItem(int helpNumber)
{
    return "<li onmouseover='javascript:this.className+=\" sfhover\";' "
           "onmouseout='javascript:this.className=this.className.replace(\" sfhover\", \"\");'>"
           "<a HELPNUM=" +
           std::to_string(helpNumber) + " CLASS='HelpMenu' ID='HelpMenu' href=\"#\">";
}

// Appends to html, unlike BuildTabButton and BuildHeaderTable, which replace what the string held.
void CZuriraZaruvBaseDlg::BuildNavMenu(std::string& html)
{
    html += "<div id=\"nav\">\n<ul>\n";
    AppendEntries(HelpMenu(), html);
    html += "</ul>\n</div>\n";
}

SHelpAction CZuriraZaruvBaseDlg::HelpMenuAction(int helpNumber)
{
    if (helpNumber >= 1 && helpNumber <= 10)
        return {SHelpAction::Topic, kHelpTopics[helpNumber - 1]};
    if (helpNumber == 13)
        return {SHelpAction::Image, "Airport_Information_Publicat.jpg"};
    // The last phone contact has no picture 3.
    if (helpNumber == 72)
        return {SHelpAction::Image, "Phone_Contacts_4.jpg"};
    // Entry 45, for example, falls in the run 43 to 47 with first picture 5, and 5 + 45 - 43 gives
    // Airport_Operations_7.jpg.
    for (const SPictureRun& run : kPictureRuns)
        if (helpNumber >= run.first && helpNumber <= run.last)
            return {SHelpAction::Image,
                    run.stem + std::to_string(run.firstPicture + helpNumber - run.first) + ".jpg"};
    // The heading and its single entry both lead to the search page.
    if (helpNumber == 74 || helpNumber == 75)
        return {SHelpAction::SearchPage, {}};
    // Separators, headings that no test above covers, such as 12 and 14, and numbers outside the
    // menu do nothing.
    return {};
}

// Works on its own copy of the text. The matches are literal, so a topic that spells a picture's
// path or the image tag differently keeps it unchanged.
std::string CZuriraZaruvBaseDlg::HelpTopicText(std::string text, const std::string& appFolder)
{
    const std::string pictures = FileAddress(SlashedFolder(appFolder) + "Services/ZuriraZaruv/");
    ReplaceAll(text, "/images/help-airport_diagram.jpg", pictures + "help-airport_diagram.jpg");
    ReplaceAll(text, "/images/help-airspace_graphic.jpg", pictures + "help-airspace_graphic.jpg");
    ReplaceAll(text, "<img src=\"images/airport-diagram-help.gif\" />", "");
    return text;
}

// Replaces out with one tab button. Only the value 1 gives the selected look; the bool passed by
// BuildTabs converts to 1 or 0. The caption goes in as HTML, so an ampersand has to arrive already
// encoded, and id has to be the name that BindFrameClicks binds for the tab.
void CZuriraZaruvBaseDlg::BuildTabButton(std::string& out, int on, const std::string& caption,
                                         const std::string& id)
{
    const std::string images = FileAddress(AppFolder() + "Services/ZuriraZaruv/images/");
    const std::string look = on == 1 ? "on" : "off";
    out = "<table border='0' bordercolor='#00ff00' cellpadding='0'cellspacing='0'><tr><td width='17%'>"
          "<table border='0' cellpadding='0' cellspacing='0' width='100%'><tr>";
    // The look is part of the picture names and the style class: a selected tab uses
    // button_on_leftcap.jpg and topnav_on.
    out += "<td><img src='" + images + "button_" + look + "_leftcap.jpg' height='19' width='9'></td>";
    out += "<td background='" + images + "button_" + look + "_bg.jpg' width='69%'>";
    out += "<div align='center'><table border='0' cellpadding='0' cellspacing='0' width='100%'><tr><td><img src='" +
           images + "spacer.gif' height='3'></td></tr><tr>";
    out += "<td class='topnav_" + look + "'><NOBR><a ID='" + id + "' HREF=''>" + caption + "</a></NOBR></td>";
    out += "</tr></table></div></td>";
    out += "<td><img src='" + images + "button_" + look + "_rightcap.jpg' height='19' width='9'></td>";
    out += "</tr></table></td></tr></table>";
}

// Replaces out with a titled box whose body is an empty element named divId, to be filled once the
// box is in the page. Title and right-hand text are inserted as HTML without escaping. The table's
// width of 346 matches the picture that closes the box at the bottom.
void CZuriraZaruvBaseDlg::BuildHeaderTable(std::string& out, const std::string& title, const std::string& divId,
                                           const std::string& rightText)
{
    const std::string images = FileAddress(AppFolder() + "Services/ZuriraZaruv/images/");
    out = "<table width='346' border='0' cellspacing='0' cellpadding='0'>\n<tr>\n";
    out += "<td valign='top' background='" + images + "header_blue.jpg'>\n";
    out += "<table width='100%' border='0' cellspacing='0' cellpadding='0'>\n<tr>\n<td><img src='" + images +
           "spacer.gif' width='5' height='30'></td>\n";
    out += "<td class='header_title' ALIGN=left WIDTH=100%>" + title + "</td>\n";
    out += "<td class='header_title' align=right valign='middle'><font size='-10'><NOBR>" + rightText +
           "&nbsp;</NOBR></font></td>\n";
    out += "</tr>\n</table>\n</td>\n</tr>\n<tr>\n<td valign='top' class=framesides>\n";
    out += "<DIV id='" + divId + "'>\n</DIV>\n";
    out += "</td>\n</tr>\n<tr>\n<td valign='top'><img src='" + images +
           "header_blue_bot.jpg' width='346' height='7'></td>\n</tr>\n</table>\n<br />\n";
}

// Yields a complete table row, so it has to be placed directly inside a table. Callers pass the
// width of their own table, 750 for the search results and 820 for the airport pages.
std::string CZuriraZaruvBaseDlg::FooterRow(int width)
{
    return "<TR><TD BGCOLOR='#FFFFFF' COLSPAN=2><TABLE ALIGN=CENTER WIDTH=" + std::to_string(width) +
           " BACKGROUND='" + FileAddress(AppFolder() + "Services/ZuriraZaruv/footer_blank.jpg") + "'><TR><TD ALIGN=CENTER HEIGHT=35 CLASS='footer'>"
           "<B>Directory information is for planning only. Not for Navigation.</B></TD></TR></TABLE></TD></TR>";
}

// The frame has to be in the page before BuildTabs runs, because the three tab elements that it
// fills are created here, empty. The gobutton input is the one BindFrameClicks ties to printing.
// contentRows lands directly inside a table and so has to consist of whole rows.
std::string CZuriraZaruvBaseDlg::AirportPageFrame(const std::string& contentRows)
{
    std::string menu;
    BuildNavMenu(menu);
    return "<TABLE CLASS='frame_template' WIDTH=820 ALIGN=CENTER BORDER=0 CELLPADDING=0 CELLSPACING=0>"
           "<TR><TD BGCOLOR='#0000FF' COLSPAN=2>" +
           menu +
           "</TD></TR><TR><TD BGCOLOR='#FFFFFF' COLSPAN=2><DIV id='pagetitle' CLASS='pagetitle' ALIGN=CENTER>"
           "</DIV></TD></TR><TR><TD BGCOLOR='#FFFFFF'><TABLE WIDTH=100%><TR><TD BGCOLOR='#F9E1BB'>"
           "<TABLE WIDTH=100><TR><TD><DIV id='airportinfotab'></DIV></TD><TD><DIV id='airportspacetab'></DIV></TD>"
           "<TD><DIV id='airportofffieldtab'></DIV></TD></TR></TABLE></TD></TR></TABLE></TD>"
           "<TD BGCOLOR='#F9E1BB' ALIGN=RIGHT><strong>Print</strong> "
           "<input id='gobutton' type='button' value='Go' />&nbsp;&nbsp;</TD></TR>"
           "<TR><TD CLASS='maincontent' COLSPAN=2><TABLE WIDTH=100% CELLPADDING=6>" +
           contentRows + "</TABLE></TD></TR>" + FooterRow(820) + "</TABLE>";
}

// Escapes the joined text once, so the result is ready HTML and must not be escaped again.
std::string CZuriraZaruvBaseDlg::PageTitle(const CZuriraZaruvAirport& airport)
{
    return HtmlEscape(airport.GetState() + ", " + airport.GetCity() + "; " + airport.GetName() + " (" +
                      airport.GetIdent() + ")");
}
