#include "BrowseForFolder.h"
#include "FolderBrowseDlg.h"
#include "ModalAnswer.h"
#include "ReadableTitle.h"
#include "ScratchFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// A folder with two sub-folders and a link to the first.
class FolderBrowse : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = MakeScratchFolder("qz-browse");
        fs::create_directories(folder / "alpha");
        fs::create_directories(folder / "beta");
        fs::create_directory_symlink(folder / "alpha", folder / "link");
    }
    void TearDown() override { RemoveScratchFolder(folder); }

    std::string At(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(FolderBrowse, AShortBufferReturnsAtOnceWithoutAPicker)
{
    char buffer[kBrowseForFolderMinBuffer] = "untouched";
    // Closes a picker that should not have come up, so that the test ends.
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            modal->close();
        }
    });
    watch.start(5);
    EXPECT_EQ(BrowseForFolder(nullptr, At("alpha"), -1, "Pick", buffer, kBrowseForFolderMinBuffer - 1, false), 0);
    EXPECT_EQ(BrowseForFolder(nullptr, At("alpha"), -1, "Pick", nullptr, kBrowseForFolderMinBuffer, false), 0);
    EXPECT_FALSE(shown);
    EXPECT_STREQ(buffer, "untouched");
}

// OK is offered only for a folder that exists and is not a link; the edit box
// shows the chosen folder and takes a typed one.
TEST_F(FolderBrowse, OkOnlyForAnExistingFolderThatIsNoLink)
{
    CFolderBrowseDlg dialog(nullptr, "", At("alpha"), true);
    EXPECT_EQ(dialog.GetSelectedPath(), At("alpha"));
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    EXPECT_EQ(dialog.GetEdit()->text().toStdString(), At("alpha"));

    dialog.SelectPath(At("link"));
    EXPECT_EQ(dialog.GetSelectedPath(), At("link"));
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << "a link";

    fs::create_directories(folder / "gone");
    dialog.SelectPath(At("gone"));
    fs::remove(folder / "gone");
    dialog.SelectPath(At("beta"));
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
    dialog.GetTree()->setCurrentIndex({});
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << "nothing chosen";

    dialog.GetEdit()->setFocus();
    QTest::keyClicks(dialog.GetEdit(), "x");
    EXPECT_FALSE(dialog.GetOkButton()->isEnabled()) << "a typed folder that does not exist";
    dialog.GetEdit()->clear();
    QTest::keyClicks(dialog.GetEdit(), QString::fromStdString(At("beta")));
    EXPECT_EQ(dialog.GetSelectedPath(), At("beta"));
    EXPECT_TRUE(dialog.GetOkButton()->isEnabled());
}

// The picker opens with the starting folder in view, however many folders
// come before it: the file system's folders are read after the window opens,
// and each listing read on the way down pushes the folder further along.
TEST_F(FolderBrowse, OpensWithTheStartingFolderInView)
{
    for (int i = 0; i < 60; ++i)
        fs::create_directories(folder / ("sibling" + std::to_string(100 + i)) / "inner");
    fs::create_directories(folder / "zulu" / "deep" / "start");
    const std::string start = At("zulu/deep/start");
    CFolderBrowseDlg dialog(nullptr, "", start, false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTreeView* tree = dialog.GetTree();
    const auto inView = [&] {
        const QRect shown = tree->visualRect(tree->currentIndex());
        return shown.isValid() && tree->viewport()->rect().contains(shown);
    };
    // Long enough for every listing on the way down to be read.
    QTest::qWait(1500);
    EXPECT_EQ(dialog.GetSelectedPath(), start);
    EXPECT_TRUE(inView()) << "shown at y " << tree->visualRect(tree->currentIndex()).y();
}

// Cancel in the bottom-right corner, OK 10 pixels to its left with its size,
// the edit box over the tree when asked for; without it the tree starts at
// the margin and the window is smaller.
TEST_F(FolderBrowse, ButtonsSitInTheCornerAndTheTreeFillsTheRest)
{
    for (const bool withEdit : {false, true}) {
        CFolderBrowseDlg dialog(nullptr, "", At("alpha"), withEdit);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        const QRect cancel = dialog.GetCancelButton()->geometry();
        const QRect ok = dialog.GetOkButton()->geometry();
        const QRect tree = dialog.GetTree()->geometry();
        EXPECT_EQ(cancel.right() + 1, dialog.width() - CFolderBrowseDlg::kMarginPx) << withEdit;
        EXPECT_EQ(cancel.bottom() + 1, dialog.height() - CFolderBrowseDlg::kMarginPx);
        EXPECT_EQ(ok.size(), cancel.size());
        EXPECT_EQ(ok.right() + 1 + CFolderBrowseDlg::kMarginPx, cancel.left());
        EXPECT_EQ(ok.top(), cancel.top());
        EXPECT_EQ(tree.left(), CFolderBrowseDlg::kMarginPx);
        EXPECT_EQ(tree.right() + 1, dialog.width() - CFolderBrowseDlg::kMarginPx);
        EXPECT_EQ(tree.bottom() + 1 + CFolderBrowseDlg::kMarginPx, cancel.top());
        if (withEdit) {
            const QRect edit = dialog.GetEdit()->geometry();
            EXPECT_EQ(edit.top(), CFolderBrowseDlg::kMarginPx);
            EXPECT_EQ(edit.width(), tree.width());
            EXPECT_EQ(tree.top(), edit.bottom() + 1 + 5);
        } else {
            EXPECT_EQ(dialog.GetEdit(), nullptr);
            EXPECT_EQ(tree.top(), CFolderBrowseDlg::kMarginPx);
        }
    }
}

// The confirmed folder comes back whole or cut to the buffer; a cancelled
// picker leaves the buffer empty.
TEST_F(FolderBrowse, TheConfirmedFolderFillsTheBuffer)
{
    fs::path deep = folder;
    while (deep.string().size() <= kBrowseForFolderMinBuffer)
        deep /= std::string(40, 'd');
    fs::create_directories(deep);
    struct Case {
        std::string start;
        bool confirm;
        int result;
        std::string expected;
    };
    const Case cases[] = {
        {At("beta"), true, 1, At("beta")},
        {deep.string(), true, 1, deep.string().substr(0, kBrowseForFolderMinBuffer - 1)},
        {At("beta"), false, 0, ""},
    };
    for (const Case& c : cases) {
        char buffer[kBrowseForFolderMinBuffer] = "old";
        QString title;
        AnswerNextModal([&](QWidget* modal) {
            title = modal->windowTitle();
            QPushButton* button = modal->findChild<QPushButton*>(c.confirm ? "1" : "2");
            QTest::mouseClick(button, Qt::LeftButton);
        });
        EXPECT_EQ(BrowseForFolder(nullptr, c.start, -1, "Data Folder", buffer, sizeof buffer, false), c.result);
        EXPECT_EQ(std::string(buffer), c.expected);
        EXPECT_EQ(title, "Data Folder");
    }
}

// A caption that asks the pilot something shows whole in the title bar.
TEST_F(FolderBrowse, ALongCaptionShowsWhole)
{
    const std::string caption = "Please select the location of your Quazel update disk.";
    int width = 0;
    int needed = 0;
    AnswerNextModal([&](QWidget* modal) {
        width = modal->width();
        needed = TitleBarWidth(*modal);
        modal->findChild<QPushButton*>("2")->click();
    });
    char buffer[kBrowseForFolderMinBuffer] = "";
    EXPECT_EQ(BrowseForFolder(nullptr, At("beta"), -1, caption, buffer, sizeof buffer, false), 0);
    EXPECT_GT(needed, 0);
    EXPECT_GE(width, needed);
}

} // namespace

