// The directory's dialogs open on a 1280 x 720 screen, made at the sizes the
// program gives them; the table is checked against the library's headers, so
// a new dialog cannot go unmeasured.
#include "AirportDiagramDlg.h"
#include "CutTexts.h"
#include "FGPrintDlg.h"
#include "HtmlDialog.h"
#include "QzPaths.h"
#include "WindowFit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

const std::vector<SWindowToMeasure> kWindows = {
    {"CAirportDiagramDlg", [] { return std::make_unique<CAirportDiagramDlg>(nullptr); }},
    {"CHTMLDialog", [] { return std::make_unique<DirectoryPages::CHTMLDialog>("Update Fuel Price", 400, 400, nullptr); }},
    {"CFGPrintDlg", [] { return std::make_unique<CFGPrintDlg>(650, 400, nullptr); }}};

TEST(DirectoryWindowsFit, EveryWindowFitsALowScreen)
{
    ExpectEveryWindowFits(kWindows, std::string(qz::SourceDir()) + "/directory/ui");
}

TEST(DirectoryWindowsFit, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(kWindows);
}

} // namespace
