// The Preferences dialog reached from the running main window's menus: Map
// Preferences opens it on the General page, checked on a screenshot, and
// Edit/Pilots on the pilots page; the data-folders page's folder picker; the
// chart tab's toolbar buttons that open a dialog.

#include "AppGlobals.h"
#include "Edition.h"
#include "FolderBrowseDlg.h"
#include "IconList.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "PilotList.h"
#include "PrefsDlg.h"
#include "QzPaths.h"
#include "TabChartRightPane.h"
#include "ToolBarWnd.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QTreeView>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>

namespace {

class PrefsMenuTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        LoadProgramPrefs();
        pilots = std::make_unique<CPilotList>(folder.string() + "/");
        g_pPilots = pilots.get();
        g_nEdition = EDITION_MAPCRATE_PRO;
        OpenDocument();
        MakeFrame();
        ShowFrame();
    }
    void TearDown() override
    {
        CloseMainWindow();
        g_nEdition = EDITION_AURIFAL;
        g_pPilots = nullptr;
        pilots->DeleteAll();
        pilots.reset();
        MainWindowFixture::TearDown();
    }

    static int CurrentPage(const QWidget* dialog)
    {
        const auto* prefsDlg = dynamic_cast<const CPrefsDlg*>(dialog);
        return prefsDlg ? prefsDlg->GetCurrentPageId() : -1;
    }

    std::unique_ptr<CPilotList> pilots;
};

TEST_F(PrefsMenuTest, MapPreferencesOpensTheGeneralPageWithItsSettingsGrid)
{
    PickMenuEntry("Weather", 32865, [&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Preferences");
        EXPECT_EQ(CurrentPage(dialog), CPrefsDlg::kGeneralPage);
        const QImage screenshot = dialog->grab().toImage();
        screenshot.save(QString::fromStdString((folder / "preferences.png").string()));
        // The grid's value boxes are drawn: the Route Line Transparency box
        // shows its text on a light field.
        const QWidget* box = dialog->findChild<QWidget*>(QStringLiteral("66"));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isVisible());
        const QRect area(box->mapTo(dialog, QPoint(0, 0)), box->size());
        std::set<QRgb> colours;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                colours.insert(screenshot.pixel(x, y));
        EXPECT_GT(colours.size(), 3u);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(IDCANCEL)), Qt::LeftButton);
    });
}

TEST_F(PrefsMenuTest, EditPilotsOpensThePilotsPage)
{
    PickMenuEntry("Edit", 32788, [&](QWidget* dialog) {
        EXPECT_EQ(CurrentPage(dialog), CPrefsDlg::kPilotsPage);
        const auto* list = dialog->findChild<QListWidget*>(QStringLiteral("1118"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), pilots->GetSize());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(IDCANCEL)), Qt::LeftButton);
    });
}

// "Browse..." of a custom documents folder opens the folder picker at the
// folder in the box; the folder confirmed there comes back into the box.
TEST_F(PrefsMenuTest, TheDataFoldersPagePicksAFolderInTheFolderPicker)
{
    const std::filesystem::path chosen = folder / "elsewhere";
    std::filesystem::create_directories(chosen);
    QImage shot;
    QString box;
    PickMenuEntry("Weather", 32865, [&](QWidget* dialog) {
        const auto* prefsDlg = dynamic_cast<const CPrefsDlg*>(dialog);
        ASSERT_NE(prefsDlg, nullptr);
        const std::vector<int>& pages = prefsDlg->GetTabPageIds();
        const auto tab = std::find(pages.begin(), pages.end(), static_cast<int>(CPrefsDlg::kDataFoldersPage));
        ASSERT_NE(tab, pages.end());
        dialog->findChild<QTabBar*>(QString::number(CPrefsDlg::kTabId))->setCurrentIndex(int(tab - pages.begin()));
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("1533")), Qt::LeftButton);   // Custom Folder
        AnswerNextModal([&](QWidget* modal) {
            auto* picker = dynamic_cast<CFolderBrowseDlg*>(modal);
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->windowTitle(), "Quazel Documents Folder Location");
            EXPECT_TRUE(picker->GetOkButton()->isEnabled()) << "it starts at the folder in the box";
            picker->SelectPath(chosen.string());
            QTest::qWait(50);
            shot = picker->grab().toImage();
            QTest::mouseClick(picker->GetOkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QWidget*>(QStringLiteral("1538")), Qt::LeftButton);   // Browse...
        box = dialog->findChild<QLineEdit*>(QStringLiteral("1002"))->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::number(IDCANCEL)), Qt::LeftButton);
    });
    shot.save(QString::fromStdString((folder / "folder-picker.png").string()));
    ASSERT_FALSE(shot.isNull());
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 3u) << "the tree and the buttons are drawn";
    EXPECT_EQ(box.toStdString(), chosen.string() + "/");
}

// The chart's toolbar buttons open their dialogs from the running main
// window: none of them is greyed for want of a window.
TEST_F(PrefsMenuTest, ChartToolBarButtonsOpenTheirDialogs)
{
    // The toolbar shows the buttons whose pictures the data set's icon package has.
    CIconList icons{std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat"};
    ASSERT_GT(icons.GetSize(), 0);
    CloseMainWindow();
    ShellGlobals().icons = &icons;
    OpenDocument();
    MakeFrame();
    ShowFrame();
    auto* chart = frame->GetView()->findChild<CTabChartRightPane*>();
    ASSERT_NE(chart, nullptr);
    CToolBarWnd* toolbar = chart->GetToolBar();
    for (const int id : {58, 51, 52, 53, 54, 55, 56, 61, 57, 62, 505, 581})
        EXPECT_TRUE(toolbar->IsButtonEnabled(id)) << id;

    struct SCase {
        int button;
        const char* title;
    };
    const SCase cases[] = {{51, "Preferences"}, {57, "Select Nexrad Files"}, {58, "Search"}};
    for (const SCase& c : cases) {
        QString title;
        int page = -1;
        // Answers the modal window the click opens, and only during this case.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            title = dialog->windowTitle();
            page = CurrentPage(dialog);
            dialog->reject();
        });
        answer.start(5);
        QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {},
                          toolbar->mapTo(frame.get(), toolbar->GetButtonCentre(c.button)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !title.isEmpty(); }, 2000)) << c.button;
        EXPECT_EQ(title.toStdString(), c.title) << c.button;
        if (c.button == 51) {
            EXPECT_EQ(page, CPrefsDlg::kGeneralPage);
        }
        QApplication::processEvents();
    }
    // EMERGENCY LAND with no receiver connected says why instead of landing
    // at a position nobody has.
    auto& boxes = static_cast<CFakeMessageBox&>(app->GetMessageBox());
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {},
                      toolbar->mapTo(frame.get(), toolbar->GetButtonCentre(505)));
    ASSERT_FALSE(boxes.Shown().empty());
    EXPECT_NE(boxes.Shown().back().text.find("no GPS receiver is connected"), std::string::npos)
        << boxes.Shown().back().text;
    CloseMainWindow();
    ShellGlobals().icons = nullptr;
    icons.DeleteAll();
}

} // namespace
