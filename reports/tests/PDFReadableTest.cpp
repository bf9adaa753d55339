// Reads generated documents back with poppler's command-line tools, when
// they are installed, to prove that a real reader accepts the files.

#include "PdfTestSupport.h"
#include "QzPaths.h"

namespace {

using ReadableTest = PdfTest;

// Two pages: text in both fonts with characters that need escaping, paths,
// a footer and a red 16 x 8 picture drawn 160 x 80 points at (100, 500).
void WriteSample(const std::string& path)
{
    std::tm date{};
    date.tm_year = 2024 - 1900;
    date.tm_mon = 10;
    date.tm_mday = 30;

    CPDF pdf(path);
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddFooter("Jane Doe", date);
    pdf.AddText("Flight (FAA) C:\\Plans\\trip.dts", 14, 306, 740, CPDF::kAlignCenter);
    pdf.AddImage(ReadBytes(std::string(qz::TestDataDir()) + "/red16x8.jpg"), 16, 8, 100, 500, 10.0);
    pdf.SetLineWidth(1.5);
    pdf.SetStrokeColor(0, 0, 1);
    pdf.MoveTo(72, 700);
    pdf.LineTo(540, 700);
    pdf.StrokePath(false);
    pdf.AddPage(CPDF::kLandscape);
    pdf.AddFooter("Jane Doe", date);
    pdf.SetFont("F2");
    pdf.AddText("KSEA V23 KPDX", 10, 72, 500, CPDF::kAlignLeft);
    pdf.Save();
}

TEST_F(ReadableTest, PdftotextGetsTheTextBack)
{
    const std::string pdftotext = FindProgram("pdftotext");
    if (pdftotext.empty())
        GTEST_SKIP() << "pdftotext is not installed";

    WriteSample(PathOf("sample.pdf"));
    ASSERT_EQ(RunProgram({pdftotext, "-layout", PathOf("sample.pdf"), PathOf("sample.txt")}, PathOf("out.log"),
                  PathOf("err.log")),
              0);
    // Poppler reports a broken cross-reference table or stream on stderr.
    EXPECT_EQ(ReadWholeFile(PathOf("err.log")), "");

    const std::string text = ReadWholeFile(PathOf("sample.txt"));
    for (const char* wanted : {"Flight (FAA) C:\\Plans\\trip.dts", "KSEA V23 KPDX", "Page 1", "Page 2",
                               "Prepared for Jane Doe on November 30, 2024 using Aurifal."})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " missing from:\n" << text;
    EXPECT_NE(text.find('\f'), std::string::npos) << "expected two pages";
}

TEST_F(ReadableTest, AccentedTextReadsBackAsWritten)
{
    const std::string pdftotext = FindProgram("pdftotext");
    if (pdftotext.empty())
        GTEST_SKIP() << "pdftotext is not installed";

    // Texts are handed over in code page 1252; the reader gives UTF-8 back.
    std::tm date{};
    date.tm_year = 2024 - 1900;
    CPDF pdf(PathOf("accents.pdf"));
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddFooter("Jos\xE9 M\xFCller", date);
    pdf.AddText("Course 45\xB0 \x80 12 \xC5ngstr\xF6m", 12, 72, 700, CPDF::kAlignLeft);
    pdf.SetFont("F2");
    pdf.AddText("Fran\xE7oise \x96 S\xE3o Paulo", 12, 72, 650, CPDF::kAlignLeft);
    pdf.Save();
    ASSERT_EQ(RunProgram({pdftotext, "-enc", "UTF-8", PathOf("accents.pdf"), PathOf("accents.txt")},
                         PathOf("out.log"), PathOf("err.log")),
              0);
    const std::string text = ReadWholeFile(PathOf("accents.txt"));
    for (const char* wanted : {"Prepared for Jos\u00E9 M\u00FCller", "Course 45\u00B0 \u20AC 12 \u00C5ngstr\u00F6m",
                               "Fran\u00E7oise \u2013 S\u00E3o Paulo"})
        EXPECT_NE(text.find(wanted), std::string::npos) << wanted << " missing from:\n" << text;
}

TEST_F(ReadableTest, PdftoppmDrawsThePictureWhereItWasPlaced)
{
    const std::string pdftoppm = FindProgram("pdftoppm");
    if (pdftoppm.empty())
        GTEST_SKIP() << "pdftoppm is not installed";

    WriteSample(PathOf("sample.pdf"));
    // At 72 dpi one pixel is one point; rows count from the top of the page.
    ASSERT_EQ(RunProgram({pdftoppm, "-r", "72", "-f", "1", "-l", "1", "-singlefile", PathOf("sample.pdf"), PathOf("page")},
                  PathOf("out.log"), PathOf("err.log")),
              0);
    EXPECT_EQ(ReadWholeFile(PathOf("err.log")), "");

    const std::string ppm = ReadWholeFile(PathOf("page.ppm"));
    ASSERT_EQ(ppm.rfind("P6\n612 792\n255\n", 0), 0u) << ppm.substr(0, 20);
    const size_t pixels = std::string("P6\n612 792\n255\n").size();
    auto colour = [&](int x, int yFromBottom) {
        const size_t at = pixels + 3 * (static_cast<size_t>(792 - 1 - yFromBottom) * 612 + x);
        return std::vector<int>{static_cast<unsigned char>(ppm[at]), static_cast<unsigned char>(ppm[at + 1]),
                                static_cast<unsigned char>(ppm[at + 2])};
    };
    const std::vector<int> inside = colour(180, 540);
    EXPECT_GT(inside[0], 200);
    EXPECT_LT(inside[1], 60);
    EXPECT_LT(inside[2], 60);
    EXPECT_EQ(colour(300, 540), (std::vector<int>{255, 255, 255}));   // right of the picture
    const std::vector<int> rule = colour(300, 700);                   // the blue line
    EXPECT_LT(rule[0], 60);
    EXPECT_GT(rule[2], 200);
}

} // namespace
