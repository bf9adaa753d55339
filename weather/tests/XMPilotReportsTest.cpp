/*
 * Checks the reading of pilot reports on two levels. Single lines go straight into the report
 * classes, which take the position and, for PIREPs, the urgency from the fields of the text; whole
 * blocks go into the products, which unpack the text, skip its headings and make a report of each
 * remaining line that is not empty. A position that cannot be read shows as 0, 0, and the report
 * keeps its text.
 */
#include "AIREPReport.h"
#include "PIREPReport.h"
#include "XMProductType70.h"
#include "XMProductType71.h"

#include "XMBlockWriter.h"
#include "XMTestSupport.h"

#include <algorithm>

namespace {

using XMPilotReports = CXMTest;

TEST_F(XMPilotReports, PIREPPositionAndUrgency)
{
    struct Case {
        const char* line;
        double latitude, longitude;
        bool urgent;
    };
    // The number of digits decides the split: five are 2 + 3, seven 3 + 4, nine 4 + 5, and the two
    // parts are divided by 1, 10 or 100. So 4011055 gives 401 / 10 and 1055 / 10, with the
    // longitude taken as west. In 40N1055 the first part reads as 40 up to the letter, hence 40 /
    // 10 = 4.
    const Case cases[] = {
        {"DEN UA /OV DEN = 4011055 X", 40.1, -105.5, false},
        {"DEN UUA /OV DEN =   4011055 X  ", 40.1, -105.5, true},
        {"DEN UA /OV DEN = 401210555 X", 40.12, -105.55, false},  // two decimals each
        {"DEN UA /OV DEN = 40105 X", 40, -105, false},             // whole degrees
        {"DEN UA /OV DEN = 4011055 X Y", 0, 0, false},          // three fields after "="
        {"DEN UA /OV DEN = 4011055", 0, 0, false},
        {"DEN UA /OV DEN = 4011 X", 0, 0, false},
        {"DEN UA /OV DEN = 40110551234567890123 X", 0, 0, false},
        {"= 4011055 X", 0, 0, false},                           // "=" first
        {"DEN  UUA = 4011055 X", 40.1, -105.5, false},          // second field empty
        {"DEN UA = 40N1055 X", 4, -105.5, false},               // digits up to the letter
        {"UUA", 0, 0, false},
    };
    for (const Case& c : cases) {
        const CPIREPReport report(c.line);
        EXPECT_EQ(report.GetText(), c.line);
        EXPECT_NEAR(report.GetPosition().GetLatitude(), c.latitude, 1e-9) << c.line;
        EXPECT_NEAR(report.GetPosition().GetLongitude(), c.longitude, 1e-9) << c.line;
        EXPECT_EQ(report.IsUrgent(), c.urgent) << c.line;
    }
}

TEST_F(XMPilotReports, AIREPPosition)
{
    struct Case {
        const char* line;
        double latitude, longitude;
    };
    // South and west are negative: 3015S is -(30 + 15 / 60) = -30.25. The position is expected in
    // the third field and another field must follow it, so a line that ends with its position
    // yields none.
    const Case cases[] = {
        // Degrees and minutes: 45 deg 30 min is 45.5 degrees, not 45.3.
        {"ARP XYZ123 4530N12015W 1200 F350", 45.5, -120.25},
        {"ARP XYZ123 4530N 12015W F350", 45.5, -120.25},
        {"ARP XYZ123 3015S12015W F350", -30.25, -120.25},
        {"ARP XYZ123  4530N12015E F350", 45.5, 120.25},   // empty third field: the fourth
        {"ARP XYZ123 4559N17959W F350", 45 + 59 / 60.0, -(179 + 59 / 60.0)},
        {"ARP XYZ123 453012015W 1200", 0, 0},             // no hemisphere letter
        {"ARP XYZ123 4530N12015 1200", 0, 0},             // no longitude letter
        {"ARP XYZ123 4530N12015W", 0, 0},                 // three fields only
        {"ARP XYZ123 45N120W X", 45, -120},               // whole degrees only
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        const CAIREPReport report(c.line);
        EXPECT_EQ(report.GetText(), c.line);
        EXPECT_NEAR(report.GetPosition().GetLatitude(), c.latitude, 1e-9) << c.line;
        EXPECT_NEAR(report.GetPosition().GetLongitude(), c.longitude, 1e-9) << c.line;
    }
}

TEST_F(XMPilotReports, ProductsSkipHeadingsAndEmptyLines)
{
    // Type 70 has two heading lines, here the title and 061200. The blank line is dropped too,
    // which leaves two reports; the second has no position and is listed all the same.
    const std::string pireps = "U.S. & Canada PIREPs\n061200\nDEN UA /OV DEN = 4011055 X\n\nSEA UUA /OV SEA\n";
    for (int compression : {0, 1}) {
        const Bytes block = MakeTextProductBlock(70, pireps, compression);
        const CXMProductType70 product(block.data(), block.size());
        ASSERT_TRUE(product.m_valid);
        EXPECT_EQ(product.m_time, std::int32_t(kTestNow));
        EXPECT_EQ(product.GetText(), pireps);
        ASSERT_EQ(product.GetReports().GetSize(), 2);
        const auto* second = static_cast<const CPIREPReport*>(product.GetReports().GetAt(1));
        EXPECT_EQ(second->GetText(), "SEA UUA /OV SEA");
        EXPECT_TRUE(second->IsUrgent());
    }

    const Bytes headingsOnly = MakeTextProductBlock(70, "U.S. & Canada PIREPs\n061200\n");
    const CXMProductType70 empty(headingsOnly.data(), headingsOnly.size());
    EXPECT_TRUE(empty.m_valid);
    EXPECT_EQ(empty.GetReports().GetSize(), 0);

    // Type 71 skips only one heading line, and its last report counts even without a line end.
    const Bytes aireps = MakeTextProductBlock(71, "U.S. & Canada AIREPs\nARP XYZ123 4530N12015W 1200\nARP Q 1N 1W X");
    const CXMProductType71 product(aireps.data(), aireps.size());
    ASSERT_EQ(product.GetReports().GetSize(), 2);
    const auto* last = static_cast<const CAIREPReport*>(product.GetReports().GetAt(1));
    EXPECT_EQ(last->GetText(), "ARP Q 1N 1W X");

    // A NUL ends the text.
    const Bytes cut = MakeTextProductBlock(71, std::string("AIREPs\nARP A 4530N12015W X\n\0ARP B 4530N12015W X\n", 47));
    const CXMProductType71 shortened(cut.data(), cut.size());
    EXPECT_EQ(shortened.GetReports().GetSize(), 1);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(XMPilotReports, BrokenBlocksHaveAnEmptyList)
{
    Bytes tooLarge = MakeTextProductBlock(70, "PIREPs\n\nDEN UA = 4011055 X\n");
    // In this header offset 6 holds the uncompressed length, whereas a storm-cell block has its
    // time there.
    PutInt32(tooLarge, 6, kXMLimitLarge + 1);
    Bytes damaged = MakeTextProductBlock(70, "PIREPs\n\nDEN UA = 4011055 X\n");
    damaged.resize(damaged.size() - 4);
    // The fill value also sets the type byte to 70; no payload follows the 14 header bytes.
    Bytes headerOnly(14, 70);
    for (const Bytes* block : {&tooLarge, &damaged, &headerOnly}) {
        const CXMProductType70 product(block->data(), block->size());
        EXPECT_FALSE(product.m_valid);
        EXPECT_EQ(product.GetReports().GetSize(), 0);
        EXPECT_TRUE(product.GetText().empty());
    }
    EXPECT_EQ(LogLines().size(), 3u);
}

} // namespace
