#include "PDF.h"

#include "AtomicFile.h"
#include "File.h"
#include "HelveticaWidths.h"
#include "PDFBase.h"
#include "PDFCatalog.h"
#include "PDFOutlines.h"
#include "PDFFont.h"
#include "PDFPage.h"
#include "PDFPages.h"
#include "PDFResource.h"
#include "PDFStream.h"
#include "PDFXObject.h"

#include <charconv>
#include <cstdio>

IMPLEMENT_DYNAMIC(CPDF, CCoreList)

namespace {

std::string g_strProductTitle = "Aurifal";

// Bytes gathered before they are written out.
constexpr size_t kWriteChunk = 64 * 1024;

// A real with a fixed number of decimals and always a '.', whatever locale
// the program runs under: a ',' would break the content stream.
std::string Real(double value, int decimals)
{
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
}

std::string Int(long long value)
{
    return std::to_string(value);
}

// A PDF literal string body: the delimiters and the escape character are escaped.
std::string EscapeText(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// "%B %d, %Y" in English, whatever the locale.
std::string FormatFooterDate(const std::tm& date)
{
    static const char* const kMonths[12] = {
        "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    const int month = date.tm_mon >= 0 && date.tm_mon < 12 ? date.tm_mon : 0;
    char day[8];
    std::snprintf(day, sizeof day, "%02d", date.tm_mday);
    return std::string(kMonths[month]) + " " + day + ", " + Int(date.tm_year + 1900LL);
}

} // namespace

CPDF::CPDF(std::string outputPath)
    : m_pCatalog(new CPDFCatalog), m_pPages(m_pCatalog->GetPages()), m_strOutputPath(std::move(outputPath))
{
    Add(m_pCatalog);
    Add(m_pCatalog->GetOutlines());
    Add(m_pPages);
    for (CPDFFont* font : m_pPages->GetFonts())
        Add(font);
}

CPDF::~CPDF()
{
    DeleteAll();
}

void CPDF::AddPage(int orientation)
{
    m_nOrientation = orientation;
    m_pCurrentPage = m_pPages->AddPage(orientation);
    Add(m_pCurrentPage);
    Add(m_pCurrentPage->GetResources());
    Add(m_pCurrentPage->GetContents());
    Renumber();
}

void CPDF::SetFont(const std::string& resourceName)
{
    if (m_pCurrentPage)
        m_pCurrentPage->SetFontName(resourceName);
}

void CPDF::Renumber()
{
    for (int i = 0; i < GetSize(); ++i)
        static_cast<CPDFBase*>(GetAt(i))->SetObjectNumber(i + 1);
}

void CPDF::WriteLine(std::string& out, const std::string& text)
{
    CPDFBase::WriteLine(out, text);
}

void CPDF::Save()
{
    // Pages and pictures number the objects as they come; a document that
    // never got a page would otherwise go out with every number 0.
    Renumber();

    CAtomicFile file(m_strOutputPath, CFile::modeWrite);
    // Objects are gathered in a buffer that goes out whenever it fills, so a
    // document takes a few writes; the buffer keeps its memory between them.
    std::string out;
    out.reserve(2 * kWriteChunk);
    long long written = 0;
    const auto flush = [&] {
        file.Write(out.data(), static_cast<unsigned>(out.size()));
        written += static_cast<long long>(out.size());
        out.clear();
    };
    WriteLine(out, "%PDF-1.4");
    for (int i = 0; i < GetSize(); ++i) {
        auto* object = static_cast<CPDFBase*>(GetAt(i));
        object->SetFileOffset(static_cast<int>(written + static_cast<long long>(out.size())));
        WriteLine(out, Int(object->GetObjectNumber()) + " 0 obj");
        object->Write(out);
        WriteLine(out, "endobj");
        WriteLine(out, "");
        if (out.size() >= kWriteChunk)
            flush();
    }

    const long long xrefOffset = written + static_cast<long long>(out.size());
    WriteLine(out, "xref");
    WriteLine(out, "0 " + Int(GetSize() + 1));
    WriteLine(out, "0000000000 65535 f");
    for (int i = 0; i < GetSize(); ++i) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010d 00000 n", static_cast<CPDFBase*>(GetAt(i))->GetFileOffset());
        WriteLine(out, entry);
    }

    WriteLine(out, "trailer");
    WriteLine(out, "<< /Size " + Int(GetSize() + 1));
    WriteLine(out, "/Root 1 0 R");
    WriteLine(out, ">>");
    WriteLine(out, "startxref");
    WriteLine(out, Int(xrefOffset));
    WriteLine(out, "%%EOF");
    flush();
    file.Close();
}

void CPDF::AddContent(const std::string& line)
{
    if (m_pCurrentPage)
        m_pCurrentPage->GetContents()->AddLine(line);
}

void CPDF::SetLineWidth(double width)
{
    AddContent(Real(width, 3) + " w");
}

void CPDF::SetFillColor(double red, double green, double blue)
{
    AddContent(Real(red, 3) + " " + Real(green, 3) + " " + Real(blue, 3) + " rg");
}

void CPDF::SetStrokeColor(double red, double green, double blue)
{
    AddContent(Real(red, 3) + " " + Real(green, 3) + " " + Real(blue, 3) + " RG");
}

void CPDF::MoveTo(double x, double y)
{
    AddContent(Real(x, 2) + " " + Real(y, 2) + " m");
}

void CPDF::LineTo(double x, double y)
{
    AddContent(Real(x, 2) + " " + Real(y, 2) + " l");
}

void CPDF::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    AddContent(Real(x1, 2) + " " + Real(y1, 2) + " " + Real(x2, 2) + " " + Real(y2, 2) + " " +
               Real(x3, 2) + " " + Real(y3, 2) + " c");
}

void CPDF::StrokePath(bool fill)
{
    AddContent(fill ? "B" : "S");
}

void CPDF::Fill(bool evenOdd)
{
    AddContent(evenOdd ? "f*" : "f");
}

void CPDF::Clip(bool evenOdd)
{
    AddContent(evenOdd ? "W*" : "W");
}

void CPDF::EndPath()
{
    AddContent("n");
}

void CPDF::SetLineCap(int style)
{
    AddContent(Int(style) + " J");
}

void CPDF::SetLineJoin(int style)
{
    AddContent(Int(style) + " j");
}

void CPDF::SaveState()
{
    AddContent("q");
}

void CPDF::RestoreState()
{
    AddContent("Q");
}

int CPDF::GetTextWidth(const std::string& text, int size)
{
    long long units = 0;
    for (char c : text)
        units += g_aHelveticaWidths[static_cast<unsigned char>(c)];
    return static_cast<int>(units * size / 1000);
}

void CPDF::AddText(const std::string& text, int size, int x, int y, int alignment)
{
    if (!m_pCurrentPage)
        return;
    // Measured as printed: the escapes are not drawn.
    if (alignment == kAlignCenter)
        x -= GetTextWidth(text, size) / 2;
    else if (alignment == kAlignRight)
        x -= GetTextWidth(text, size);
    AddContent("0 0 0 rg");
    AddContent("BT");
    AddContent("/" + m_pCurrentPage->GetFontName() + " " + Int(size) + " Tf");
    AddContent(Int(x) + " " + Int(y) + " Td");
    AddContent("(" + EscapeText(text) + ") Tj");
    AddContent("ET");
}

void CPDF::AddTextInBox(const std::string& text, int size, int x, int y, int boxWidth, int alignment)
{
    if (alignment == kAlignRight)
        x += boxWidth;
    else if (alignment == kAlignCenter)
        x += boxWidth / 2;
    AddText(text, size, x, y, alignment);
}

void CPDF::AddImage(std::vector<unsigned char> jpeg, int width, int height, int x, int y, double scale)
{
    if (!m_pCurrentPage)
        return;
    auto* image = new CPDFXObject(std::move(jpeg), width, height);
    const int index = m_pCurrentPage->GetResources()->AddImage(image);
    AddContent("q");
    AddContent(Int(static_cast<int>(width * scale)) + " 0 0 " + Int(static_cast<int>(height * scale)) + " " +
               Int(x) + " " + Int(y) + " cm");
    AddContent("/Im" + Int(index) + " Do");
    AddContent("Q");
    Add(image);
    Renumber();
}

void CPDF::AddFooter(const std::string& preparedFor)
{
    const std::time_t now = m_clock();
    std::tm local{};
    localtime_r(&now, &local);
    AddFooter(preparedFor, local);
}

void CPDF::AddFooter(const std::string& preparedFor, const std::tm& localDate)
{
    ++m_nFooterPage;
    // Centres as the report layouts were drawn: not the page middle (306, 396).
    const int centreX = m_nOrientation != kLandscape ? 297 : 380;
    AddText("Page " + Int(m_nFooterPage), 12, centreX, 18, kAlignCenter);

    const std::string date = FormatFooterDate(localDate);
    const std::string line = preparedFor.empty()
        ? "Prepared on " + date + " using " + g_strProductTitle + "."
        : "Prepared for " + preparedFor + " on " + date + " using " + g_strProductTitle + ".";
    AddText(line, 7, centreX, 8, kAlignCenter);
}

void CPDF::SetProductTitle(const std::string& title)
{
    g_strProductTitle = title;
}
