// Shunter's one window opens on a 1280 x 720 screen; the table is checked
// against the program's headers, so a new window cannot go unmeasured.
#include "QzPaths.h"
#include "ShunterDlg.h"
#include "WindowFit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

TEST(ShunterWindowsFit, EveryWindowFitsALowScreen)
{
    ExpectEveryWindowFits({{"CShunterDlg", [] { return std::make_unique<CShunterDlg>(); }}},
                          std::string(qz::SourceDir()) + "/Programs/Applications/Shunter/ui");
}

} // namespace
