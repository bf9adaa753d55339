// The framework's own windows open on a 1280 x 720 screen; the table is
// checked against the library's headers, so a new window cannot go unmeasured.
#include "FolderBrowseDlg.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "WindowFit.h"

#include <memory>
#include <string>

namespace
{

using PlatformWindowsFitTest = ScratchFolderTest;

TEST_F(PlatformWindowsFitTest, EveryWindowFitsALowScreen)
{
    const std::string folder = FolderAt("");
    std::vector<SWindowToMeasure> windows;
    for (const bool withEditBox : {false, true})
        windows.push_back(
            {"CFolderBrowseDlg",
             [folder, withEditBox] { return std::make_unique<CFolderBrowseDlg>(nullptr, folder, folder, withEditBox); },
             withEditBox ? "with its edit box" : "without an edit box"});
    // The dialog bases and the split window's pane base are no windows of their own.
    ExpectEveryWindowFits(windows, std::string(qz::SourceDir()) + "/platform/ui",
                          {"CDialog", "CSEDialogEx", "CSplitDialog"});
}

} // namespace
