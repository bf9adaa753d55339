// The directory import over a copy of the committed Washington sources, with
// a made-up airport whose facts come from every source the import reads.

#include "DirectoryImporter.h"
#include "DirectorySamples.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "SearchResultsList.h"
#include "ZuriraZaruvStateList.h"

#include <cmath>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Each test works on its own copy of the sources under root, so it can append rows or delete files
// without touching the committed ones; Import reads that copy and writes to root/out.
class DirectoryImporterTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        fs::copy(fs::path(qz::SourceDir()) / "tools/sources", root / "sources", fs::copy_options::recursive);
    }

    void Append(const std::string& source, const std::string& line) const
    {
        // The stream is a temporary that closes at the end of the statement, so the row is on disk
        // before the import runs. Appending relies on the source ending with a newline; otherwise
        // the row would run on from the last one.
        std::ofstream(root / "sources" / source, std::ios::app) << line << '\n';
    }

    bool Import(std::string& error) const
    {
        // The log is dropped here, as these tests judge the import by its result, its error text
        // and the files it writes.
        std::ostringstream log;
        return ImportDirectory((root / "sources").string(), (root / "out").string(), log, error);
    }
};

const std::string kNasr = "faa-nasr-csv-2025-03-20/";

} // namespace

TEST_F(DirectoryImporterTest, AirportTakesItsFactsFromEverySource)
{
    // The angle brackets are there to show that a name with markup characters comes back from
    // GetName unchanged.
    Append(kNasr + "LID.csv", "ZZ9,WA,NOWHERE,LANDING FACILITY,A,TEST <FIELD>");
    // ZZ8 is of kind H and gets no position row; the search below expects it to be absent from the
    // directory.
    Append(kNasr + "LID.csv", "ZZ8,WA,NOWHERE,LANDING FACILITY,H,TEST HELIPORT");
    Append("faa-nasr-positions-2025-spring/positions.csv", "ZZ9,47.5,-121.25");
    // The elevation is written with a decimal part, as the raw tables may do, and is expected back
    // as the whole number 1234.
    Append("ourairports-us-airports-2026-02/us-airports.csv", "KZZ9,ZZ9,1234.0");
    Append(kNasr + "APT_RWY.csv", "ZZ9,09/27,3000.0,60,ASPH,MED");
    // The lighting "NONE" must leave no word behind: H1 reads "40x40 (CONC)." while 09/27 ends in
    // "MED".
    Append(kNasr + "APT_RWY.csv", "ZZ9,H1,40,40,CONC,NONE");
    Append(kNasr + "APT_ATT.csv", "ZZ9,1,ALL,MON-FRI,0800-1700");
    Append(kNasr + "APT_ATT.csv", "ZZ9,2,ALL,SAT,0900-1200");
    // The frequency rows name the airport both as KZZ9 and as ZZ9, and both must reach the same
    // airport. The values also test the format: 127 gains a decimal and becomes 127.0, while
    // 118.375 keeps all three.
    Append("ourairports-2026-08-22/airport-frequencies.csv", "KZZ9,ATIS,127");
    Append("ourairports-2026-08-22/airport-frequencies.csv", "ZZ9,AWOS,118.375");
    Append("ourairports-2026-08-22/airport-frequencies.csv", "ZZ9,UNIC,122.7");
    // These two rows add to boxes begun by the frequency rows: the hours and telephone number join
    // the ATIS box, the station type and number the AWOS box.
    Append(kNasr + "ATC_ATIS.csv", "ZZ9,0700-2100,555-0100");
    Append(kNasr + "AWOS.csv", "ZZ9,AWOS-3P,555-0199");
    Append(kNasr + "ILS_BASE.csv", "ZZ9,27,ZZN,LC,109.9");
    std::string error;
    ASSERT_TRUE(Import(error)) << error;

    CZuriraZaruvStateList set;
    set.LoadAllStates((root / "out/US/US/FG").string() + "/");
    ASSERT_EQ(set.GetSize(), 1);
    EXPECT_EQ(set.SearchByFields("ZZ8", "", "", "")->GetSize(), 0);
    const auto found = set.SearchByFields("ZZ9", "", "", "");
    ASSERT_EQ(found->GetSize(), 1);
    CZuriraZaruvAirport& airport = *found->At(0);
    EXPECT_EQ(airport.GetName(), "TEST <FIELD>");
    EXPECT_EQ(airport.GetElevation(), 1234);
    EXPECT_DOUBLE_EQ(airport.GetLatitude(), 47.5);
    EXPECT_TRUE(airport.HasApproach());
    const std::string general = airport.GetGeneralInfoHtml();
    // The two attendance rows must come out as one sentence, in source order and parted by a
    // semicolon.
    EXPECT_NE(general.find("Rwy 09/27: 3000x60 (ASPH) MED. Rwy H1: 40x40 (CONC). "
                           "Attended ALL MON-FRI 0800-1700; ALL SAT 0900-1200. "),
              std::string::npos)
        << general;
    const std::string box = "<DIV CLASS='freqbox'><P CLASS='box' ALIGN='CENTER'><STRONG><U>";
    // The whole text is compared, so the order of the boxes counts too. UNIC has no box of its own
    // and falls under "Additional"; the localizer row gives ZZN its "I-" prefix.
    EXPECT_EQ(airport.GetFrequenciesHtml(),
              box + "ATIS</U></STRONG><BR>127.0 Hrs 0700-2100, Ph 555-0100</P></DIV>" + box +
                  "AWOS</U></STRONG><BR>118.375 AWOS-3P Ph 555-0199</P></DIV>" + box +
                  "Additional</U></STRONG><BR>UNIC 122.7</P></DIV>" + box +
                  "LOC</U></STRONG><BR>Rwy 27 I-ZZN 109.9</P></DIV>");
    // No fuel row was added for ZZ9, so the page must open with the notice, hence position 0 and
    // not merely a match.
    EXPECT_EQ(airport.GetFuelPricesHtml(0).find("<I>There are no fuel price reports"), 0u);
}

TEST_F(DirectoryImporterTest, MissingSourceIsTold)
{
    fs::remove(root / "sources" / kNasr / "APT_ATT.csv");
    std::string error;
    EXPECT_FALSE(Import(error));
    EXPECT_NE(error.find("APT_ATT"), std::string::npos) << error;
    // The failure must also leave no state file behind, so that a partial directory is not taken
    // for a whole one.
    EXPECT_FALSE(fs::exists(root / "out/US/US/FG/fg_WA.dat"));
}

// The north ends of Seattle-Tacoma's three parallels lie level, 22 and 50
// pixels apart on the diagram: their numbers must not print over each other,
// and each stays over its own runway. A lone end keeps its number close.
TEST(DirectorySampleDiagram, EndNumbersOfCloseParallelsDoNotOverlap)
{
    const SImageSize size{25, 14};
    // The last two numbers point away from the runway, with y growing downwards: -1 is up from a
    // north end, 1 is down from a south end. The numbers of 16C and 16L are 25 wide but 22 apart,
    // so side by side they would overlap by 3 pixels and one has to move up or down.
    const std::vector<SEndLabel> ends{{"16C", size, 250, 200, 0, -1},
                                      {"16L", size, 272, 200, 0, -1},
                                      {"16R", size, 200, 200, 0, -1},
                                      {"34C", size, 250, 460, 0, 1},
                                      {"34R", size, 272, 500, 0, 1}};
    const std::vector<SImageRect> boxes = PlaceEndLabels(ends);
    ASSERT_EQ(boxes.size(), ends.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The tolerance of one pixel allows for the odd width, whose half is 12.5; it also rules
        // out solving the overlap by moving a number sideways.
        EXPECT_NEAR((boxes[i].left + boxes[i].right) / 2.0, ends[i].x, 1) << ends[i].text;
        EXPECT_EQ(boxes[i].Width(), size.cx);
        for (std::size_t j = 0; j < i; ++j) {
            const bool apart = boxes[i].right <= boxes[j].left || boxes[j].right <= boxes[i].left ||
                               boxes[i].bottom <= boxes[j].top || boxes[j].bottom <= boxes[i].top;
            EXPECT_TRUE(apart) << ends[i].text << " covers " << ends[j].text;
        }
    }
    // The centre of an unhindered number lies 18 pixels beyond the end, and half its height of 14
    // is 7, so the bottom is at 189. At the south end the same sum gives a top of 471.
    EXPECT_EQ(boxes[2].bottom, 200 - 18 + 7) << "16R has room where it is";
    EXPECT_EQ(boxes[3].top, 460 + 18 - 7);
}

// Seattle-Tacoma's parallels as the diagram draws them: 16C and 16L lie 22
// pixels apart, too close for a length between them, and 16R 50 pixels to
// the west. Each length stays beside its own runway, crossing no runway and
// covering no end number nor another length.
TEST(DirectorySampleDiagram, RunwayLengthsCrossNoRunway)
{
    // With a half width of 4.5, the gap between 16C and 16L runs from 254.5 to 267.5, 13 pixels
    // for labels 34 and 38 wide. The gap west of 16C runs from 204.5 to 245.5 and does have room
    // for 34.
    const std::vector<SRunwayLine> runways{{200, 180, 200, 430}, {250, 200, 250, 460}, {272, 200, 272, 500}};
    const std::vector<SImageSize> sizes{{34, 11}, {34, 11}, {38, 11}};
    const std::vector<SImageRect> ends{{188, 151, 213, 165}, {238, 171, 263, 185}, {260, 158, 285, 172}};
    const double halfWidth = 4.5;
    const std::vector<SImageRect> boxes = PlaceLengthLabels(runways, sizes, halfWidth, ends);
    ASSERT_EQ(boxes.size(), runways.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        const SImageRect& box = boxes[i];
        EXPECT_EQ(box.Width(), sizes[i].cx);
        for (const SRunwayLine& runway : runways) {
            // The runways are vertical, so x1 stands for the whole line. A box passes if it lies
            // clear to either side of the strip, or wholly above or below it.
            const bool beside = runway.x1 + halfWidth <= box.left || box.right <= runway.x1 - halfWidth ||
                                box.bottom <= runway.y1 || runway.y2 <= box.top;
            EXPECT_TRUE(beside) << "crosses the runway at x " << runway.x1;
        }
        const double ownX = runways[i].x1;
        // The nearer edge is measured from the centre line, so with the half width of 4.5 the
        // label lies less than 7.5 pixels from the runway's edge.
        EXPECT_LT(std::min(std::fabs(box.left - ownX), std::fabs(box.right - ownX)), 12) << "far from its runway";
        std::vector<SImageRect> others = ends;
        // Only the boxes before this one are added, which compares each pair of lengths once and
        // keeps a box from being compared with itself.
        others.insert(others.end(), boxes.begin(), boxes.begin() + i);
        for (const SImageRect& other : others)
            EXPECT_TRUE(box.right <= other.left || other.right <= box.left || box.bottom <= other.top ||
                        other.bottom <= box.top);
    }
}
