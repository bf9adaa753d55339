// File/Print: the selected panel writes its page, Print Preview shows it,
// and the file goes half a second after the preview closes. Greyed where the
// panel has no printable page.

#include "PrintCommands.h"

#include "CmdUI.h"
#include "PDF.h"
#include "PdfViewWnd.h"
#include "PrintDlg.h"
#include "ReportFiles.h"
#include "ScratchFolder.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kPageEvent = 131;

class PrintCommandsTest : public ScratchFolderTest {};

TEST_F(PrintCommandsTest, PreviewShowsThePanelsPageAndTheFileGoesAfterwards)
{
    int printEvent = 0;
    std::string written;
    CPrintCommands commands(
        root.string() + "/",
        {[&] { return printEvent; },
         [&](int code, void* data) {
             ASSERT_EQ(code, kPageEvent);
             written = *static_cast<const std::string*>(data);
             CPDF pdf(written);
             pdf.AddPage(CPDF::kPortrait);
             pdf.AddText("Chart", 20, 306, 765, CPDF::kAlignCenter);
             pdf.Save();
         }},
        nullptr, [] { return std::time_t{1714606200}; });
    CCmdUI entry(CPrintCommands::kPrintCommand);
    ASSERT_TRUE(commands.OnUpdateCommandUI(entry));
    EXPECT_FALSE(entry.IsEnabled());

    printEvent = kPageEvent;
    ASSERT_TRUE(commands.OnUpdateCommandUI(entry));
    EXPECT_TRUE(entry.IsEnabled());
    int pages = -1;
    bool maximised = false;
    QTimer::singleShot(0, [&] {
        auto* preview = dynamic_cast<CPrintDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        pages = preview->GetViewer()->GetPageCount();
        maximised = preview->windowState() & Qt::WindowMaximized;
        EXPECT_GE(preview->GetViewer()->y(), CPrintDlg::kTopBand);
        static_cast<QPushButton*>(preview->GetDlgItem(IDCANCEL))->click();
    });
    ASSERT_TRUE(commands.OnCommand(CPrintCommands::kPrintCommand));
    EXPECT_EQ(written, root.string() + "/Preview/P" + CReportFiles::MakeTimeStamp(1714606200) + ".pdf");
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(std::filesystem::exists(written)) << "kept while the viewer may still hold it";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(written); }, 3000));
}

} // namespace
