/*
 * Sets the text line by line from the top of a portrait page downwards and saves the document
 * once, after the last line.
 */
#include "BriefingPdf.h"

#include "PDF.h"

#include <sstream>

namespace {

constexpr int kTopY = 750;
constexpr int kBottomY = 75;
constexpr int kLineStep = 10;
constexpr int kLeftX = 30;
constexpr int kTextSize = 10;
constexpr std::size_t kMaxLineLength = 299;
const char* const kCourier = "F2";

} // namespace

void WriteBriefingPdf(const std::string& text, const std::string& path)
{
    CPDF pdf(path);
    pdf.AddPage(CPDF::kPortrait);
    pdf.SetFont(kCourier);
    int y = kTopY;
    std::istringstream lines(text);
    // Lines stand at 750, 740 and so on down to 80, which makes 68 to a page; at 70 the next page
    // begins.
    for (std::string line; std::getline(lines, line);) {
        // A page is added only for a line that needs it, so none is left blank.
        if (y < kBottomY) {
            pdf.AddPage(CPDF::kPortrait);
            pdf.SetFont(kCourier);
            y = kTopY;
        }
        // Text with CR LF line ends keeps its CR after getline.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        pdf.AddText(line.substr(0, kMaxLineLength), kTextSize, kLeftX, y, CPDF::kAlignLeft);
        y -= kLineStep;
    }
    pdf.Save();
}
