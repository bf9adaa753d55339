/*
 * Draws FAA flight plan pages from made-up legs and checks the texts in the page's content by
 * size, position and alignment. The usual path is LegVia for a leg, FormPage for its page and then
 * a search: TextAt gives the operators expected, while CountOf on a height such as " 648 Td" shows
 * that a box is empty or filled once. The pilot and profile come from the fixture, and moving a
 * box on the form means changing the coordinates here.
 */
#include "ReportTestSupport.h"

#include "PDFFAAPlan.h"

namespace {

using FAAPlanTest = ReportTest;

constexpr int L = CPDF::kAlignLeft;
constexpr int C = CPDF::kAlignCenter;

// A leg from KAAA to KBBB by VORs with those idents.
std::unique_ptr<CRouteList> LegVia(CRegistryProfile& profile, const std::vector<std::string>& via)
{
    auto leg = std::make_unique<CRouteList>(profile, nullptr);
    leg->Add(new CWaypoint("KAAA", "A", CChartPoint(47, -122), CWaypoint::kAirport, 0, 0, 0));
    for (const std::string& ident : via)
        leg->Add(new CWaypoint(ident, ident, CChartPoint(47, -122), CWaypoint::kVOR, 0, 0, 0));
    leg->Add(new CWaypoint("KBBB", "B", CChartPoint(47.5, -122), CWaypoint::kAirport, 0, 0, 0));
    return leg;
}

// The page is read from the document in memory, which is not saved. A null aircraft is allowed and
// leaves its boxes empty.
std::string FormPage(const std::string& path, const CPilot& pilot, const CRouteList& leg, const CAircraft* aircraft)
{
    CPDF pdf(path);
    CPDFFAAPlan().AddPlanPage(pdf, pilot, leg, aircraft);
    return FirstPageContent(pdf);
}

// Moves on by one character after a hit, so overlapping matches count too.
int CountOf(const std::string& content, const std::string& part)
{
    int count = 0;
    for (size_t at = content.find(part); at != std::string::npos; at = content.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(FAAPlanTest, RouteOfFlightBreaksAtBlanksOverFiveLines)
{
    struct Case {
        const char* name;
        std::vector<std::string> via;
        std::vector<std::string> lines;
    };
    // Ten such words with their nine blanks make 59 characters and eleven make 65, so a full line
    // is expected to hold ten.
    const std::string five(5, 'E');
    auto words = [&](int count) { return std::vector<std::string>(static_cast<size_t>(count), five); };
    auto lineOf = [&](int count) {
        std::string line;
        for (int i = 0; i < count; ++i)
            line += (i ? " " : "") + five;
        return line;
    };
    // In the second case 58 and 11 letters with their blank make 70, too long for one line, so the
    // break falls at that blank.
    const Case cases[] = {
        {"short", {"SEA", "PAE"}, {"SEA PAE"}},
        {"blank at 58 of 70", {std::string(58, 'A'), std::string(11, 'B')}, {std::string(58, 'A'), std::string(11, 'B')}},
        {"ends on the fifth line", words(50), {lineOf(10), lineOf(10), lineOf(10), lineOf(10), lineOf(10) + " ..."}},
        {"longer than five lines", words(60), {lineOf(10), lineOf(10), lineOf(10), lineOf(10), lineOf(10) + " ..."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto leg = LegVia(*profile, c.via);
        const std::string content = FormPage(PathOf("fp.pdf"), pilot, *leg, nullptr);
        int y = 615;
        for (const std::string& line : c.lines) {
            EXPECT_TRUE(Contains(content, TextAt(line, 14, 25, y, L))) << line;
            y -= 15;
        }
        // By now y is the row below the last line, 600 after one line and 540 after five. Leaving
        // out x catches a text anywhere on that row.
        EXPECT_FALSE(Contains(content, " " + std::to_string(y) + " Td")) << "a line too many";
    }
}

TEST_F(FAAPlanTest, FlightTypeMarksItsRow)
{
    // Each pair is a flight type and the height of its mark; 0 means no mark, for the values on
    // either side of the three types.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 663}, {1, 652}, {2, 641}, {3, 0}};
    for (const auto& [type, y] : cases) {
        auto leg = LegVia(*profile, {});
        leg->SetFlightType(type);
        const std::string content = FormPage(PathOf("fp.pdf"), pilot, *leg, nullptr);
        // Counting marks over the whole page catches a second X in another row.
        EXPECT_EQ(CountOf(content, "(X) Tj"), y ? 1 : 0) << type;
        if (y) {
            EXPECT_TRUE(Contains(content, TextAt("X", 12, 30, y, C))) << type;
        }
    }
}

TEST_F(FAAPlanTest, BoxesAreFilledFromLegAircraftAndPilot)
{
    pilot.SetPhone("555-1234");
    pilot.SetStreet("1 Main St");
    pilot.SetCity("Everett");
    pilot.SetState("WA");
    pilot.SetZip("98204");
    auto leg = LegVia(*profile, {"SEA"});
    leg->SetFlightType(CRouteList::kFlightTypeVFR);
    leg->SetDepartTime("1630");
    leg->SetAlternate("KBFI");
    leg->SetSouls(2);
    leg->SetRemarks("Photo flight (ATC aware)");
    leg->SetDestinationContact("Bob");
    leg->SetFuelOnBoard(50);
    // With the 3600 s of the next point this makes 5400 s, shown as 01 and 30.
    leg->GetPointAt(0)->SetTime(1800);
    leg->GetPointAt(1)->SetTime(3600);

    // Without an aircraft its boxes stay empty and the pilot has no home base.
    std::string content = FormPage(PathOf("fp.pdf"), pilot, *leg, nullptr);
    // Counts the texts at height 653 whatever their x, where the aircraft's registration, type and
    // speed would be too.
    EXPECT_EQ(CountOf(content, " 653 Td"), 2);   // cruise altitude and departure only
    EXPECT_EQ(CountOf(content, " 402 Td"), 0);
    EXPECT_TRUE(Contains(content, TextAt("Jane Doe 555-1234", 10, 245, 470, L)));

    CAircraft aircraft;
    aircraft.SetRegistration("N123AB");
    aircraft.SetACType("C172");
    aircraft.SetACEquip("G");
    aircraft.SetTAS(112.4);
    aircraft.SetColor("White/Blue");
    aircraft.SetHomeBase("KPAE");
    // 50 of fuel at 10 an hour lasts the 05 and 00 expected below.
    aircraft.SetFuelFlow(10);
    content = FormPage(PathOf("fp.pdf"), pilot, *leg, &aircraft);
    for (const std::string& part : {
             TextAt("X", 12, 30, 663, C),
             TextAt("N123AB", 14, 100, 653, C),
             TextAt("C172/G", 14, 183, 653, C),
             TextAt("112", 14, 252, 653, C),
             TextAt("White/Blue", 14, 70, 402, C),
             TextAt(std::to_string(leg->GetAltitude()), 14, 540, 653, C),
             TextAt("1630", 14, 423, 648, C),
             TextAt("KAAA", 14, 337, 653, C),
             TextAt("SEA", 14, 25, 615, L),
             TextAt("KBBB", 14, 80, 517, C),
             TextAt("01", 14, 165, 512, C),
             TextAt("30", 14, 215, 512, C),
             std::string("245 530 Td\r\n(Photo flight \\(ATC aware\\)) Tj"),
             TextAt("KBFI", 14, 180, 447, C),
             TextAt("Jane Doe 555-1234 KPAE", 10, 245, 470, L),
             TextAt("1 Main St, Everett, WA 98204", 10, 245, 460, L),
             TextAt("Bob ", 10, 245, 435, L),
             TextAt("2", 14, 546, 447, C),
             TextAt("05", 14, 45, 447, C),
             TextAt("00", 14, 95, 447, C),
             TextAt("Page 1", 12, 297, 18, C),
         })
        EXPECT_TRUE(Contains(content, part)) << part;

    // A hundred hours en route do not fit box 10.
    leg->GetPointAt(1)->SetTime(360000);
    // With the other 1800 s the leg takes 100:30, and the hours and the minutes are both left out.
    content = FormPage(PathOf("fp.pdf"), pilot, *leg, &aircraft);
    EXPECT_EQ(CountOf(content, " 512 Td"), 0);
}

// Box 6 holds a UTC time, the departure worked out from "+N" minutes by the
// leg's clock; box 15 is left blank when nobody said how many are aboard.
TEST_F(FAAPlanTest, DepartureIsAUtcTimeAndAnUnknownCountIsBlank)
{
    // From 16:06 UTC "+60" gives 17:06 and "+600" passes midnight to 02:06. A clock time is kept,
    // 2400 becoming 0000, and what cannot be read as a time leaves the box blank.
    const struct {
        const char* departTime;
        const char* proposed;   // empty: nothing in the box
    } cases[] = {{"+60", "1706"}, {"+0", "1606"}, {"+600", "0206"}, {"0930", "0930"}, {"2400", "0000"},
                 {"", ""},        {"+1x", ""},    {"2575", ""},     {"soon", ""}};
    for (const auto& c : cases) {
        auto leg = LegVia(*profile, {});
        // 2026-03-04 16:06:40 UTC.
        leg->SetClock([] { return std::time_t(1772640400); });
        leg->SetDepartTime(c.departTime);
        const std::string content = FormPage(PathOf("fp.pdf"), pilot, *leg, nullptr);
        EXPECT_EQ(CountOf(content, " 648 Td"), *c.proposed ? 1 : 0) << c.departTime;
        if (*c.proposed) {
            EXPECT_TRUE(Contains(content, TextAt(c.proposed, 14, 423, 648, C))) << c.departTime;
        }
        // The raw "+N" must not reach the page in any box.
        EXPECT_FALSE(Contains(content, "(+")) << c.departTime;
    }
    for (const int souls : {0, -1, 3}) {
        auto leg = LegVia(*profile, {});
        leg->SetSouls(souls);
        const std::string content = FormPage(PathOf("fp.pdf"), pilot, *leg, nullptr);
        // One comparison covers both ways: 3 must be printed, 0 and -1 must not.
        EXPECT_EQ(Contains(content, TextAt(std::to_string(souls), 14, 546, 447, C)), souls > 0) << souls;
    }
}

// Box 14's address line joins the parts of the pilot's address given, so a
// pilot without one leaves the line blank rather than ", ,".
TEST_F(FAAPlanTest, TheAddressLineJoinsOnlyThePartsGiven)
{
    const struct {
        const char* street;
        const char* city;
        const char* state;
        const char* zip;
        const char* line;   // empty: nothing written
    } cases[] = {{"", "", "", "", ""},
                 {"1 Main St", "Everett", "WA", "98204", "1 Main St, Everett, WA 98204"},
                 {"", "Everett", "WA", "", "Everett, WA"},
                 {"1 Main St", "", "", "98204", "1 Main St, 98204"}};
    for (const auto& c : cases) {
        // The pilot is shared by the cases, so each sets the four parts, empty ones included;
        // otherwise a part would carry over.
        pilot.SetStreet(c.street);
        pilot.SetCity(c.city);
        pilot.SetState(c.state);
        pilot.SetZip(c.zip);
        auto leg = LegVia(*profile, {});
        const std::string content = FormPage(PathOf("fp.pdf"), pilot, *leg, nullptr);
        // Finds a stray comma too, as any text at height 460 counts.
        EXPECT_EQ(CountOf(content, " 460 Td"), *c.line ? 1 : 0) << c.line;
        if (*c.line) {
            EXPECT_TRUE(Contains(content, TextAt(c.line, 10, 245, 460, L))) << c.line;
        }
    }
}

} // namespace
