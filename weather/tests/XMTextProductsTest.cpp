/*
 * Builds text product blocks in memory, hands them to the product classes and checks the records,
 * positions, flags and log lines that come out. Each test runs on the fixture's fixed clock and
 * own log, so exact times and exact counts of log lines can be compared. Damage is made by
 * building a sound block first and then cutting its end or overwriting its length field. A block
 * can be invalid without being damaged, and the tests keep these two flags apart.
 */
#include "Airmet.h"
#include "ChartPoint.h"
#include "Sigmet.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "XMCountyWarning.h"
#include "XMDataList.h"
#include "XMProductType27.h"
#include "XMProductType28.h"
#include "XMProductType31.h"
#include "XMProductType34.h"
#include "XMProductType35.h"
#include "XMProductType37.h"

#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <fstream>
#include <memory>
#include <sstream>

namespace {

using XMTextProducts = CXMTest;

// Wraps one area line in the smallest record that has a plot section. No line feed follows END, so
// a caller that puts the record into a block must add the empty line that ends it.
std::string AreaRecord(const std::string& word, const std::string& areaLine)
{
    return word + " SIERRA FOR IFR\n.plotinfo\nAREA 1\n{\n" + areaLine + "\n}\nEND";
}

TEST_F(XMTextProducts, AdvisoryRecordsEndAtAnEmptyLine)
{
    // The first line is the heading and makes no record. THIRD loses its blanks and its carriage
    // return, and FOURTH is dropped because no empty line follows it, so three records remain of
    // four.
    const std::string text = "AIRMET BULLETIN\nFIRST\nline two\n\nSECOND\n\n  THIRD \r\n\nFOURTH never ended";
    for (int compression : {0, 1}) {
        const Bytes block = MakeTextProductBlock(27, text, compression);
        const CXMProductType27 product(block.data(), block.size());
        ASSERT_TRUE(product.m_valid);
        EXPECT_EQ(product.m_time, kTestBlockNow);
        EXPECT_EQ(product.GetText(), text);
        ASSERT_EQ(product.GetAirmetCount(), 3);
        EXPECT_EQ(product.GetAirmet(0)->GetText(), "FIRST\r\nline two\r\n");
        EXPECT_EQ(product.GetAirmet(2)->GetText(), "THIRD\r\n");
        EXPECT_EQ(product.GetAirmet(2)->GetPointCount(), 0);
    }

    struct Case {
        const char* text;
        std::vector<std::string> records;
    };
    // In the last case the empty line right after the heading makes no record, and C is dropped
    // because the text stops before a line feed ends it.
    const Case cases[] = {
        {"no heading line", {}},
        {"HEADING\nA\n", {"A"}},                   // a line feed at the very end ends a record
        {"HEADING\nA\n\n\n\nB\n", {"A", "B"}},     // runs of empty lines make no empty records
        {"HEADING\n\nA\nB\n\nC", {"A\nB"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CXMAdvisoryProduct::SplitRecords(c.text), c.records) << c.text;

    // The record has no ending of its own, so the two line feeds added here are what makes it
    // count.
    const Bytes sigmets =
        MakeTextProductBlock(28, "SIGMETS\n" + AreaRecord("SIGMET", " 30:00:00 N  100:00:00 W") + "\n\n");
    const CXMProductType28 product(sigmets.data(), sigmets.size());
    ASSERT_EQ(product.GetSigmetCount(), 1);
    EXPECT_EQ(product.GetSigmet(0)->GetPointCount(), 1);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(XMTextProducts, AdvisoryAreaLines)
{
    struct Case {
        const char* word;
        const char* line;
        bool point;
        double latitude, longitude;
    };
    // Degrees, minutes and seconds add up as 100 + 15/60 + 30/3600 = 100.258333, and W or S makes
    // the result negative. Without its leading blank the same line is refused, while extra blanks
    // at both ends do no harm.
    const Case cases[] = {
        {"AIRMET", " 40:30:00 N  100:15:30 W", true, 40.5, -100.258333},
        {"AIRMET", "40:30:00 N  100:15:30 W", false, 0, 0},           // five fields
        {"AIRMET", " 40:30:00 N  100:15:30", false, 0, 0},
        {"AIRMET", " AIRMET 40:30:00 N  100:15:30 W", false, 0, 0},   // a heading
        {"AIRMET", " 40:30 N  100:15:30 W", true, 0, -100.258333},    // two fields read as 0
        {"AIRMET", "  12:00:00 S  045:00:00 W  ", true, -12, -45},
        // Hemisphere letters that are letters of the kind's name too.
        {"AIRMET", " 12:00:00 N  045:00:00 E", true, 12, 45},
        {"SIGMET", " 30:00:00 S  100:00:00 W", true, -30, -100},
        {"SIGMET", " 51:00:00 N  172:00:00 E", true, 51, 172},
        {"SIGMET", " 30:00:00 S  100:00:00 E", true, -30, 100},
        {"SIGMET", " SIGMET 30:00:00 N  100:00:00 W", false, 0, 0},
        {"SIGMET", " 30:00:00 N  100:00:00 W", true, 30, -100},
    };
    for (const Case& c : cases) {
        const std::string record = AreaRecord(c.word, c.line);
        // Both kinds are read through their common base, so one set of checks serves both. The
        // cast gives the two branches of the conditional a common type; without it the expression
        // would not compile.
        const std::unique_ptr<CXMAdvisory> advisory(std::string(c.word) == "AIRMET"
                                                        ? static_cast<CXMAdvisory*>(new CAirmet(record))
                                                        : new CSigmet(record));
        // The line naming the area is not shown; the rest, area included, is.
        EXPECT_EQ(advisory->GetText(), std::string(c.word) + " SIERRA FOR IFR\r\n.plotinfo\r\n{\r\n" + c.line
                                           + "\r\n}\r\nEND\r\n");
        // This has to be an ASSERT: the lines below read point 0, which exists only when the count
        // is right.
        ASSERT_EQ(advisory->GetPointCount(), c.point ? 1 : 0) << c.line;
        if (c.point) {
            EXPECT_NEAR(advisory->GetPoint(0).GetLatitude(), c.latitude, 1e-6) << c.line;
            EXPECT_NEAR(advisory->GetPoint(0).GetLongitude(), c.longitude, 1e-6) << c.line;
        }
    }

    // Positions after the closing brace are not corners.
    const CAirmet closed(AreaRecord("AIRMET", " 40:00:00 N  100:00:00 W\n}\n 41:00:00 N  101:00:00 W"));
    EXPECT_EQ(closed.GetPointCount(), 1);
}

TEST_F(XMTextProducts, BrokenAdvisoryBlocks)
{
    Bytes tooLarge = MakeTextProductBlock(27, "AIRMETS\nA\n\n");
    // Bytes 6 to 9 of the header hold the length of the unpacked text. One more than the limit is
    // enough for a refusal, and the time then stays 0, whereas the cut block below still reports
    // its time.
    PutInt32(tooLarge, 6, CXMAdvisoryProduct::kLimit + 1);
    const CXMProductType27 large(tooLarge.data(), tooLarge.size());
    EXPECT_FALSE(large.m_valid);
    EXPECT_TRUE(large.m_damaged);
    EXPECT_EQ(large.m_time, 0);

    // Three bytes are taken off the packed data, so the header is intact and only the unpacking
    // fails.
    Bytes cut = MakeTextProductBlock(27, "AIRMETS\n" + std::string(300, 'A') + "\n\n", 1);
    cut.resize(cut.size() - 3);
    const CXMProductType27 truncated(cut.data(), cut.size());
    EXPECT_FALSE(truncated.m_valid);
    EXPECT_TRUE(truncated.m_damaged);
    EXPECT_EQ(truncated.m_time, kTestBlockNow);

    // The parentheses make fourteen bytes of value 27; braces would make two bytes. The type is
    // therefore right, but nothing follows the header.
    const Bytes headerOnly(14, 27);
    EXPECT_TRUE(CXMProductType27(headerOnly.data(), headerOnly.size()).m_damaged);

    // Sound but without a record: not valid, yet not damaged either, so it
    // clears advisories that have ended.
    const Bytes none = MakeTextProductBlock(28, "SIGMETS\nnothing in effect");
    const CXMProductType28 empty(none.data(), none.size());
    EXPECT_FALSE(empty.m_valid);
    EXPECT_FALSE(empty.m_damaged);
    // Three blocks were damaged and three lines are expected, so the sound block without records
    // must not log.
    EXPECT_EQ(LogLines().size(), 3u);
}

TEST_F(XMTextProducts, CountyWarningsAreFourLineRecords)
{
    const std::string text = "W1 first\nW1 second\n\\LLOCATION 1\nnot used\n"
                             "W2 first\nW2 second\nNOT A LOCATION\nnot used either\n"
                             "W3 first\n";
    // The text itself is the payload here, under compression code 0, so it has to be taken as it
    // is. The three blocks differ only in packing and must give the same records.
    const Bytes stored =
        MakeCompressedBlock(31, 14, 0, Bytes(text.begin(), text.end()), std::int32_t(text.size()), kTestBlockNow);
    for (const Bytes& block : {MakeTextProductBlock(31, text), MakeTextProductBlock(31, text, 1), stored}) {
        const CXMProductType31 product(block.data(), block.size());
        ASSERT_TRUE(product.m_valid);
        ASSERT_EQ(product.GetWarningCount(), 3);
        EXPECT_EQ(product.GetWarning(0)->m_strSecondLine, "W1 second");
        EXPECT_EQ(product.GetWarning(0)->m_strLocation, "\\LLOCATION 1");
        EXPECT_EQ(product.GetWarning(1)->m_strFirstLine, "W2 first");
        EXPECT_EQ(product.GetWarning(1)->m_strLocation, "");
        EXPECT_EQ(product.GetWarning(2)->m_strFirstLine, "W3 first");
        EXPECT_EQ(product.GetWarning(2)->m_strSecondLine, "");
    }

    // A stored payload longer than the block is damaged.
    Bytes longer = stored;
    longer.resize(longer.size() - 1);
    const CXMProductType31 broken(longer.data(), longer.size());
    EXPECT_FALSE(broken.m_valid);
    EXPECT_TRUE(broken.m_damaged);
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(XMTextProducts, TFRProductReadsItsSetAndWritesTheDump)
{
    CXMProductType35::SetDumpFolder(Folder().string());
    const std::string set = "<TFRSET><TFRCOUNT>1</TFRCOUNT><TFR1><ID>12/3456</ID></TFR1></TFRSET>";
    struct Case {
        std::string text, leading, xml;
        int restrictions;
    };
    // The text splits where the set begins: what stands before it is the leading text, the rest is
    // the XML. Without a set all of it counts as XML, and the list exists but is empty.
    const Case cases[] = {
        {"TFR list\n" + set, "TFR list\n", set, 1},
        {set, "", set, 1},
        {"no set here", "", "no set here", 0},   // read whole, still valid and dumped
    };
    for (const Case& c : cases) {
        const Bytes block = MakeTextProductBlock(35, c.text);
        const CXMProductType35 product(block.data(), block.size());
        EXPECT_TRUE(product.m_valid);
        EXPECT_EQ(product.GetLeadingText(), c.leading);
        EXPECT_EQ(product.GetXmlText(), c.xml);
        ASSERT_NE(product.GetTFRList(), nullptr);
        ASSERT_EQ(product.GetTFRList()->GetSize(), c.restrictions);
        if (c.restrictions) {
            EXPECT_EQ(product.GetTFRList()->GetTFR(0)->GetId(), "12/3456");
        }
        // The dump must equal this case's XML alone, so each product replaces the file of the one
        // before. Binary mode keeps line ends from being converted on reading.
        std::ifstream dump(Folder() / CXMProductType35::kDumpFileName, std::ios::binary);
        std::stringstream written;
        written << dump.rdbuf();
        EXPECT_EQ(written.str(), c.xml);
    }
    // The dump folder belongs to the class, not to one product, so it must not go on naming a
    // scratch folder that is about to be removed.
    CXMProductType35::SetDumpFolder("");

    Bytes cut = MakeTextProductBlock(35, set);
    // Twenty bytes leave the header of 14 and six bytes of payload. A damaged product has no list
    // at all, unlike the empty list above.
    cut.resize(20);
    const CXMProductType35 broken(cut.data(), cut.size());
    EXPECT_TRUE(broken.m_damaged);
    EXPECT_EQ(broken.GetTFRList(), nullptr);
}

TEST_F(XMTextProducts, ProductType34IsNeverValid)
{
    // Four bytes are fewer than the header of a text product, yet the block is not called damaged.
    // The code starts at 0, so 1527 can only come from the call.
    const Bytes block{34, 1, 2, 3};
    int code = 0;
    const std::unique_ptr<CXMDataBlock> product(CXMDataList::CreateProduct(block.data(), block.size(), code));
    EXPECT_EQ(code, 1527);
    ASSERT_TRUE(dynamic_cast<CXMProductType34*>(product.get()));
    EXPECT_FALSE(product->m_valid);
    EXPECT_FALSE(product->m_damaged);
    EXPECT_EQ(product->m_time, 0);
}

TEST_F(XMTextProducts, SurfaceAnalysisSections)
{
    // LOWS starts with a letter, so the empty record before it stays. 24HR starts with a digit and
    // fills its empty record instead, which then opens a section. The indented 36HR is no header:
    // joined with one blank to FRONT 1234, it gives three blanks in a row.
    const std::string text = "CURRENT ANALYSIS\n 1010 4012\n-5 \xB0\nHIGHS 1030\n\nLOWS\n"
                             "\n24HR PROG\nFRONT 1234\n  36HR\n"
                             "\n48HR\nX\n\n12HR\nY\n\n24HR\nLAST\n\n36HR\nDROPPED\n";
    const Bytes block = MakeTextProductBlock(37, text, 1);
    const CXMProductType37 product(block.data(), block.size());
    ASSERT_TRUE(product.m_valid);
    EXPECT_EQ(product.GetText(), text);
    using Records = std::vector<std::string>;
    // Blanks, digits, signs and high bytes continue a record; an empty line
    // begins a record of its own, which a header line after it continues. Headers are counted, not read: the 24-hour one
    // without a 12-hour one before it opens the first forecast section, and
    // a fifth header's records are dropped.
    EXPECT_EQ(product.GetSection(0), (Records{"CURRENT ANALYSIS  1010 4012 -5 \xB0", "HIGHS 1030", "", "LOWS"}));
    EXPECT_EQ(product.GetSection(1), (Records{"24HR PROG", "FRONT 1234   36HR"}));
    EXPECT_EQ(product.GetSection(2), (Records{"48HR", "X"}));
    EXPECT_EQ(product.GetSection(3), (Records{"12HR", "Y"}));
    EXPECT_EQ(product.GetSection(4), (Records{"24HR", "LAST"}));
    // Sections run from 0 to 4, and asking for one beyond them gives an empty list.
    EXPECT_TRUE(product.GetSection(5).empty());
}

TEST_F(XMTextProducts, SurfaceAnalysisOfTheWrongLengthIsDamaged)
{
    const std::string text(200, 'A');
    Bytes block = MakeTextProductBlock(37, text);
    // The header now promises 210 characters while the payload unpacks to 200. The mismatch must
    // discard everything, so not even the first section is filled.
    PutInt32(block, 6, std::int32_t(text.size() + 10));
    const CXMProductType37 product(block.data(), block.size());
    EXPECT_FALSE(product.m_valid);
    EXPECT_TRUE(product.m_damaged);
    EXPECT_TRUE(product.GetSection(0).empty());
    ASSERT_EQ(LogLines().size(), 1u);
}

} // namespace
