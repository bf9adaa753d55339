/*
 * Checks what the directory pages produce without running a web engine: help menu actions, HTML
 * text, picture sizes, PNG files and the print report. The plain tests call functions directly
 * with literal input. The report tests write a region into the scratch folder, then publish it as
 * the global data set, then build the report from its first airport; that order matters because
 * publishing loads what has been written so far.
 */
#include "DirectoryPageFixture.h"
#include "DirectoryPictures.h"
#include "FGPrintDlg.h"
#include "FGSearchResultsDlg.h"
#include "QzPaths.h"
#include "SearchResultsList.h"
#include "ZuriraZaruvBaseDlg.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

TEST(DirectoryHelpMenu, EntriesOpenTheirTopicPictureOrSearch)
{
    using A = SHelpAction;
    // The picture number does not follow from the menu number by one fixed offset: 43 gives
    // picture 5 but 54 gives 15, and 71 gives 2 but 72 gives 4. Numbers such as 12 and 14, on
    // either side of 13, expect the empty action.
    const struct {
        int number;
        SHelpAction action;
    } cases[] = {
        {1, {A::Topic, "help-general_info.htm"}},      {10, {A::Topic, "help-traffic_pattern.htm"}},
        {13, {A::Image, "Airport_Information_Publicat.jpg"}}, {15, {A::Image, "Preflight_Preparation_1.jpg"}},
        {23, {A::Image, "The_Airspace_4.jpg"}},        {24, {A::Image, "The_Airspace_5.jpg"}},
        {43, {A::Image, "Airport_Operations_5.jpg"}},  {54, {A::Image, "Airport_Operations_15.jpg"}},
        {68, {A::Image, "Metar_TAF_4.jpg"}},           {71, {A::Image, "Phone_Contacts_2.jpg"}},
        {72, {A::Image, "Phone_Contacts_4.jpg"}},      {74, {A::SearchPage, ""}},
        {75, {A::SearchPage, ""}},                     {0, {}},
        {12, {}},                                      {14, {}},
        {73, {}},                                      {76, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CZuriraZaruvBaseDlg::HelpMenuAction(c.number), c.action) << c.number;

    std::string menu;
    CZuriraZaruvBaseDlg::BuildNavMenu(menu);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(menu.rfind("<div id=\"nav\">\n<ul>\n", 0), 0u);
    EXPECT_NE(menu.find("HELPNUM=23 CLASS='HelpMenu' ID='HelpMenu' href=\"#\">Class-C Airspace &gt;&gt;</a>\n<ul>\n"),
              std::string::npos);
    // Entry 73 is a bare separator in the menu, which agrees with its empty action in the table
    // above.
    EXPECT_NE(menu.find("HELPNUM=73 CLASS='HelpMenu' ID='HelpMenu' href=\"#\">|</li>\n"), std::string::npos);
}

TEST(DirectoryHelpMenu, TopicsPointTheirPicturesAtTheProgram)
{
    EXPECT_EQ(CZuriraZaruvBaseDlg::HelpTopicText("<p>plain</p>", "/opt/qz"), "<p>plain</p>");
    // Three things happen at once: the /images/ path is replaced by the program's service folder,
    // backslashes become slashes without doubling the trailing one, and the
    // airport-diagram-help.gif tag disappears altogether.
    EXPECT_EQ(CZuriraZaruvBaseDlg::HelpTopicText(
                  "<img src='/images/help-airport_diagram.jpg'><img src=\"images/airport-diagram-help.gif\" />",
                  "C:\\Apps\\Nav\\"),
              "<img src='file://C:/Apps/Nav/Services/ZuriraZaruv/help-airport_diagram.jpg'>");
}

TEST(DirectoryPageFrame, TabButtonsHaveTwoLooks)
{
    std::string on, off, two;
    CZuriraZaruvBaseDlg::BuildTabButton(on, 1, "Off-Field Info", "airportofffield");
    CZuriraZaruvBaseDlg::BuildTabButton(off, 0, "Off-Field Info", "airportofffield");
    CZuriraZaruvBaseDlg::BuildTabButton(two, 2, "Off-Field Info", "airportofffield");
    // Only state 1 gives the "on" look; 2 must give exactly the same text as 0.
    EXPECT_EQ(off, two);
    EXPECT_NE(on.find("<td class='topnav_on'><NOBR><a ID='airportofffield' HREF=''>Off-Field Info</a></NOBR></td>"),
              std::string::npos);
    EXPECT_NE(off.find("button_off_rightcap.jpg' height='19' width='9'>"), std::string::npos);
    // Pins the position as well as the text: exactly 40 characters come before the first match.
    EXPECT_EQ(on.find("cellpadding='0'cellspacing='0'>"), 40u);
}

TEST(DirectoryPictures, ScaledToFitTheirBox)
{
    // Both functions keep the proportions, enlarge small pictures and drop fractions. For 1200 x
    // 900 the page width 330 gives a height of 247.5, kept as 247; for 200 x 860 the print height
    // 600 gives a width of 139.5, kept as 139. A zero width gives an empty size instead of a
    // division by zero.
    const struct {
        int width, height;
        SPictureSize page, print;
    } cases[] = {
        {660, 430, {330, 215}, {600, 390}},  {200, 860, {100, 430}, {139, 600}}, {100, 100, {330, 330}, {600, 600}},
        {1200, 900, {330, 247}, {600, 450}}, {300, 900, {143, 430}, {200, 600}}, {0, 10, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaledToBox(c.width, c.height, 330, 430), c.page) << c.width << " x " << c.height;
        EXPECT_EQ(FittedToSquare(c.width, c.height, 600), c.print) << c.width << " x " << c.height;
    }
}

class DirectoryPictureFiles : public DirectoryPageFixture {};

TEST_F(DirectoryPictureFiles, DiagramIsWrittenAtPageSizeAndFullSize)
{
    CGDImage diagram;
    diagram.Create(660, 430);
    const std::string scaled = At("image.PNG");
    // The box is 330 x 430 and the width is the tighter limit: 660 is halved to 330, so 430
    // becomes 215.
    EXPECT_EQ(SaveScaledPng(diagram, 330, 430, scaled), (SPictureSize{330, 215}));
    ASSERT_TRUE(SaveFullSizePng(diagram, At("image3.PNG")));
    // Reads the files back, since the returned size alone does not prove what was written.
    CGDImage written;
    written.LoadFile(scaled);
    EXPECT_EQ(written.GetWidth(), 330);
    EXPECT_EQ(written.GetHeight(), 215);
    written.LoadFile(At("image3.PNG"));
    EXPECT_EQ(written.GetWidth(), 660);
    // A page writing into a folder that is not there writes nothing.
    EXPECT_EQ(SaveScaledPng(diagram, 330, 430, At("missing/image.PNG")), SPictureSize{});
}

TEST(DirectoryPictureSets, EveryWindowHasItsOwnPictureFiles)
{
    CDirectoryPictureSet first, second;
    // The same base name must give different files, or one window would overwrite the picture
    // another is showing.
    EXPECT_NE(first.FileName("image.PNG"), second.FileName("image.PNG"));
    // Each showing of a picture has its own address, so no page shows an old copy.
    EXPECT_NE(first.NewAddress("/l/a.PNG"), first.NewAddress("/l/a.PNG"));
}

class DirectoryPrint : public DirectoryPageFixture {};

TEST_F(DirectoryPrint, ReportOfAnAirportWithThreeGraphics)
{
    SDirectoryRegion region{"WA", "Washington"};
    SDirAirport paine = Airport(1, "PAE", "SNOHOMISH CO (PAINE FLD)", "EVERETT");
    paine.airspace[0] = 1;
    paine.airspace[1] = 2;
    paine.airspace[2] = 3;
    region.airports = {paine};
    region.frequencies = {{1, 1, "128.65"}};
    region.businesses = {{10, 1, 1, 0, "Everett Air", 2}, {11, 1, 0, 4, "Harbor Inn", 4}};
    // The first number of a detail row is the key of its business, 10 or 11; the second number of
    // a business row is the key of its airport.
    region.businessDetails = {{10, "hours", "0700-2100"}, {10, "oxygen", "1"}, {11, "phone", "425-555-0100"}};
    WriteDirectoryRegion(Folder(), region);
    Publish();
    CZuriraZaruvAirport& airport = *g_pZuriraZaruvData->At(0)->GetAirportList().At(0);
    CDirectoryPictureSet pictures("pae-");
    // Slot 0 holds the diagram's size and slots 1 to 3 those of airspace graphics 0 to 2. The
    // sizes are set by hand because this test writes no picture files.
    pictures.SetFullSize(0, {1200, 900});
    pictures.SetFullSize(1, {800, 800});
    pictures.SetFullSize(2, {1624, 812});
    pictures.SetFullSize(3, {400, 1624});
    // A fixed time keeps the report the same on every run. It is 11:06:40 UTC, so the local date
    // is also the same in time zones from UTC-11 to UTC+12.
    constexpr std::time_t kMarch11th2013 = 1363000000;
    const std::string report = CFGPrintDlg::BuildReport(airport, pictures, "/opt/qz/", "/home/p/Local/", kMarch11th2013);

    // Opened as binary so that line endings are not converted and the comparison is byte for byte.
    std::ifstream golden(std::string(qz::TestDataDir()) + "/print.html", std::ios::binary);
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(report, expected.str());
}

// The program's and the settings' folders may carry any name (a stick called
// "Jo's #1"): every address the pages give them stays whole inside its quoted
// attribute, with no part read as a fragment or a query.
TEST_F(DirectoryPrint, FolderNamesWithMarkupOrAddressCharactersStayOneAddress)
{
    const std::string folder = "/media/jo/Jo's #1 <Stick>/";
    // The folder with its special characters as percent codes: the apostrophe is %27, space %20, #
    // %23, < %3C and > %3E. Slashes stay, as they separate the parts of the path.
    const std::string address = "file:///media/jo/Jo%27s%20%231%20%3CStick%3E/";
    SDirectoryRegion region{"WA", "Washington"};
    region.airports = {Airport(1, "PAE", "SNOHOMISH CO (PAINE FLD)", "EVERETT")};
    region.businesses = {{10, 1, 0, 4, "Harbor Inn", 4}};
    WriteDirectoryRegion(Folder(), region);
    Publish();
    CZuriraZaruvAirport& airport = *g_pZuriraZaruvData->At(0)->GetAirportList().At(0);
    CDirectoryPictureSet pictures("pae-");
    pictures.SetFullSize(0, {1200, 900});
    // The folder is handed over raw, both as the program's folder and as the start of the picture
    // folder, so the escaping has to happen inside the calls under test.
    const std::string report = CFGPrintDlg::BuildReport(airport, pictures, folder, folder + "Local/", 1363000000);
    const std::string help =
        CZuriraZaruvBaseDlg::HelpTopicText("<img src='/images/help-airport_diagram.jpg'>", folder);
    // The last case uses a new picture set, whose first address ends in ?v1. That question mark
    // starts a real query and so must stay unescaped, unlike characters from the folder name.
    const struct {
        std::string page;
        std::string wanted;
    } cases[] = {
        {report, "href='" + address + "Services/ZuriraZaruv/print.css'"},
        {report, "SRC='" + address + "Local/pae-image3.PNG'"},
        {report, "SRC='" + address + "Services/ZuriraZaruv/Images/Locations/4.gif'"},
        {help, "src='" + address + "Services/ZuriraZaruv/help-airport_diagram.jpg'"},
        {CDirectoryPictureSet().NewAddress(folder + "Local/a.PNG"), address + "Local/a.PNG?v1"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(c.page.find(c.wanted), std::string::npos) << c.wanted;
        // Finding the escaped address proves only one good use; this also fails if the raw name
        // appears anywhere else in the page.
        EXPECT_EQ(c.page.find("Jo's"), std::string::npos) << c.wanted;
    }
}
