// Shunter's one window opens on a 1280 x 720 screen; the table is checked
// against the program's headers, so a new window cannot go unmeasured.
#include "CutTexts.h"
#include "QzPaths.h"
#include "ShunterDlg.h"
#include "WindowFit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

const std::vector<SWindowToMeasure> kWindows = {{"CShunterDlg", [] { return std::make_unique<CShunterDlg>(); }}};

TEST(ShunterWindowsFit, EveryWindowFitsALowScreen)
{
    ExpectEveryWindowFits(kWindows, std::string(qz::SourceDir()) + "/Programs/Applications/Shunter/ui");
}

TEST(ShunterWindowsFit, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(kWindows);
}

} // namespace
