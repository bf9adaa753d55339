#include "PdfTestSupport.h"

#include "FileException.h"
#include "QzPaths.h"

#include <cstdlib>
#include <functional>

namespace {

// Checks the frame of a saved file: header, a cross-reference table whose
// 20-byte entries point at their "N 0 obj" lines, and the trailer. Returns
// the object count.
int CheckFileFrame(const std::string& file)
{
    EXPECT_EQ(file.rfind("%PDF-1.4\r\n", 0), 0u);

    const size_t startxref = file.rfind("startxref\r\n");
    if (startxref == std::string::npos) {
        ADD_FAILURE() << "no startxref";
        return -1;
    }
    const size_t xref = std::strtoul(file.c_str() + startxref + 11, nullptr, 10);
    EXPECT_EQ(file.compare(xref, 6, "xref\r\n"), 0) << "startxref does not name the xref line";

    const char* p = file.c_str() + xref + 6;
    EXPECT_EQ(std::string(p, 2), "0 ");
    char* end = nullptr;
    const int size = static_cast<int>(std::strtol(p + 2, &end, 10));
    EXPECT_EQ(std::string(end, 2), "\r\n");
    p = end + 2;
    EXPECT_EQ(std::string(p, 20), "0000000000 65535 f\r\n");
    for (int number = 1; number < size; ++number) {
        const std::string entry(p + 20 * number, 20);
        EXPECT_EQ(entry.substr(10), " 00000 n\r\n") << entry;
        const size_t offset = std::strtoul(entry.c_str(), nullptr, 10);
        const std::string header = std::to_string(number) + " 0 obj\r\n";
        EXPECT_EQ(file.compare(offset, header.size(), header), 0) << "entry " << number << " misses its object";
    }
    const std::string trailer = "trailer\r\n<< /Size " + std::to_string(size) + "\r\n/Root 1 0 R\r\n>>\r\nstartxref\r\n" +
                                std::to_string(xref) + "\r\n%%EOF\r\n";
    EXPECT_EQ(std::string(p + 20 * size), trailer);
    return size - 1;
}

bool HasLine(const std::string& file, const std::string& line)
{
    return file.find("\r\n" + line + "\r\n") != std::string::npos;
}

using DocumentTest = PdfTest;

TEST_F(DocumentTest, OnePageDocumentIsWrittenByteForByte)
{
    CPDF pdf(PathOf("one.pdf"));
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddText("Hi", 12, 72, 700, CPDF::kAlignLeft);
    pdf.Save();

    const std::string expected = Crlf(R"(%PDF-1.4
1 0 obj
<< /Type /Catalog
/Outlines 2 0 R
/Pages 3 0 R
>>
endobj

2 0 obj
<< /Type /Outlines
/Count 0
>>
endobj

3 0 obj
<< /Type /Pages
/Kids [6 0 R]
/Count 1
>>
endobj

4 0 obj
<< /Type /Font
/Subtype /Type1
/Name /F1
/BaseFont /Helvetica
/Encoding /WinAnsiEncoding
>>
endobj

5 0 obj
<< /Type /Font
/Subtype /Type1
/Name /F2
/BaseFont /Courier
/Encoding /WinAnsiEncoding
>>
endobj

6 0 obj
<< /Type /Page
/Parent 3 0 R
/MediaBox [0 0 612 792]
/Contents 8 0 R
/Resources 7 0 R
>>
endobj

7 0 obj
<< /ProcSet [/PDF /ImageB /Text]
/Font << /F1 4 0 R/F2 5 0 R>>
>>
endobj

8 0 obj
<< /Length 49>>
stream
0 0 0 rg
BT
/F1 12 Tf
72 700 Td
(Hi) Tj
ET
endstream
endobj

xref
0 9
0000000000 65535 f
0000000010 00000 n
0000000083 00000 n
0000000136 00000 n
0000000201 00000 n
0000000318 00000 n
0000000433 00000 n
0000000547 00000 n
0000000635 00000 n
trailer
<< /Size 9
/Root 1 0 R
>>
startxref
739
%%EOF
)");
    EXPECT_EQ(ReadWholeFile(PathOf("one.pdf")), expected);
}

TEST_F(DocumentTest, CrossReferenceEntriesPointAtTheirObjects)
{
    const std::vector<unsigned char> jpeg = ReadBytes(std::string(qz::TestDataDir()) + "/red16x8.jpg");
    struct Case {
        const char* name;
        std::function<void(CPDF&)> build;
        int objects;
    };
    const Case cases[] = {
        {"no page", [](CPDF&) {}, 5},
        {"one landscape page", [](CPDF& pdf) { pdf.AddPage(CPDF::kLandscape); }, 8},
        {"image between two pages",
         [&](CPDF& pdf) {
             pdf.AddPage(CPDF::kPortrait);
             pdf.AddImage(jpeg, 16, 8, 100, 100, 1.0);
             pdf.AddPage(CPDF::kPortrait);
             pdf.AddText("second", 10, 50, 50, CPDF::kAlignLeft);
         },
         12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CPDF pdf(PathOf("doc.pdf"));
        c.build(pdf);
        pdf.Save();
        EXPECT_EQ(CheckFileFrame(ReadWholeFile(PathOf("doc.pdf"))), c.objects);
    }
}

TEST_F(DocumentTest, PagesAndImagesAreNumberedInFileOrder)
{
    const std::vector<unsigned char> jpeg = ReadBytes(std::string(qz::TestDataDir()) + "/red16x8.jpg");
    CPDF pdf(PathOf("doc.pdf"));
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddImage(jpeg, 16, 8, 100, 100, 1.0);
    pdf.AddPage(CPDF::kLandscape);
    pdf.Save();
    const std::string file = ReadWholeFile(PathOf("doc.pdf"));

    // Page 1 is 6 to 8, the image 9, page 2 10 to 12.
    EXPECT_TRUE(HasLine(file, "/Kids [6 0 R 10 0 R]"));
    EXPECT_TRUE(HasLine(file, "/Count 2"));
    EXPECT_TRUE(HasLine(file, "/XObject << /Im1 9 0 R >>"));
    EXPECT_NE(file.find("\r\n10 0 obj\r\n<< /Type /Page\r\n/Parent 3 0 R\r\n/MediaBox [0 0 792 612]\r\n"
                        "/Contents 12 0 R\r\n/Resources 11 0 R\r\n>>\r\n"),
              std::string::npos);
    // Page 2 has no picture, so no XObject line of its own.
    EXPECT_NE(file.find("11 0 obj\r\n<< /ProcSet [/PDF /ImageB /Text]\r\n/Font << /F1 4 0 R/F2 5 0 R>>\r\n>>\r\n"),
              std::string::npos);

    // The picture's stream: its dictionary, the JPEG bytes, CR LF, "endstream".
    const std::string image = "9 0 obj\r\n<< /Type /XObject\r\n/Subtype /Image\r\n/Width 16\r\n/Height 8\r\n"
                              "/ColorSpace /DeviceRGB\r\n/BitsPerComponent 8\r\n/Length " +
                              std::to_string(jpeg.size()) + "\r\n/Filter /DCTDecode\r\n>>\r\nstream\r\n" +
                              std::string(jpeg.begin(), jpeg.end()) + "\r\nendstream\r\nendobj\r\n";
    EXPECT_NE(file.find(image), std::string::npos);
}

TEST_F(DocumentTest, SaveFailureThrowsAndKeepsTheDocument)
{
    CPDF pdf(PathOf("missing-folder/doc.pdf"));
    pdf.AddPage(CPDF::kPortrait);
    pdf.AddText("kept", 10, 10, 10, CPDF::kAlignLeft);
    EXPECT_THROW(pdf.Save(), CFileException);
    EXPECT_FALSE(std::filesystem::exists(PathOf("missing-folder")));

    // Saving again over an existing, longer file replaces it whole.
    std::ofstream(PathOf("doc.pdf")) << std::string(5000, 'x');
    CPDF again(PathOf("doc.pdf"));
    again.AddPage(CPDF::kPortrait);
    again.Save();
    EXPECT_EQ(CheckFileFrame(ReadWholeFile(PathOf("doc.pdf"))), 8);
}

} // namespace
