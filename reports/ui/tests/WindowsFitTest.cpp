// The report windows open on a 1280 x 720 screen; the table is checked
// against the library's headers, so a new window cannot go unmeasured.
#include "CutTexts.h"
#include "PrintDlg.h"
#include "QzPaths.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "TripKit.h"
#include "TripKitApproachDlg.h"
#include "TripKitCCDlg.h"
#include "WindowFit.h"

#include <memory>
#include <string>

namespace
{

// Runs the report windows through two shared checks, one for size and one for cut texts. Both
// tests draw on the same table of factories, so a window added there gets both checks.
class ReportWindowsFitTest : public ScratchFolderTest
{
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
    }

    std::vector<SWindowToMeasure> Windows()
    {
        // Nothing is built here: each entry makes its dialog when called. The last one captures
        // this and reads the profile then, so it must be called after SetUp and while the fixture
        // lives.
        return {
            {"CPrintDlg", [] { return ReadyDialog(std::make_unique<CPrintDlg>()); }},
            {"CTripKitApproachDlg", [] { return ReadyDialog(std::make_unique<CTripKitApproachDlg>()); }},
            {"CTripKitCCDlg",
             [this] { return ReadyDialog(std::make_unique<CTripKitCCDlg>(profile.get(), STripKitSources{})); }}};
    }

    // Owned by the fixture; CTripKitCCDlg is handed only the raw pointer.
    std::unique_ptr<CRegistryProfile> profile;
};

TEST_F(ReportWindowsFitTest, EveryWindowFitsALowScreen)
{
    ExpectEveryWindowFits(Windows(), std::string(qz::SourceDir()) + "/reports/ui");
}

TEST_F(ReportWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(Windows());
}

} // namespace
