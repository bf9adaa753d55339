/*
 * Checks the file dialogs at three levels: the text helpers for filters and default extensions,
 * the fake that answers from a script, and the real Qt dialog. The helpers run on tables of inputs
 * and need no window. The fake is given its answers one at a time, and its record of requests is
 * checked at the end. The Qt dialog blocks its caller, so each answer is set up with
 * AnswerNextModal before the dialog is opened.
 */
#include "FakeFileDialog.h"
#include "ModalAnswer.h"
#include "QtFileDialog.h"
#include "ScratchFolder.h"

#include <QFileDialog>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

TEST(FileDialog, ProgramFiltersBecomeQtNameFilters)
{
    struct Case {
        const char* filter;
        QStringList expected;
    };
    // A filter is a run of label and pattern pairs split by "|". Semicolons between patterns
    // become spaces and "*.*" becomes "*"; a label with no "|" after it yields no filter, while
    // "Broken|" yields one with an empty pattern.
    const Case cases[] = {
        {"Route Files (*.dts)|*.dts|All Files (*.*)|*.*||", {"Route Files (*.dts)", "All Files (*)"}},
        {"Pictures|*.png;*.jpg||", {"Pictures (*.png *.jpg)"}},
        {"Aircraft (*.acft)|*.acft", {"Aircraft (*.acft)"}},   // no closing "||"
        {"Broken|", {"Broken ()"}},
        {"Lonely", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQtFileDialog::NameFilters(c.filter), c.expected) << c.filter;
}

TEST(FileDialog, DefaultExtensionGoesOnlyOnNamesWithoutOne)
{
    struct Case {
        const char* path;
        const char* ext;
        const char* expected;
    };
    // The extension may come with or without its dot, and a path ending in "/" has no file name to
    // extend.
    const Case cases[] = {
        {"/home/pilot/trip", "dts", "/home/pilot/trip.dts"},
        {"/home/pilot/trip", ".dts", "/home/pilot/trip.dts"},
        {"/home/pilot/trip.xml", "dts", "/home/pilot/trip.xml"},
        {"/home/pilot.v2/trip", "dts", "/home/pilot.v2/trip.dts"},   // a dot in a folder is no extension
        {"trip", "dts", "trip.dts"},
        {"/home/pilot/trip", "", "/home/pilot/trip"},
        {"/home/pilot/", "dts", "/home/pilot/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.expected) << c.path << " + " << c.ext;
}

TEST(FileDialog, FakeRecordsEveryRequestAndChoosesInTheUsersPlace)
{
    CFakeFileDialog dialogs;
    SFileDialogRequest request;
    request.filter = "Route Files (*.dts)|*.dts||";
    request.defaultExt = "dts";
    std::string path = "unchanged";

    dialogs.Answer("/flights/KSEA-KPDX.dts");
    EXPECT_TRUE(dialogs.GetOpenFileName(request, path));
    EXPECT_EQ(path, "/flights/KSEA-KPDX.dts");
    dialogs.Answer("/flights/copy");
    EXPECT_TRUE(dialogs.GetSaveFileName(request, path));
    EXPECT_EQ(path, "/flights/copy.dts");
    dialogs.AnswerCancel();
    EXPECT_FALSE(dialogs.GetSaveFileName(request, path));
    // This fourth request is recorded too, hence the four entries expected below.
    EXPECT_FALSE(dialogs.GetOpenFileName(request, path)) << "no answer waiting: cancelled";
    EXPECT_EQ(path, "/flights/copy.dts");

    const std::vector<CFakeFileDialog::SAsked> asked = dialogs.Asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_TRUE(asked[0].open);
    EXPECT_FALSE(asked[1].open);
    EXPECT_EQ(asked[1].request.filter, request.filter);
}

TEST(FileDialog, QtSaveDialogOffersTheFiltersAndAddsTheDefaultExtension)
{
    const fs::path folder = MakeScratchFolder("qz-filedialog");
    SFileDialogRequest request;
    request.filter = "Route Files (*.dts)|*.dts|All Files (*.*)|*.*||";
    request.defaultExt = "dts";
    request.folder = folder.string();
    request.fileName = "KSEA-KPDX";

    QString title;
    QStringList filters;
    // The poll timer fires inside the dialog's own event loop, so it must be started before the
    // blocking call.
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        // accept is protected in QFileDialog but public in QDialog; being virtual, the call still
        // runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();   // takes the proposed name as typed
    });
    std::string path;
    ASSERT_TRUE(CQtFileDialog().GetSaveFileName(request, path));
    EXPECT_EQ(path, (folder / "KSEA-KPDX.dts").string());
    EXPECT_EQ(title, QStringLiteral("Save As"));
    EXPECT_EQ(filters, (QStringList{"Route Files (*.dts)", "All Files (*)"}));

    AnswerNextModal([](QWidget* modal) { modal->close(); });
    // A marker value, to show that a cancelled dialog leaves the caller's path alone.
    path = "unchanged";
    EXPECT_FALSE(CQtFileDialog().GetOpenFileName(request, path));
    EXPECT_EQ(path, "unchanged");
    RemoveScratchFolder(folder);
}

} // namespace
