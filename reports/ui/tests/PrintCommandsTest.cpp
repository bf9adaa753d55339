// File/Print: the selected panel writes its page, Print Preview shows it,
// and the file goes half a second after the preview closes. Greyed where the
// panel has no printable page.

#include "PrintCommands.h"

#include "CmdUI.h"
#include "PDF.h"
#include "PdfViewWnd.h"
#include "PrintDlg.h"
#include "PrintSetup.h"
#include "ReportFiles.h"
#include "ScratchFolder.h"
#include "WinApp.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QScrollBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The code the panel's stub gives as its print event. The same number must come back to its
// handler when Print runs, while 0 leaves the command greyed.
constexpr int kPageEvent = 131;

class PrintCommandsTest : public ScratchFolderTest {};

TEST_F(PrintCommandsTest, PreviewShowsThePanelsPageAndTheFileGoesAfterwards)
{
    // Captured by reference: setting it later changes what the same command object sees, so one
    // object is tested both greyed and enabled.
    int printEvent = 0;
    std::string written;
    // The clock stands still so that the file's name can be worked out below.
    CPrintCommands commands(
        root.string() + "/",
        {[&] { return printEvent; },
         [&](int code, void* data) {
             // A failed ASSERT leaves only this lambda, not the test. With nothing written, the
             // checks after the command then fail as well.
             ASSERT_EQ(code, kPageEvent);
             written = *static_cast<const std::string*>(data);
             CPDF pdf(written);
             pdf.AddPage(CPDF::kPortrait);
             pdf.AddText("Chart", 20, 306, 765, CPDF::kAlignCenter);
             pdf.Save();
         }},
        nullptr, [] { return std::time_t{1714606200}; });
    CCmdUI entry(CPrintCommands::kPrintCommand);
    // The return value says that the command is handled here; whether it is greyed is kept apart,
    // in the entry.
    ASSERT_TRUE(commands.OnUpdateCommandUI(entry));
    EXPECT_FALSE(entry.IsEnabled());

    printEvent = kPageEvent;
    ASSERT_TRUE(commands.OnUpdateCommandUI(entry));
    EXPECT_TRUE(entry.IsEnabled());
    // These start at values the checks refuse, so a preview that never comes up fails the test.
    int pages = -1;
    bool maximised = false;
    bool wholePageShown = false;
    // Queued before the command is sent, because OnCommand comes back only when the preview is
    // closed. The timer fires inside the preview's own event loop.
    QTimer::singleShot(0, [&] {
        auto* preview = dynamic_cast<CPrintDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        pages = preview->GetViewer()->GetPageCount();
        maximised = preview->windowState() & Qt::WindowMaximized;
        EXPECT_GE(preview->GetViewer()->y(), CPrintDlg::kTopBand);
        // The whole page is in view, the map at its foot as well as the
        // title at its head: nothing but the page's margins is left to
        // scroll over.
        // (No window manager maximises it here.)
        preview->resize(900, 700);
        const QPdfView* view = preview->GetViewer()->GetView();
        // The height test keeps a view not yet laid out from passing with nothing to scroll. In a
        // view 600 pixels high, a scroll range of up to 29 then passes.
        wholePageShown = QTest::qWaitFor(
            [&] { return view->height() > 200 && view->verticalScrollBar()->maximum() < view->height() / 20; }, 2000);
        // Closes the preview; without it OnCommand would not return.
        static_cast<QPushButton*>(preview->GetDlgItem(IDCANCEL))->click();
    });
    ASSERT_TRUE(commands.OnCommand(CPrintCommands::kPrintCommand));
    EXPECT_EQ(written, root.string() + "/Preview/P" + CReportFiles::MakeTimeStamp(1714606200) + ".pdf");
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(wholePageShown);
    EXPECT_TRUE(std::filesystem::exists(written)) << "kept while the viewer may still hold it";
    // Waiting here runs the event loop, which the delayed removal needs to happen at all.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !std::filesystem::exists(written); }, 3000));
}

// The preview's Print button opens the system's print dialog; the pilot
// picks a PDF file there, and the file holds every page of the preview,
// each turned as it was, with its drawing on white paper.
TEST_F(PrintCommandsTest, PrintButtonSendsEveryPageThroughThePrintDialog)
{
    const std::string shown = root.string() + "/shown.pdf";
    {
        CPDF pdf(shown);
        // Portrait, then landscape: the order that the landscape array below expects.
        pdf.AddPage(CPDF::kPortrait);
        pdf.AddText("Chart", 20, 306, 765, CPDF::kAlignCenter);
        pdf.AddPage(CPDF::kLandscape);
        pdf.AddText("Approach Plates", 20, 396, 585, CPDF::kAlignCenter);
        pdf.Save();
    }
    const std::string printed = root.string() + "/printed.pdf";
    bool printEnabled = false;
    bool printDialogShown = false;
    CPrintDlg preview;
    preview.SetFilePath(shown);
    // Two modal loops, one inside the other. The outer timer runs in the preview's loop, and
    // click() then blocks in the print dialog's loop, so the inner timer has to be queued before
    // the click.
    QTimer::singleShot(0, [&] {
        auto* button = dynamic_cast<QPushButton*>(preview.GetDlgItem(CPrintDlg::kPrintId));
        if (button) {
            printEnabled = button->isEnabled();
            QTimer::singleShot(0, [&] {
                auto* dialog = dynamic_cast<QPrintDialog*>(QApplication::activeModalWidget());
                printDialogShown = dialog != nullptr;
                if (!dialog)
                    return;
                // Format and file name are set on the dialog's own printer before it is accepted,
                // so the pages go to a file and no real printer is needed.
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->printer()->setOutputFileName(QString::fromStdString(printed));
                dialog->done(QDialog::Accepted);
            });
            button->click();
        }
        // Reached once the print dialog is done, and also when the button is missing, so that
        // DoModal returns either way.
        static_cast<QPushButton*>(preview.GetDlgItem(IDCANCEL))->click();
    });
    preview.DoModal();
    EXPECT_TRUE(printEnabled);
    ASSERT_TRUE(printDialogShown);

    QPdfDocument document;
    ASSERT_EQ(document.load(QString::fromStdString(printed)), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 2);
    // Either page's title lies in its top tenth, whatever paper the page is
    // fitted to.
    const bool landscape[] = {false, true};
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        const QSizeF size = document.pagePointSize(page);
        EXPECT_EQ(size.width() > size.height(), landscape[page]);
        // Two pixels to the point: a page of 595 x 842 points becomes a picture of 1190 x 1684.
        QImage picture(size.toSize() * 2, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            // Painted over white because a rendered page can be transparent where nothing is
            // drawn, and qGray ignores alpha: bare paper would count as ink.
            QPainter onto(&picture);
            onto.drawImage(0, 0, document.render(page, picture.size()));
        }
        int titleInk = 0;
        int elsewhereInk = 0;
        // The title's band is the top eighth of the picture, 210 rows of 1684. Ink is whatever is
        // darker than middle grey, so the pale edges of smoothed letters are left out.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) > 128)
                    continue;
                (y < picture.height() / 8 ? titleInk : elsewhereInk) += 1;
            }
        EXPECT_GT(titleInk, 50) << "the title is printed";
        EXPECT_EQ(elsewhereInk, 0) << "and the rest of the paper stays white";
    }
}

// Print starts from the paper chosen in File/Print Setup for the run.
TEST_F(PrintCommandsTest, PrintStartsFromThePageSetUpOfTheRun)
{
    CWinApp app;
    // Set before the preview opens, since the print dialog is expected to start from it.
    app.GetPrintSetup().GetPrinter().setPageSize(QPageSize(QPageSize::A5));
    const std::string shown = root.string() + "/shown.pdf";
    {
        CPDF pdf(shown);
        pdf.AddPage(CPDF::kPortrait);
        pdf.AddText("Navigation Log", 20, 306, 765, CPDF::kAlignCenter);
        pdf.Save();
    }
    const std::string printed = root.string() + "/printed.pdf";
    // A default page size is not A5, so the check below fails if the dialog never came up.
    QPageSize offered;
    CPrintDlg preview;
    preview.SetFilePath(shown);
    // Nested as in the test above: the inner timer waits for the print dialog that the Print click
    // opens, and Cancel follows when that click returns.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Read before the test changes the printer, so it is what the dialog offered.
            offered = dialog->printer()->pageLayout().pageSize();
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(QString::fromStdString(printed));
            dialog->done(QDialog::Accepted);
        });
        static_cast<QPushButton*>(preview.GetDlgItem(CPrintDlg::kPrintId))->click();
        static_cast<QPushButton*>(preview.GetDlgItem(IDCANCEL))->click();
    });
    preview.DoModal();
    EXPECT_EQ(offered.id(), QPageSize::A5) << "the print dialog offers the paper set up";
    QPdfDocument document;
    ASSERT_EQ(document.load(QString::fromStdString(printed)), QPdfDocument::Error::None);
    // A5 is about 420 x 595 points; the tolerance of one point takes up rounding to whole points.
    const QSizeF a5 = QPageSize(QPageSize::A5).size(QPageSize::Point);
    EXPECT_NEAR(document.pagePointSize(0).width(), a5.width(), 1);
    EXPECT_NEAR(document.pagePointSize(0).height(), a5.height(), 1);
}

} // namespace
