#include "PdfTestSupport.h"

#include <functional>

namespace {

using ContentTest = PdfTest;

TEST_F(ContentTest, PathAndStateOperatorsAppendTheirLines)
{
    struct Case {
        std::function<void(CPDF&)> draw;
        const char* lines;
    };
    const Case cases[] = {
        {[](CPDF& p) { p.SetLineWidth(0.5); }, "0.500 w\n"},
        {[](CPDF& p) { p.SetFillColor(1, 0.25, 0); }, "1.000 0.250 0.000 rg\n"},
        {[](CPDF& p) { p.SetStrokeColor(0.1235, 0, 1); }, "0.123 0.000 1.000 RG\n"},
        {[](CPDF& p) { p.MoveTo(10, -2.5); }, "10.00 -2.50 m\n"},
        {[](CPDF& p) { p.LineTo(612, 791.999); }, "612.00 792.00 l\n"},
        {[](CPDF& p) { p.CurveTo(1, 2, 3, 4, 5.5, 6.25); }, "1.00 2.00 3.00 4.00 5.50 6.25 c\n"},
        {[](CPDF& p) { p.StrokePath(true); p.StrokePath(false); }, "B\nS\n"},
        {[](CPDF& p) { p.Fill(true); p.Fill(false); }, "f*\nf\n"},
        {[](CPDF& p) { p.Clip(true); p.Clip(false); p.EndPath(); }, "W*\nW\nn\n"},
        {[](CPDF& p) { p.SetLineCap(1); p.SetLineJoin(2); }, "1 J\n2 j\n"},
        {[](CPDF& p) { p.SaveState(); p.RestoreState(); }, "q\nQ\n"},
    };
    for (const Case& c : cases) {
        CPDF pdf(PathOf("doc.pdf"));
        pdf.AddPage(CPDF::kPortrait);
        c.draw(pdf);
        EXPECT_EQ(FirstPageContent(pdf), Crlf(c.lines));
    }
}

TEST_F(ContentTest, TextWidthSumsHelveticaWidths)
{
    struct Case {
        std::string text;
        int size;
        int width;
    };
    const Case cases[] = {
        {"Page 1", 12, 38},       // 12 * 3169 / 1000 = 38.028
        {"Hello, World!", 1000, 5723},
        {"\x80", 1000, 556},      // euro sign
        {"\xE9t\xE9", 1000, 1390}, // e acute, t, e acute
        {std::string(1, '\0'), 1000, 278},
        {"\x7F\x81\x8D\x8F\x90\x9D", 1000, 2100},
        {"i", 4, 0},              // 0.888 truncates to 0
        {"", 12, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPDF::GetTextWidth(c.text, c.size), c.width) << c.text;
}

TEST_F(ContentTest, TextIsPlacedByAlignmentInTheCurrentFont)
{
    struct Case {
        int alignment;
        int boxWidth;   // -1: AddText, else AddTextInBox
        const char* position;
    };
    // "Page 1" at size 12 is 38 points wide.
    const Case cases[] = {
        {CPDF::kAlignLeft, -1, "297 18"},
        {CPDF::kAlignCenter, -1, "278 18"},
        {CPDF::kAlignRight, -1, "259 18"},
        {4, -1, "297 18"},                   // unknown codes draw as left
        {CPDF::kAlignLeft, 101, "297 18"},
        {CPDF::kAlignCenter, 101, "328 18"}, // 297 + 50 - 19
        {CPDF::kAlignRight, 101, "360 18"},  // 297 + 101 - 38
    };
    for (const Case& c : cases) {
        CPDF pdf(PathOf("doc.pdf"));
        pdf.AddPage(CPDF::kPortrait);
        if (c.boxWidth < 0)
            pdf.AddText("Page 1", 12, 297, 18, c.alignment);
        else
            pdf.AddTextInBox("Page 1", 12, 297, 18, c.boxWidth, c.alignment);
        EXPECT_EQ(FirstPageContent(pdf),
                  Crlf(std::string("0 0 0 rg\nBT\n/F1 12 Tf\n") + c.position + " Td\n(Page 1) Tj\nET\n"));
    }

    CPDF pdf(PathOf("doc.pdf"));
    pdf.AddPage(CPDF::kPortrait);
    pdf.SetFont("F2");
    pdf.AddText("N123AB", 10, 5, 6, CPDF::kAlignLeft);
    EXPECT_NE(FirstPageContent(pdf).find("/F2 10 Tf\r\n"), std::string::npos);
    pdf.AddPage(CPDF::kPortrait);   // a new page starts in Helvetica
    pdf.AddText("x", 10, 5, 6, CPDF::kAlignLeft);
    EXPECT_NE(static_cast<const CPDFStream*>(pdf.GetAt(10))->GetContent().find("/F1 10 Tf\r\n"), std::string::npos);
}

TEST_F(ContentTest, TextDelimitersAndBackslashesAreEscaped)
{
    CPDF pdf(PathOf("doc.pdf"));
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddText("Flight (FAA) C:\\Plans\\", 10, 300, 50, CPDF::kAlignRight);
    // The escapes are not printed, so they do not move the text: 10 * 9669 / 1000 = 96.
    EXPECT_EQ(FirstPageContent(pdf),
              Crlf("0 0 0 rg\nBT\n/F1 10 Tf\n204 50 Td\n(Flight \\(FAA\\) C:\\\\Plans\\\\) Tj\nET\n"));
}

TEST_F(ContentTest, ImagesAreScaledAndNamedPerPage)
{
    CPDF pdf(PathOf("doc.pdf"));
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddImage({0xFF, 0xD8, 0xFF, 0xD9}, 800, 600, 10, 20, 0.6);
    pdf.AddImage({0xFF, 0xD8, 0xFF, 0xD9}, 1001, 999, 0, 0, 0.55);
    EXPECT_EQ(FirstPageContent(pdf),
              Crlf("q\n480 0 0 360 10 20 cm\n/Im1 Do\nQ\n"
                   "q\n550 0 0 549 0 0 cm\n/Im2 Do\nQ\n"));
    EXPECT_EQ(pdf.GetSize(), 10);
}

TEST_F(ContentTest, FootersCountPagesAndNameTheDate)
{
    std::tm date{};
    date.tm_year = 2024 - 1900;
    date.tm_mon = 2;
    date.tm_mday = 5;

    CPDF pdf(PathOf("doc.pdf"));
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddFooter("Jane Doe", date);
    const std::string line = "Prepared for Jane Doe on March 05, 2024 using Aurifal.";
    const int lineX = 297 - CPDF::GetTextWidth(line, 7) / 2;
    EXPECT_EQ(FirstPageContent(pdf),
              Crlf("0 0 0 rg\nBT\n/F1 12 Tf\n278 18 Td\n(Page 1) Tj\nET\n"
                   "0 0 0 rg\nBT\n/F1 7 Tf\n" + std::to_string(lineX) + " 8 Td\n(" + line + ") Tj\nET\n"));

    // The second footer is page 2 whatever page it lands on; landscape centres at 380.
    pdf.AddPage(CPDF::kLandscape);
    CPDF::SetProductTitle("Mapcrate Professional");
    pdf.AddFooter("", date);
    CPDF::SetProductTitle("Aurifal");
    const std::string& second = static_cast<const CPDFStream*>(pdf.GetAt(10))->GetContent();
    EXPECT_NE(second.find("361 18 Td\r\n(Page 2) Tj\r\n"), std::string::npos) << second;
    EXPECT_NE(second.find("(Prepared on March 05, 2024 using Mapcrate Professional.) Tj"), std::string::npos);
}

TEST_F(ContentTest, DrawingBeforeTheFirstPageIsIgnored)
{
    CPDF pdf(PathOf("doc.pdf"));
    pdf.SetFont("F2");
    pdf.SetLineWidth(1);
    pdf.AddText("lost", 10, 0, 0, CPDF::kAlignLeft);
    pdf.AddImage({1, 2, 3}, 1, 1, 0, 0, 1);
    EXPECT_EQ(pdf.GetSize(), 5);

    pdf.AddPage(CPDF::kPortrait);
    pdf.AddText("kept", 10, 0, 0, CPDF::kAlignLeft);
    EXPECT_EQ(FirstPageContent(pdf), Crlf("0 0 0 rg\nBT\n/F1 10 Tf\n0 0 Td\n(kept) Tj\nET\n"));
}

} // namespace
