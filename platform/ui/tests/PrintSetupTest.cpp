// File/Print Setup: the page set-up dialog over the run's printer keeps the
// pilot's paper, orientation and margins, and every print starts from them;
// Cancel keeps what was chosen before.

#include "PrintSetup.h"

#include "ModalAnswer.h"
#include "WinApp.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Answers the page set-up dialog as the pilot: landscape, then OK or Cancel.
void ChooseLandscape(bool ok)
{
    AnswerNextModal([ok](QWidget* modal) {
        auto* dialog = dynamic_cast<QPageSetupDialog*>(modal);
        ASSERT_NE(dialog, nullptr) << modal->metaObject()->className();
        auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"));
        ASSERT_NE(landscape, nullptr);
        landscape->click();
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
}

TEST(PrintSetup, ThePageChosenIsKeptForEveryPrintOfTheRun)
{
    CWinApp app;
    QPrinter untouched(QPrinter::HighResolution);
    ApplyPrintSetup(untouched);
    EXPECT_EQ(untouched.pageLayout().orientation(), QPageLayout::Portrait) << "the system's defaults until set up";

    CPrintSetup& setup = app.GetPrintSetup();
    ChooseLandscape(false);
    EXPECT_FALSE(setup.DoPageSetup(nullptr));
    EXPECT_EQ(setup.GetPrinter().pageLayout().orientation(), QPageLayout::Portrait) << "Cancel keeps the page";

    setup.GetPrinter().setPageSize(QPageSize(QPageSize::A5));
    ChooseLandscape(true);
    EXPECT_TRUE(setup.DoPageSetup(nullptr));
    for (int print = 0; print < 2; ++print) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        ApplyPrintSetup(printer);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape) << print;
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5) << print;
        EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat) << "the print's own way out stays";
    }
}

} // namespace
