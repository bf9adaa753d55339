// The framework's own windows open on a 1280 x 720 screen; the table is
// checked against the library's headers, so a new window cannot go unmeasured.
#include "CutTexts.h"
#include "FolderBrowseDlg.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "WindowFit.h"

#include <memory>
#include <string>

namespace
{

class PlatformWindowsFitTest : public ScratchFolderTest
{
protected:
    std::vector<SWindowToMeasure> Windows() const
    {
        const std::string folder = FolderAt("");
        std::vector<SWindowToMeasure> windows;
        for (const bool withEditBox : {false, true})
            windows.push_back({"CFolderBrowseDlg",
                               [folder, withEditBox] {
                                   return std::make_unique<CFolderBrowseDlg>(nullptr, folder, folder, withEditBox);
                               },
                               withEditBox ? "with its edit box" : "without an edit box"});
        return windows;
    }
};

TEST_F(PlatformWindowsFitTest, EveryWindowFitsALowScreen)
{
    // The dialog bases and the split window's pane base are no windows of their own.
    ExpectEveryWindowFits(Windows(), std::string(qz::SourceDir()) + "/platform/ui",
                          {"CDialog", "CSEDialogEx", "CSplitDialog"});
}

TEST_F(PlatformWindowsFitTest, EveryWindowShowsItsTextsWhole)
{
    ExpectEveryWindowShowsItsTextsWhole(Windows());
}

} // namespace
