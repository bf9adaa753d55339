/*
 * Checks the HTML that an airport produces for each section of its page. A test fills a region
 * description with rows, and Make adds the airports, writes the region, loads it back and returns
 * the airport under test, so the expected strings cover the file round trip as well as the
 * formatting. The fuel tests also pass in a fixed clock, which keeps report ages the same on
 * whatever day they run.
 */
#include "DirectoryFixture.h"

#include <limits>

namespace {

// Rows belong to an airport by this number, their first field; a row with another key must stay
// off the page.
constexpr std::int32_t kKey = 7;

// Holds the loaded region for the length of a test, because the airport that Make returns lives
// inside it.
class AirportHtml : public DirectoryFixture {
protected:
    // The airport of kKey from the region, with the region's other airport
    // (key 8) holding rows that must never show.
    CZuriraZaruvAirport& Make(SDirectoryRegion region)
    {
        SDirAirport airport = Airport(kKey, "S43", "HARVEY FLD", "SNOHOMISH");
        airport.latitude = 47.908;
        airport.longitude = -122.1035;
        airport.elevation = 22;
        airport.summary = {"3 NE ", "UTC-8(-7DT)", "Rwy 15L/33R: 2671x36.", "Attended 0800-1800.", "<b>Grass</b>"};
        // Added behind whatever airports the region already has, while Make returns item 0. A test
        // that needs its own airport therefore has to write and load the region itself.
        region.airports.push_back(airport);
        region.airports.push_back(Airport(8, "PAE", "SNOHOMISH CO", "EVERETT"));
        Write(region);
        // Replaces the region of an earlier Make, so a reference returned before this call is no
        // longer valid.
        m_region = Load("WA");
        return *m_region->GetAirportList().At(0);
    }

    // The code must stay "WA", since Make loads the region by that code.
    SDirectoryRegion Region() const { return {"WA", "Washington"}; }

private:
    std::unique_ptr<CZuriraZaruvData> m_region;
};

// 12:00 local time of a day, as the page's clock.
std::time_t LocalNoon(int year, int month, int day)
{
    // The calendar fields count years from 1900 and months from 0: 13 December 2026 is 126, 11,
    // 13.
    std::tm calendar{};
    calendar.tm_year = year - 1900;
    calendar.tm_mon = month - 1;
    calendar.tm_mday = day;
    calendar.tm_hour = 12;
    // A negative value lets mktime work out whether daylight saving time applies on that day; a
    // fixed 0 would shift summer noons by an hour where it does.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

// Follows the fuel section whether or not it has reports to show.
const char* const kUpdateLink = "<BR><A CLASS='addfuelprice' ID='addfuelprice' HREF=''>Update Fuel Price</A>";

} // namespace

// With no rows at all, each section gives its own notice instead of an empty text.
TEST_F(AirportHtml, AirportWithoutDetailsSaysSoInEverySection)
{
    CZuriraZaruvAirport& airport = Make(Region());
    EXPECT_EQ(airport.GetFlightOperationsHtml(), "<I>No Flight Operations Info</I>");
    EXPECT_EQ(airport.GetFrequenciesHtml(), "<I>No Frequency Info</I>");
    EXPECT_EQ(airport.GetTrafficPatternHtml(), "<I>No Traffic Pattern Info</I>");
    EXPECT_EQ(airport.GetAirportFinderHtml(), "<I>No Airport Finder Info</I>");
    EXPECT_EQ(airport.GetFssHtml(), "<I>No FSS Info</I>");
    EXPECT_EQ(airport.GetCustomsHtml("/opt/qz/"), "<I>None Available</I>");
    EXPECT_EQ(airport.GetFuelPricesHtml(LocalNoon(2026, 12, 13)),
              std::string("<I>There are no fuel price reports within the last 90 days.</I>") + kUpdateLink);
}

TEST_F(AirportHtml, GeneralInformationLine)
{
    SDirectoryRegion region = Region();
    CZuriraZaruvAirport& plain = Make(region);
    // Minutes are the decimal part times 60: 47.908 gives 54.48 and 122.1035 gives 06.21, with
    // west for the negative longitude. The literals are split after \xB0 because the digits that
    // follow would otherwise be read as part of the hex escape. Tags in the summary come out
    // escaped.
    EXPECT_EQ(plain.GetGeneralInfoHtml(),
              "<B>22'</B> 3 NE UTC-8(-7DT) 47\xB0" "54.48'N, 122\xB0" "06.21'W. Rwy 15L/33R: 2671x36. Attended 0800-1800. "
              "&lt;b&gt;Grass&lt;/b&gt; <B></B>");
}

TEST_F(AirportHtml, GeneralInformationFlags)
{
    SDirectoryRegion region = Region();
    // Goes around Make, which would add a second airport with the same key. Elevation and position
    // stay unset and show as 0', north and east.
    region.airports.push_back(Airport(kKey, "S43", "A", "B"));
    SDirAirport& a = region.airports.back();
    a.approach = 1;
    a.feeFlag = "1";
    a.beaconFlag = "1";
    a.highlightFlag = "1";
    a.highlighted = {"Tower 0700-2100.", "Rgt tfc 33R."};
    Write(region);
    const auto loaded = Load("WA");
    // The fee stands in normal type, while the beacon and the highlighted texts share the closing
    // bold part.
    EXPECT_EQ(loaded->GetAirportList().At(0)->GetGeneralInfoHtml(),
              "<B>0'</B>  [IAP]. 00\xB0" "00.00'N, 00\xB0" "00.00'E.   Fee.  <B>Bcn. Tower 0700-2100. Rgt tfc 33R. </B>");
}

TEST_F(AirportHtml, FlightOperationsGroupByTypeAndHideType7)
{
    SDirectoryRegion region = Region();
    // The types are out of order on purpose. The two rows of type 1 must end up under one heading
    // in file order, the row of airport 8 must vanish, and type 9, which has no heading text, must
    // still show its own text.
    region.flightOperations = {{kKey, 3, "Arr via Lake Stevens."}, {kKey, 7, "hidden"}, {kKey, 1, "Ltd ops."},
                               {8, 1, "other airport"},          {kKey, 1, "PPR <night>."}, {kKey, 9, "Odd."}};
    EXPECT_EQ(Make(region).GetFlightOperationsHtml(),
              "<SPAN CLASS='sub_heading'><B>General:</B></SPAN> Ltd ops. PPR &lt;night&gt;. "
              "<BR><SPAN CLASS='sub_heading'><B>Arrival/Departure:</B></SPAN> Arr via Lake Stevens. "
              "<BR><SPAN CLASS='sub_heading'><B></B></SPAN> Odd. <BR>");
}

TEST_F(AirportHtml, OnlyHiddenFlightOperationsGiveABreak)
{
    SDirectoryRegion region = Region();
    region.flightOperations = {{kKey, 7, "hidden"}};
    // The list is not empty, so the "No Flight Operations Info" notice does not appear even though
    // nothing is visible.
    EXPECT_EQ(Make(region).GetFlightOperationsHtml(), "<BR>");
}

TEST_F(AirportHtml, FrequencyBoxesInTypeOrder)
{
    SDirectoryRegion region = Region();
    // Expected order is 1, 5, 5, 29. The two rows of type 5 keep their file order, 123.0 before
    // 122.7, and type 29 has no name, so its box gets an empty heading.
    region.frequencies = {{kKey, 29, "1"}, {kKey, 5, "123.0"}, {kKey, 5, "122.7"}, {kKey, 1, "135.05"}};
    const std::string box = "<DIV CLASS='freqbox'><P CLASS='box' ALIGN='CENTER'><STRONG><U>";
    EXPECT_EQ(Make(region).GetFrequenciesHtml(), box + "ATIS</U></STRONG><BR>135.05</P></DIV>" + box +
                                                     "CTAF</U></STRONG><BR>123.0</P></DIV>" + box +
                                                     "CTAF</U></STRONG><BR>122.7</P></DIV>" + box +
                                                     "</U></STRONG><BR>1</P></DIV>");
}

TEST_F(AirportHtml, TrafficPatternShowsType1Only)
{
    SDirectoryRegion region = Region();
    region.trafficPattern = {{kKey, 1, "1022 MSL"}, {kKey, 2, "ultralight"}, {kKey, 1, "1522 MSL (jet)"}};
    EXPECT_EQ(Make(region).GetTrafficPatternHtml(), "1022 MSL<BR>1522 MSL (jet)<BR>");
    region.trafficPattern = {{kKey, 2, "ultralight"}};
    // Rows that are all filtered out give an empty text, not the notice for an airport without
    // rows. The region can be changed and used again because Make works on a copy.
    EXPECT_EQ(Make(region).GetTrafficPatternHtml(), "");
}

TEST_F(AirportHtml, AirportFinderTable)
{
    SDirectoryRegion region = Region();
    region.finder = {{kKey, "PAE", "110.6", "093", "9.4"}, {kKey, "SEA", "116.8", "010", "26"}};
    EXPECT_EQ(Make(region).GetAirportFinderHtml(),
              "<TABLE><TR><TD><STRONG><U>VOR</U></STRONG></TD><TD><STRONG><U>FREQ</U></STRONG></TD>"
              "<TD><STRONG><U>RAD</U></STRONG></TD><TD><STRONG><U>NM</U></STRONG></TD></TR>"
              "<TR><TD>PAE</TD><TD>110.6</TD><TD>093&deg</TD><TD ALIGN=RIGHT>9.4</TD></TR>"
              "<TR><TD>SEA</TD><TD>116.8</TD><TD>010&deg</TD><TD ALIGN=RIGHT>26</TD></TR></TABLE>");
    // An empty radial and distance mean that the VOR is on the field, and a sentence takes the
    // place of the headings and the row.
    region.finder = {{kKey, "PAE", "110.6", "", ""}};
    EXPECT_EQ(Make(region).GetAirportFinderHtml(),
              "<TABLE><TR><TD><I>VOR on field, see Airport Diagram.</I></TD></TR></TABLE>");
}

TEST_F(AirportHtml, CustomsAndFss)
{
    SDirectoryRegion region = Region();
    // The key word decides what a customs row gives: "location" yields both a picture named after
    // its text and the text itself, "note" only its text, and the unknown "x" nothing.
    region.customs = {{kKey, "location", "12"}, {kKey, "x", "1"}, {kKey, "note", "Call 1 hr prior & wait."}};
    region.fss = {{kKey, "fss", "SEATTLE"}, {kKey, "phone", "1-800-WX-BRIEF"}};
    CZuriraZaruvAirport& airport = Make(region);
    EXPECT_EQ(airport.GetCustomsHtml("/opt/qz/"),
              "<IMG SRC='file:///opt/qz/Services/ZuriraZaruv/Images/Locations/12.gif'>12 "
              "Call 1 hr prior &amp; wait. ");
    // The station section prints the texts alone, each with a break; the key words do not appear.
    EXPECT_EQ(airport.GetFssHtml(), "SEATTLE<BR>1-800-WX-BRIEF<BR>");
}

// Each kind of report shows its newest report, and only when it is less than
// 90 days old; a day past its month's end rolls into the next month.
TEST_F(AirportHtml, FuelPricesNewestOfEachKindWithinNinetyDays)
{
    SDirectoryRegion region = Region();
    region.fuel = {
        {kKey, "Bob's <FBO>", 39, 45, "2026-11-23", 6.499, 253, 2},   // 20 days old
        {kKey, "Bob's <FBO>", 39, 45, "2026-12-03", 6.25, 253, 2},    // 10 days old: shown
        {kKey, "Bob's <FBO>", 39, 46, "2026-11-23", 5.0, 254, 1},     // another kind: shown
        {kKey, "Old Air", 31, 45, "2026-09-04", 7.0, 253, 3},         // 100 days old
        {kKey, "Odd Air", 29, 43, "2026-02-31", 1.0, 1, 9},            // rolls over, far too old
        {kKey, "No Date", 39, 45, "2026", 1.0, 253, 2},
    };
    // Two of the six rows remain, newest first, with colons in the dates. Codes 39, 45, 253 and 2
    // read Shell, 100, Self and Credit. The 20-day-old row gives way to the 10-day-old one of the
    // same kind, and the row dated only "2026" is left out.
    EXPECT_EQ(Make(region).GetFuelPricesHtml(LocalNoon(2026, 12, 13)),
              std::string("<TABLE WIDTH='100%'><TR><TD><B>Date</B></TD><TD><B>Business</B></TD><TD><B>Brand</B></TD>"
                          "<TD><B>Oct</B></TD><TD><B>$/Gal</B></TD><TD><B>Pmnt</B></TD><TD><B>Svc</B></TD></TR>"
                          "<TR><TD>2026:12:03</TD><TD>Bob&#39;s &lt;FBO&gt;</TD><TD>Shell</TD><TD>100</TD>"
                          "<TD>$6.25</TD><TD>Credit</TD><TD>Self</TD></TR>"
                          "<TR><TD>2026:11:23</TD><TD>Bob&#39;s &lt;FBO&gt;</TD><TD>Shell</TD><TD>Jet</TD>"
                          "<TD>$5.00</TD><TD>All</TD><TD>Full</TD></TR></TABLE>") +
                  kUpdateLink);
}

// The sample data set's invented reports carry no day: they show, as samples,
// at whatever date the page is drawn, beside the real reports of the last 90
// days, and never hide a real report of their own kind.
TEST_F(AirportHtml, UndatedSampleReportsShowAsSamplesAtAnyDate)
{
    SDirectoryRegion region = Region();
    region.fuel = {
        {kKey, "Sample Air (sample)", 36, 45, "SAMPLE", 7.95, 254, 1},
        {kKey, "Bob", 39, 45, "2026-12-03", 6.25, 253, 2},
        {kKey, "Lower Case", 39, 45, "sample", 6.25, 253, 2},
    };
    const char* const sampleRow = "<TR><TD>SAMPLE</TD><TD>Sample Air (sample)</TD><TD>Independent</TD><TD>100</TD>"
                                  "<TD>$7.95</TD><TD>All</TD><TD>Full</TD></TR>";
    // Bob's report is 10 days old at the first date and 107 at the second, so it may show only at
    // the first. The sample row must be there at all three, and "sample" in lower case does not
    // count as the marker.
    for (const std::time_t now : {LocalNoon(2026, 12, 13), LocalNoon(2027, 3, 20), LocalNoon(2040, 1, 1)}) {
        const std::string shown = Make(region).GetFuelPricesHtml(now);
        EXPECT_NE(shown.find(sampleRow), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Lower Case"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Bob") != std::string::npos, now == LocalNoon(2026, 12, 13)) << shown;
    }
}

TEST_F(AirportHtml, FuelReportDatesAsTheCalendarHasThem)
{
    SDirectoryRegion region = Region();
    region.fuel = {{kKey, "A", 39, 45, "2012-02-31", 4.0, 253, 2}};
    const std::string shown = Make(region).GetFuelPricesHtml(LocalNoon(2012, 3, 10));
    // Day 31 is within range and rolls over: February 2012 has 29 days, so the 31st becomes 2
    // March, eight days before the page's date.
    EXPECT_NE(shown.find("<TR><TD>2012:03:02</TD>"), std::string::npos) << shown;
    // A month or day out of range counts as the first; a year before 1970 as 1970.
    region.fuel = {{kKey, "A", 39, 45, "1969-13-40", 4.0, 253, 2}};
    // Month 13 and day 40 both fall back to 1 and 1969 is raised to 1970, which makes the report
    // 31 days old here and keeps it on the page.
    EXPECT_NE(Make(region).GetFuelPricesHtml(LocalNoon(1970, 2, 1)).find("<TR><TD>1970:01:01</TD>"),
              std::string::npos);
    // A year past the calendar's reach is held at 3000 instead of overflowing it.
    region.fuel = {{kKey, "A", 39, 45, "99999999999-06-15", 4.0, 253, 2}};
    // The held date lies far after the page's clock, and a report from the future still counts as
    // recent enough to show.
    EXPECT_NE(Make(region).GetFuelPricesHtml(LocalNoon(2026, 12, 13)).find("<TR><TD>3000:06:15</TD>"),
              std::string::npos);
}

// Prices and positions come from the region's files: one that is no number,
// or no price at all, is shown as unknown, never as "$nan" or "$-3.00".
TEST_F(AirportHtml, FiguresThatAreNoFiguresShowAsUnknown)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero is a valid price. 1e300 is finite and positive yet shows as unknown, so the check needs
    // an upper limit besides the tests for sign and for NaN or infinity.
    const struct {
        double price;
        const char* shown;
    } prices[] = {{6.25, "$6.25"}, {0.0, "$0.00"}, {nan, "n/a"}, {inf, "n/a"}, {-inf, "n/a"}, {-3.0, "n/a"},
                  {1e300, "n/a"}};
    for (const auto& row : prices) {
        SDirectoryRegion region = Region();
        region.fuel = {{kKey, "Bob", 39, 45, "2026-12-03", row.price, 253, 2}};
        const std::string html = Make(region).GetFuelPricesHtml(LocalNoon(2026, 12, 13));
        // The search text starts at the brand and fuel type cells, which ties the figure to the
        // price column.
        EXPECT_NE(html.find(std::string("<TD>Shell</TD><TD>100</TD><TD>") + row.shown + "</TD>"), std::string::npos)
            << row.price << ": " << html;
    }
}
