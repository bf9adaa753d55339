/*
 * Draws flight logs from small legs and compares the page content with the texts, lines and
 * colours expected at exact positions. A test builds a leg with NewLeg and Point, sets the log
 * values by hand or has ComputeNavLog work them out, then lets AddFlightLog draw into a document
 * that is read in memory. The heights follow the layout: the first segment row has its top at 700
 * and the next ones lie 40 lower each. Two tests read the real airport or VOR data, and the VOR
 * list is a global set just while drawing.
 */
#include "QzPaths.h"
#include "ReportTestSupport.h"

#include "AirportList.h"
#include "DataFileAccess.h"
#include "FakeWinds.h"
#include "TripFixture.h"
#include "NavListGlobals.h"
#include "PDFFlightLog.h"
#include "VORList.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>

namespace {

using FlightLogTest = ReportTest;

// The point names a page lists, in drawing order.
std::vector<std::string> PointNames(const std::string& content)
{
    // Point names stand at x 42, and the test using this names its points P0, P1 and so on, so
    // positions in that column do not match.
    static const std::regex name(R"(42 \d+ Td\r\n\((P\d+)\) Tj)");
    std::vector<std::string> names;
    for (std::sregex_iterator it(content.begin(), content.end(), name), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

TEST_F(FlightLogTest, FourteenSegmentsFillAPageAndItsLastPointOpensTheNext)
{
    struct Case {
        int points;
        int pages;
        int totalsRow;   // segment row of the totals on the last page
    };
    // With 29 points the pages list P0 to P14 and P14 to P28, which fills both; one more point
    // opens a third page with P28 and P29.
    const Case cases[] = {{0, 1, 0}, {5, 1, 5}, {15, 1, 14}, {16, 2, 2}, {29, 2, 14}, {30, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        auto leg = NewLeg();
        for (int i = 0; i < c.points; ++i)
            leg->Add(Point("P" + std::to_string(i), "P" + std::to_string(i), CWaypoint::kVOR));
        CPDF pdf(PathOf("log.pdf"));
        CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);

        ASSERT_EQ(PageCount(pdf), c.pages);
        int next = 0;
        for (int page = 0; page < c.pages; ++page) {
            const std::vector<std::string> names = PointNames(PageContent(pdf, page));
            // next is the point that opens the page: with 16 points the first page takes 15, next
            // becomes 14, and 16 - 14 leaves two names.
            const int expected = std::min(15, c.points - next);
            ASSERT_EQ(static_cast<int>(names.size()), expected) << "page " << page;
            for (int i = 0; i < expected; ++i)
                EXPECT_EQ(names[i], "P" + std::to_string(next + i));
            next += expected - 1;   // the closing point opens the next page
            EXPECT_TRUE(Contains(PageContent(pdf, page), TextAt("Page " + std::to_string(page + 1), 12, 297, 18,
                                                                 CPDF::kAlignCenter)));
        }
        // Row 5 puts the bottom at 460 and the caption at 448; row 14 puts them at 100 and 88.
        const int bottom = 660 - 40 * c.totalsRow;
        EXPECT_TRUE(Contains(PageContent(pdf, c.pages - 1),
                             TextAt("Total Fuel", 10, 352, bottom - 12, CPDF::kAlignCenter)));
    }
}

// One leg takes the segment cells through their special cases: direct and airway, climb, level and
// descent, known and missing wind, fuel left and fuel out. The values are set by hand, so the
// expected texts can be worked out from the lines below.
TEST_F(FlightLogTest, SegmentCellsShowTheLogAndItsRunningValues)
{
    auto leg = NewLeg();
    leg->SetFuelOnBoard(50);
    CWaypoint* departure = Point("KSEA", "SEATTLE-TACOMA INTERNATIONAL AIRPORT", CWaypoint::kAirport);
    departure->SetElevation(500);
    departure->SetActualAltitude(500);
    departure->SetHeading(10);
    // The course shown is heading minus variation: 10 - (-5) is 15.
    departure->SetMagVar(-5);
    // Leaves 50 - 3 = 47.0 on board; the 62.0 still required is the 60 and 2 of the later
    // segments, and the total is 65.0.
    departure->SetFuelUsed(3);
    // To the nearest minute 89 s reads 0:01 and the 3570 s further down 1:00; the total of 3659 s
    // reads 1:01.
    departure->SetTime(89);
    departure->SetSegmentDistance(10);
    departure->SetGroundSpeed(120);
    CWaypoint* vor = Point("SEA", "SEATTLE", CWaypoint::kVOR, 40, -100);   // no VOR list: no frequency
    // The airway belongs to the segment that starts at this point; its zeros are dropped, so it
    // prints as V23.
    vor->SetAirwayName("V0023");
    vor->SetAirwayMEA(4000);
    vor->SetActualAltitude(4500);
    vor->SetHeading(350);
    // 350 - (-15) is 365, which wraps to 5.
    vor->SetMagVar(-15);
    vor->SetWind(270, 15);
    // More than the 47 on board: the cell stops at 0.0 and gets a coloured ground, and the next
    // row stays at 0.0.
    vor->SetFuelUsed(60);
    vor->SetTime(3570);
    vor->SetSegmentDistance(20.04);
    // A computed point, nameless and without an airway of its own; its row must still show V23
    // from the point before.
    CWaypoint* topOfDescent = Point("", "", CWaypoint::kFirstComputed + 1);
    topOfDescent->SetActualAltitude(4500);
    // Direction -1 stands for no forecast and prints "?", unlike the departure, whose wind is not
    // set here and prints "-".
    topOfDescent->SetWind(-1, 10);
    topOfDescent->SetFuelUsed(2);
    // It has neither ident nor name, so the log calls it a turn and prints its position and the
    // new airway.
    CWaypoint* turn = Point("", "", CWaypoint::kFix);
    turn->SetAirwayName("J0005");
    turn->SetActualAltitude(4500);
    CWaypoint* destination = Point("KPAE", "PAINE", CWaypoint::kAirport);
    // Lower than the 4500 before it, which makes the last row a descent with its arrow and 600 as
    // the height to reach.
    destination->SetActualAltitude(600);
    for (CWaypoint* point : {departure, vor, topOfDescent, turn, destination})
        leg->Add(point);

    CPDF pdf(PathOf("log.pdf"));
    CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);
    const std::string content = FirstPageContent(pdf);
    // The leg's distance runs between the positions; the segments' come from the log.
    const double totalNm = leg->GetTotalDistance();
    char left[32], total[32];
    // The first segment's 10 is taken off the leg's whole distance, since the cell counts what
    // remains after that segment.
    std::snprintf(left, sizeof left, "%.1f", totalNm - 10);
    std::snprintf(total, sizeof total, "%.0f", totalNm);

    const int L = CPDF::kAlignLeft, C = CPDF::kAlignCenter, R = CPDF::kAlignRight;
    struct Expect {
        const char* what;
        std::string part;
    };
    // Segment row tops: 700, 660, 620, 580; point row tops 720, 680, ...
    const Expect expected[] = {
        {"direct route", TextAt("D->", 12, 190, 675, C)},
        {"climb value", TextAt("4500", 12, 258, 665, R)},
        {"climb arrow", "218.00 695.00 m\r\n213.00 690.00 l\r\n"},
        {"course", TextAt("15", 12, 275, 675, C)},
        {"calm", TextAt("-", 12, 307, 675, C)},
        {"segment fuel", TextAt("3.0", 12, 327, 687, L)},
        {"fuel still required", TextAt("62.0", 12, 378, 664, R)},
        {"fuel on board", TextAt("47.0", 12, 400, 675, C)},
        {"distance", TextAt("10.0", 12, 422, 687, L) },
        {"distance left", TextAt(left, 12, 483, 664, R)},
        {"89 s to the minute", TextAt("0:01", 12, 487, 687, L)},
        {"ground speed", TextAt("120", 12, 565, 675, C)},
        {"airway", TextAt("V23", 11, 190, 642, C)},
        {"airway MEA", TextAt("4000", 10, 190, 628, C)},
        {"level", TextAt("4500", 12, 235, 635, C)},
        {"course wraps", TextAt("5", 12, 275, 635, C)},
        {"wind direction", TextAt("270", 12, 307, 647, C)},
        {"wind at", TextAt("@", 6, 307, 640, C)},
        {"wind speed", TextAt("15", 12, 307, 627, C)},
        {"fuel out", "1.000 0.750 0.750 rg\r\n381.00 660.00 m\r\n"},
        {"empty tank", TextAt("0.0", 12, 400, 635, C)},
        {"3570 s to the minute", TextAt("1:00", 12, 487, 647, L)},
        {"computed point keeps the airway", TextAt("V23", 11, 190, 602, C)},
        {"no forecast", TextAt("?", 12, 307, 595, C)},
        {"still empty", TextAt("0.0", 12, 400, 595, C)},
        {"turn point", TextAt("** Turn J5 **", 12, 42, 589, L)},
        {"turn point position", TextAt("N 47 00.0  W 122 00.0", 9, 42, 578, L)},
        {"turn airway", TextAt("J5", 11, 190, 562, C)},
        {"descent arrow", "218.00 563.00 m\r\n213.00 568.00 l\r\n"},
        {"descent value", TextAt("600", 12, 258, 545, R)},
        {"airport ident", TextAt("KPAE", 12, 42, 536, L)},
        {"airport position", TextAt("N 47 00.0  W 122 00.0", 9, 42, 525, L)},
        {"vor ident", TextAt("SEA", 12, 105, 656, L)},
        {"total fuel", TextAt("65.0", 12, 352, 475, C)},
        {"total distance", TextAt(total, 12, 452, 475, C)},
        {"total time", TextAt("1:01", 12, 517, 475, C)},
        {"time caption", TextAt("Total Time", 10, 517, 448, C)},
    };
    for (const Expect& e : expected)
        EXPECT_TRUE(Contains(content, e.part)) << e.what << ": " << e.part;
    // 116.8 is the frequency the VOR test below expects for SEA; here no list is set, so its row
    // must not show it.
    EXPECT_FALSE(Contains(content, "656 Td\r\n(116")) << "a frequency without a VOR list";
}

// The fuel still to burn is shown in tenths, as the segment's: in whole
// gallons the last 0.4 gallon read as none.
TEST_F(FlightLogTest, TheFuelStillRequiredIsShownInTenths)
{
    auto leg = NewLeg();
    leg->SetFuelOnBoard(20);
    CWaypoint* departure = Point("KSEA", "SEATTLE-TACOMA INTL", CWaypoint::kAirport);
    departure->SetFuelUsed(1.3);
    departure->SetTime(600);
    departure->SetSegmentDistance(20);
    CWaypoint* vor = Point("PAE", "PAINE", CWaypoint::kVOR, 40, -100);
    vor->SetFuelUsed(0.4);
    vor->SetTime(180);
    vor->SetSegmentDistance(6);
    for (CWaypoint* point : {departure, vor, Point("KPAE", "SNOHOMISH COUNTY", CWaypoint::kAirport)})
        leg->Add(point);
    CPDF pdf(PathOf("log.pdf"));
    CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);
    const std::string content = FirstPageContent(pdf);
    // The cell leaves out its own segment's fuel: 0.4 remains after the first, nothing after the
    // second.
    for (const auto& [shown, top] : {std::pair{"0.4", 664}, {"0.0", 624}})
        EXPECT_TRUE(Contains(content, TextAt(shown, 12, 378, top, CPDF::kAlignRight))) << shown;
}

// An airway planned below its minimum en-route altitude is said on the log
// the pilot flies by, under its title; planned above, nothing is.
TEST_F(FlightLogTest, AnAirwayPlannedBelowItsMeaIsSaidUnderTheTitle)
{
    const std::string said = "V23 from SEA to PAE has a minimum en-route altitude of 4000 ft, above the 3000 ft "
                             "planned.";
    for (const auto& [plannedFt, shown] : {std::pair{3000, true}, {4500, false}}) {
        auto leg = NewLeg();
        CWaypoint* vor = Point("SEA", "SEATTLE", CWaypoint::kVOR, 40, -100);
        // Airway and MEA are set on SEA, where the segment starts, and the message names the
        // segment by both its ends.
        vor->SetAirwayName("V0023");
        vor->SetAirwayMEA(4000);
        for (CWaypoint* point : {Point("KSEA", "SEATTLE-TACOMA INTL", CWaypoint::kAirport), vor,
                                 Point("PAE", "PAINE", CWaypoint::kVOR), Point("KPAE", "PAINE FLD", CWaypoint::kAirport)})
            leg->Add(point);
        leg->SetAltitude(plannedFt, false);
        CPDF pdf(PathOf("log.pdf"));
        CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);
        EXPECT_EQ(Contains(FirstPageContent(pdf), TextAt(said, 8, 306, 736, CPDF::kAlignCenter)), shown) << plannedFt;
        EXPECT_EQ(Contains(FirstPageContent(pdf), "minimum en-route"), shown) << plannedFt;
    }
}

// The point's name fills its line: the longest names of data/'s airports
// that 8 points can hold are drawn whole, smaller where 12 points is too
// wide; the longest of all is drawn whole on two lines, above its ident and
// position, with no line drawn over another.
TEST_F(FlightLogTest, LongNamesAreDrawnWholeInThePointColumn)
{
    const std::string root = std::string(qz::SourceDir()) + "/data/";
    const CDataFileAccess access(root);
    const CAirportList airports(root, &access);
    std::vector<std::pair<int, std::string>> names;
    std::string tooLong;
    // Divides the names by the column's limit of 131: a name that fits at 8 points is kept with
    // its width at 12, and of the others the one with the most characters goes to tooLong.
    for (int record = 0; record < airports.GetRecordCount(); ++record) {
        const std::string name = airports.GetName(record);
        if (CPDF::GetTextWidth(name, 8) < 131)
            names.emplace_back(CPDF::GetTextWidth(name, 12), name);
        else if (name.size() > tooLong.size())
            tooLong = name;
    }
    constexpr std::size_t kWidest = 5;
    ASSERT_GE(names.size(), kWidest);
    std::partial_sort(names.begin(), names.begin() + kWidest, names.end(), std::greater<>());
    // If even the fifth widest overflows at 10 points, the five need a size below 10, so the test
    // does exercise the shrinking.
    ASSERT_GE(CPDF::GetTextWidth(names[kWidest - 1].second, 10), 131) << "names cut at 10 points";
    ASSERT_FALSE(tooLong.empty());

    auto leg = NewLeg();
    for (std::size_t i = 0; i < kWidest; ++i)
        leg->Add(Point("P" + std::to_string(i), names[i].second, CWaypoint::kAirport));
    leg->Add(Point("PW", tooLong, CWaypoint::kAirport));
    CPDF pdf(PathOf("log.pdf"));
    CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);
    const std::string content = FirstPageContent(pdf);

    static const std::regex nameLine(R"(/F1 (\d+) Tf\r\n42 \d+ Td\r\n\(([^)]*)\) Tj)");
    std::map<std::string, int> drawn;
    for (std::sregex_iterator it(content.begin(), content.end(), nameLine), end; it != end; ++it)
        drawn[(*it)[2]] = std::stoi((*it)[1]);
    for (std::size_t i = 0; i < kWidest; ++i) {
        ASSERT_TRUE(drawn.count(names[i].second)) << names[i].second << " is not drawn whole";
        EXPECT_LT(CPDF::GetTextWidth(names[i].second, drawn[names[i].second]), 131) << names[i].second;
    }
    for (const auto& [line, size] : drawn)
        EXPECT_FALSE(line.ends_with("...")) << line;

    // The texts of the point column, top to bottom within each row.
    struct SText {
        int size;
        int y;
        std::string text;
    };
    // Unlike nameLine this lets escaped characters into the text and keeps the height; the
    // backslashes are then taken out so that the texts compare with the plain names.
    static const std::regex columnText(R"(/F1 (\d+) Tf\r\n42 (\d+) Td\r\n\(((?:[^)\\]|\\.)*)\) Tj)");
    std::vector<SText> texts;
    for (std::sregex_iterator it(content.begin(), content.end(), columnText), end; it != end; ++it)
        texts.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]),
                         std::regex_replace((*it)[3].str(), std::regex(R"(\\(.))"), "$1")});
    // The first line of the long name is its beginning. The size check passes over a single letter
    // that would match by chance.
    const auto first = std::find_if(texts.begin(), texts.end(), [&](const SText& text) {
        return text.text.size() > 1 && tooLong.starts_with(text.text);
    });
    // Four texts are read from here on: two lines of the name, the ident and the position.
    ASSERT_LE(first + 4, texts.end()) << tooLong << " is not drawn";
    EXPECT_EQ(first[0].text + " " + first[1].text, tooLong);
    EXPECT_EQ(first[2].text, "PW");
    for (int i = 0; i < 2; ++i)
        EXPECT_LT(CPDF::GetTextWidth(first[i].text, first[i].size), 131) << first[i].text;
    // Heights grow upwards, so the drop from one baseline to the next must be at least the lower
    // text's size.
    for (int i = 1; i < 4; ++i)
        EXPECT_GE(first[i - 1].y - first[i].y, first[i].size) << first[i].text << " overlaps the line above";
}

// A wind is named by the degree it blows from, 1 to 360: 0 is kept for a
// calm, so a north wind worked out as 0 reads 360, as one given as 360 does.
TEST_F(FlightLogTest, AWindFromTheNorthReads360)
{
    const struct {
        int direction;
        const char* shown;
    } cases[] = {{0, "360"}, {360, "360"}, {1, "1"}, {270, "270"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        auto leg = NewLeg();
        CWaypoint* from = Point("KSEA", "SEATTLE", CWaypoint::kAirport);
        // The speed stays at 55 so that a direction of 0 cannot be taken for a calm.
        from->SetWind(c.direction, 55);
        leg->Add(from);
        leg->Add(Point("KPAE", "PAINE", CWaypoint::kAirport));
        CPDF pdf(PathOf("log.pdf"));
        CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);
        const std::string content = FirstPageContent(pdf);
        EXPECT_TRUE(Contains(content, TextAt(c.shown, 12, 307, 687, CPDF::kAlignCenter)));
        EXPECT_TRUE(Contains(content, TextAt("55", 12, 307, 667, CPDF::kAlignCenter)));
    }
}

// KAAA to KBBB, 60 nm north at sea level and 6000 ft into a 101 kt north
// wind: the 90 kt climb (15 nm) cannot be flown, the cruise and the descent
// go at 19 kt (the 12 min descent covers 3.8 nm, leaving 41.2 nm of cruise). What remains, what is left on board after
// the climb and the totals would count the climb as free: none is printed,
// and the page says why.
TEST_F(FlightLogTest, ALegThatCannotBeFlownPrintsNoFigureThatCountsItAsFree)
{
    CAircraft aircraft;
    SetSimplePerformance(aircraft);
    auto leg = NewLeg();
    leg->SetFuelOnBoard(50);
    leg->Add(Point("KAAA", "ALPHA", CWaypoint::kAirport, 0, 0));
    leg->Add(Point("KBBB", "BRAVO", CWaypoint::kAirport, 1, 0));
    leg->SetAltitude(6000, false);
    FakeWinds winds;
    // Against 101 kt the 90 kt climb makes -11 kt, while 120 kt in cruise and descent still makes
    // 19.
    winds.Add(0.5, 0, 0, 101);
    leg->ComputeNavLog(&aircraft, &winds, true);
    // The two airports and the computed points where the climb ends and the descent starts, so
    // there are three segment rows.
    ASSERT_EQ(leg->GetSize(), 4);

    CPDF pdf(PathOf("log.pdf"));
    CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);
    const std::string content = FirstPageContent(pdf);
    const int L = CPDF::kAlignLeft, C = CPDF::kAlignCenter, R = CPDF::kAlignRight;
    // Figures that depend on the climb's time or fuel are expected as "--". Distances stay, and so
    // do the cruise's and descent's own figures.
    struct Expect {
        const char* what;
        std::string part;
    };
    // Segment row tops: 700 (climb), 660 (cruise), 620 (descent); totals 540.
    const Expect expected[] = {
        {"why", TextAt("Not flyable: " + std::string(CRouteList::kHeadwindNotFlyable) + ".", 10, 306, 748, C)},
        {"climb fuel", TextAt("--", 12, 327, 687, L)},
        {"fuel still required", TextAt("--", 12, 378, 664, R)},
        {"on board after the climb", TextAt("--", 12, 400, 675, C)},
        {"climb time", TextAt("--", 12, 487, 687, L)},
        {"climb ground speed, not -11", TextAt("--", 12, 565, 675, C)},
        {"cruise ground speed", TextAt("19", 12, 565, 635, C)},
        {"time still to fly", TextAt("--", 12, 548, 664, R)},
        {"distance", TextAt("15.0", 12, 422, 687, L)},
        {"distance left", TextAt("45.0", 12, 483, 664, R)},
        {"cruise fuel 41.2 / 19 x 10", TextAt("21.7", 12, 327, 647, L)},
        {"cruise time", TextAt("2:10", 12, 487, 647, L)},
        {"still unknown on board", TextAt("--", 12, 400, 635, C)},
        {"descent fuel 12 / 60 x 8", TextAt("1.6", 12, 327, 607, L)},
        {"total fuel", TextAt("--", 12, 352, 515, C)},
        {"total time", TextAt("--", 12, 517, 515, C)},
        {"total distance", TextAt("60", 12, 452, 515, C)},
    };
    for (const Expect& e : expected)
        EXPECT_TRUE(Contains(content, e.part)) << e.what << ": " << e.part;

    // Calm at 22000 ft: flown, but only up to 9000 ft, which the page says.
    leg->SetAltitude(22000, false);
    // In calm air the climb takes 15 nm for 6000 ft and the descent, 12 min at 120 kt, 24 nm. That
    // is 6.5 nm per 1000 ft, so 9000 ft needs 58.5 of the 60 nm and 10000 ft would need 65.
    leg->ComputeNavLog(&aircraft, nullptr, true);
    CPDF calm(PathOf("calm.pdf"));
    CPDFFlightLog().AddFlightLog(calm, pilot, *leg);
    const std::string calmContent = FirstPageContent(calm);
    EXPECT_TRUE(Contains(calmContent, TextAt("The aircraft cannot climb and descend between these points at its rates "
                                             "above 9000 ft.",
                                             10, 306, 748, C)));
    // A leg that can be flown has no cell with dashes, though its page carries a message.
    EXPECT_FALSE(Contains(calmContent, "(--)")) << "every figure is there";
}

// KAAA to KBBB, 60 nm due north where the variation is 15 E: the climb and
// the descent split the segment in three rows, each with the course and the
// variation the navigation log gives the segment, whatever the variation of
// the places the climb ends and the descent starts.
TEST_F(FlightLogTest, AStraightSegmentSplitByItsClimbAndDescentHasOneCourse)
{
    CAircraft aircraft;
    SetSimplePerformance(aircraft);
    auto leg = NewLeg();
    // North is 0, and 0 - 15 wraps to 345: the start's variation counts, as the 16 of the far end
    // would give 344.
    leg->Add(new CWaypoint("KAAA", "ALPHA", CChartPoint(0, 0), CWaypoint::kAirport, 15, 0, 0));
    leg->Add(new CWaypoint("KBBB", "BRAVO", CChartPoint(1, 0), CWaypoint::kAirport, 16, 0, 0));
    leg->SetAltitude(6000, false);
    leg->ComputeNavLog(&aircraft, nullptr, true);
    ASSERT_EQ(leg->GetSize(), 4);
    // Set after the log is computed. A row that used its own point's variation would show 340 in
    // the cruise and 351 in the descent.
    leg->GetPointAt(1)->SetMagVar(20);
    leg->GetPointAt(2)->SetMagVar(9);

    CPDF pdf(PathOf("log.pdf"));
    CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);
    const std::string content = FirstPageContent(pdf);
    // Segment row tops: 700 (climb), 660 (cruise), 620 (descent).
    for (const int top : {700, 660, 620})
        EXPECT_TRUE(Contains(content, TextAt("345", 12, 275, top - 25, CPDF::kAlignCenter))) << top;
}

TEST_F(FlightLogTest, VorRowsShowTheFrequencyOfTheVorAtThatPosition)
{
    const std::string root = std::string(qz::SourceDir()) + "/data/";
    const CDataFileAccess access(root);
    CVORList vors(root, &access);
    ASSERT_GT(vors.GetRecordCount(), 0);

    auto leg = NewLeg();
    leg->Add(Point("SEA", "SEATTLE", CWaypoint::kVOR, 47.435278, -122.309722));
    leg->Add(Point("PAE", "PAINE", CWaypoint::kVOR, 47.9205, -122.2773));   // within 0.001 degree
    // No VOR of the list lies at this position, so the row keeps its ident and the frequency's
    // place at x 42 stays empty.
    leg->Add(Point("XYZ", "NOWHERE", CWaypoint::kVOR, 47.5, -122.3));
    // The drawing reads this global. It is cleared right after, since vors is a local that ends
    // with the test and other tests draw without a list.
    theVORList = &vors;
    CPDF pdf(PathOf("log.pdf"));
    CPDFFlightLog().AddFlightLog(pdf, pilot, *leg);
    theVORList = nullptr;

    const std::string content = FirstPageContent(pdf);
    EXPECT_TRUE(Contains(content, TextAt("116.8", 12, 42, 696, CPDF::kAlignLeft)));
    EXPECT_TRUE(Contains(content, TextAt("110.6", 12, 42, 656, CPDF::kAlignLeft)));
    EXPECT_TRUE(Contains(content, TextAt("XYZ", 12, 105, 616, CPDF::kAlignLeft)));
    EXPECT_FALSE(Contains(content, "42 616 Td")) << "no VOR lies there";
}

} // namespace
