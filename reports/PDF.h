#pragma once
// A small, self-contained PDF 1.4 writer for the printed reports: vector
// drawing, single-line text in the standard Helvetica and Courier fonts, and
// JPEG pictures. The whole document stays in memory until Save writes it in
// one pass. Drawing always goes to the page added last.
//
//     CPDF pdf(path);
//     pdf.AddPage(1);
//     pdf.AddText("Flight Log", 14, 306, 740, CPDF::kAlignCenter);
//     pdf.Save();

#include "CoreList.h"
#include "RootTime.h"

#include <ctime>
#include <string>
#include <vector>

class CPDFCatalog;
class CPDFPage;
class CPDFPages;

class CPDF : public CCoreList {
    DECLARE_DYNAMIC(CPDF)
public:
    // Text alignment codes; any other code draws as left.
    enum { kAlignLeft = 1, kAlignCenter = 2, kAlignRight = 3 };
    // Page orientations.
    enum { kLandscape = 0, kPortrait = 1 };

    explicit CPDF(std::string outputPath);
    ~CPDF() override;
    CPDF(const CPDF&) = delete;
    CPDF& operator=(const CPDF&) = delete;

    // Starts a new page (kPortrait 612 x 792 points, kLandscape 792 x 612),
    // with the F1 (Helvetica) font selected, and makes it the current page.
    void AddPage(int orientation);
    // Selects the current page's font by resource name: "F1" Helvetica, "F2" Courier.
    void SetFont(const std::string& resourceName);
    // Writes the file, replacing an existing one. A file that cannot be
    // created or written throws CFileException; the document stays intact.
    void Save();

    // Graphics state and paths, in points from the page's lower-left corner.
    // Without a page (before the first AddPage) they do nothing.
    void SetLineWidth(double width);
    void SetFillColor(double red, double green, double blue);     // 0 to 1
    void SetStrokeColor(double red, double green, double blue);   // 0 to 1
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void StrokePath(bool fill);        // fill true: fill and stroke
    void Fill(bool evenOdd);
    void Clip(bool evenOdd);
    void EndPath();
    void SetLineCap(int style);
    void SetLineJoin(int style);
    void SaveState();
    void RestoreState();

    // One line of text in the current font, black, at size points. The
    // position is the start, middle or end of the text by alignment.
    // Leaves black as the fill colour.
    void AddText(const std::string& text, int size, int x, int y, int alignment);
    // The same, aligned within the box of boxWidth points that starts at x.
    void AddTextInBox(const std::string& text, int size, int x, int y, int boxWidth, int alignment);
    // Width in whole points of the text set in Helvetica at size points.
    static int GetTextWidth(const std::string& text, int size);

    // Places a JPEG picture of width x height pixels with its lower-left
    // corner at (x, y), scale points per pixel. The document keeps the bytes.
    void AddImage(std::vector<unsigned char> jpeg, int width, int height, int x, int y, double scale);

    // The footer of a report page: "Page N" (N counts the footers of this
    // document) and the preparation line with the clock's local date.
    void AddFooter(const std::string& preparedFor);
    // Where the footers' "today" comes from: the system clock unless set.
    void SetClock(ClockSource clock) { m_clock = std::move(clock); }
    // The same with the given local date, for callers that fix the day.
    void AddFooter(const std::string& preparedFor, const std::tm& localDate);
    // The program title named in every footer, set once when the program
    // starts with the running edition's title.
    static void SetProductTitle(const std::string& title);

    // Writes the text followed by CR LF.
    static void WriteLine(std::string& out, const std::string& text);

private:
    // Gives every object its list position + 1 as its number.
    void Renumber();
    // Appends one operator line to the current page's content.
    void AddContent(const std::string& line);

    CPDFCatalog* m_pCatalog;
    CPDFPages* m_pPages;
    CPDFPage* m_pCurrentPage = nullptr;
    int m_nOrientation = kPortrait;
    std::string m_strOutputPath;
    int m_nFooterPage = 0;
    ClockSource m_clock = SystemClockNow;
};
