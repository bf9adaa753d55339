// The Help menu's windows: the page window's sizes and pages, the Help
// Manual kept for the run, the server pages greyed without an address, and
// the About box of each edition, and the end-user agreement.

#include "AboutDlg.h"
#include "AllPrefs.h"
#include "AppDataPaths.h"
#include "AppGlobals.h"
#include "DialogWndSizePrefs.h"
#include "DuatsPrefs.h"
#include "Edition.h"
#include "HTMLDialog.h"
#include "HelpCommands.h"
#include "LicenseDlg.h"
#include "ModalAnswer.h"
#include "QzPaths.h"
#include "RasterChartDlg.h"
#include "ServerBase.h"
#include "ShellFixture.h"
#include "WinApp.h"

#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

// Drives the Help menu's windows through real widgets and command handlers. SetUp points the
// program folder, the preferences and theAllPrefs at the fixture's folder, so the manual, splash
// and agreement files there are ones a test wrote. Windows are opened, resized, closed and
// reopened, and what should outlast them is read back from the preferences or the registry
// profile. Server pages go to a recording callback, and modal boxes are answered by a callback
// queued before they open. Tests share process-wide globals, so changes to them are undone
// afterwards.
class HelpWindowsTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        SAppFolderSources sources;
        sources.workingDirectory = folder.string();
        m_folders = std::make_unique<CAppDataPaths>("QzEngine", sources);
        m_prefs = std::make_unique<CAllPrefs>(0, *m_folders, nullptr);
        theAllPrefs = m_prefs.get();
        // The trailing slash is needed because file names are appended to this folder directly, as
        // the ManualPath checks show.
        ShellGlobals().programFolder = folder.string() + "/";
    }
    void TearDown() override
    {
        // theAllPrefs only borrows the object m_prefs owns. The fixture's members are destroyed
        // after TearDown, so the global would otherwise be left dangling.
        theAllPrefs = nullptr;
        // Undoes the address set by the server page test, so the tests that expect greyed entries
        // do not depend on running first.
        theServerBase = kServerBaseUnset;
        ShellFixture::TearDown();
    }

    // An agreement of 300 lines, longer than its box.
    void WriteAgreement() const
    {
        std::filesystem::create_directories(folder / "Services/Quazel");
        std::ofstream text(folder / "Services/Quazel/EndUserLicense.txt");
        for (int line = 1; line <= 300; ++line)
            text << "Clause " << line << "\n";
    }

    std::unique_ptr<CAppDataPaths> m_folders;
    std::unique_ptr<CAllPrefs> m_prefs;
};

TEST_F(HelpWindowsTest, HelpReopensAtItsClosedSizeOtherPagesAtTheirOwn)
{
    QSize closedAt;
    {
        // The inner scope destroys this window before the second Help window is built, so the size
        // that one opens with must have come from outside the object.
        CHTMLDialog help("Help", 400, 400);
        help.SetPageAddress((folder / "none.html").string());
        help.ShowModeless(true);
        help.resize(610, 470);
        const auto* close = qobject_cast<QPushButton*>(help.GetDlgItem(IDCANCEL));
        ASSERT_NE(close, nullptr);
        // QRect::right() is left + width - 1, so the added 1 gives the true edge. In a window 610
        // wide and 470 high the button must end at x = 600 and y = 465.
        EXPECT_EQ(close->geometry().right() + 1, help.width() - 10);
        EXPECT_EQ(close->geometry().bottom() + 1, help.height() - 5);
        EXPECT_EQ(help.GetBrowser()->height(), help.height() - CHTMLDialog::kButtonStripHeight);
        closedAt = help.size();
        QTest::mouseClick(const_cast<QPushButton*>(close), Qt::LeftButton);
        EXPECT_FALSE(help.isVisible());
    }
    EXPECT_TRUE(m_prefs->GetDialogWndSizePrefs()->HasHelpDlgRect());
    CHTMLDialog again("Help", 400, 400);
    again.ShowModeless(true);
    EXPECT_EQ(again.size(), closedAt);

    // Both windows exist before either is shown. The first is closed at 300 by 200, and the
    // second, with the same title, must not take that size over when it is shown.
    CHTMLDialog news("Quazel News", 700, 400);
    CHTMLDialog sameNews("Quazel News", 700, 400);
    news.ShowModeless(true);
    news.resize(300, 200);
    news.close();
    sameNews.ShowModeless(true);
    EXPECT_NE(sameNews.size(), QSize(300, 200)) << "only Help and Change History keep their size";
    EXPECT_FALSE(m_prefs->GetDialogWndSizePrefs()->HasChangeDlgRect());
}

// A size saved on a larger screen, or damaged or edited by hand in the
// preferences file, still opens a window within the screen, large enough to
// show its Close button: Help and the raster chart window alike. A text that
// is no number reads as 0, a number beyond the range as the largest.
TEST_F(HelpWindowsTest, AWindowSavedAtASizeItCannotHaveOpensAtOneItCan)
{
    const struct {
        const char* what;
        int place, width, height;
    } cases[] = {
        {"larger than the screen", 0, 30000, 20000},
        {"not a number", 0, 0, 0},
        {"one pixel", 0, 1, 1},
        {"beyond the range", INT_MAX, INT_MAX, INT_MAX},
        {"a sliver", 10, 2000, 3},
    };
    // Each case stores the same numbers for both windows before either is built. In the INT_MAX
    // case, adding place and width as int would overflow, so the limits have to be applied without
    // that sum. The sliver has a believable width of 2000 but a height of 3, which leaves no room
    // for the button, so width and height need checking separately.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDialogWndSizePrefs& sizes = *m_prefs->GetDialogWndSizePrefs();
        sizes.SetHelpDlgX(c.place);
        sizes.SetHelpDlgY(c.place);
        sizes.SetHelpDlgWidth(c.width);
        sizes.SetHelpDlgHeight(c.height);
        sizes.SetRasterChartDlgX(c.place);
        sizes.SetRasterChartDlgY(c.place);
        sizes.SetRasterChartDlgWidth(c.width);
        sizes.SetRasterChartDlgHeight(c.height);
        CHTMLDialog help("Help", 400, 400);
        help.SetPageAddress((folder / "none.html").string());
        help.ShowModeless(true);
        CRasterChartDlg chart;
        chart.show();
        for (const CDialog* window : {static_cast<const CDialog*>(&help), static_cast<const CDialog*>(&chart)}) {
            SCOPED_TRACE(window->windowTitle().toStdString());
            const QRect screen = window->screen()->availableGeometry();
            // frameGeometry() includes the title bar and borders, and availableGeometry() leaves
            // out areas such as a task bar, so this is stricter than comparing the client area
            // with the whole screen.
            EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->width() << " x " << window->height();
            const auto* close = window->GetDlgItem(IDCANCEL);
            ASSERT_NE(close, nullptr);
            EXPECT_TRUE(window->rect().contains(close->geometry())) << window->width() << " x " << window->height();
            EXPECT_TRUE(screen.contains(QRect(close->mapToGlobal(QPoint(0, 0)), close->size())));
        }
        chart.hide();
    }
}

TEST_F(HelpWindowsTest, TheHelpManualIsOneWindowShowingTheLocalManual)
{
    // Only the address of this file is checked, so a bare PDF header will do. The temporary stream
    // closes at the end of the statement, which puts the text on disk before the browser opens it.
    std::ofstream(folder / CHelpCommands::kManualFile) << "%PDF-1.4\n";
    std::ofstream(folder / "page.html") << "<html><head><title>Local page</title></head><body>Manual</body></html>";
    CHelpCommands commands(nullptr);
    ASSERT_TRUE(commands.OnCommand(CHelpCommands::kHelpManualCommand));
    CHTMLDialog* help = commands.GetHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->GetTitle(), "Help");
    EXPECT_EQ(help->GetBrowser()->url().toLocalFile().toStdString(), (folder / CHelpCommands::kManualFile).string());
    // Closing must only hide the window: the pointer is used again below, and the second command
    // has to return the same object.
    help->close();
    commands.OnCommand(CHelpCommands::kHelpManualCommand);
    EXPECT_EQ(commands.GetHelpWindow(), help) << "the same window, shown again";
    EXPECT_TRUE(help->isVisible());

    // The browser really shows a page from disk.
    QSignalSpy loaded(help->GetBrowser(), &QWebEngineView::loadFinished);
    // The spy is connected before the address is set, so the end of the load cannot be missed.
    help->GetBrowser()->setUrl(QUrl::fromLocalFile(QString::fromStdString((folder / "page.html").string())));
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.back().at(0).toBool());
    EXPECT_EQ(help->GetBrowser()->title(), QStringLiteral("Local page"));

    // Without a manual of its own the program shows the data set's.
    const std::string programFolder = folder.string() + "/";
    const std::string dataRoot = std::string(qz::SourceDir()) + "/data/";
    EXPECT_EQ(CHelpCommands::ManualPath(programFolder, dataRoot), programFolder + CHelpCommands::kManualFile);
    // While this file exists ManualPath prefers it. Removing it makes the same call fall back to
    // the data root.
    std::filesystem::remove(folder / CHelpCommands::kManualFile);
    const std::string shipped = CHelpCommands::ManualPath(programFolder, dataRoot);
    EXPECT_EQ(shipped, dataRoot + CHelpCommands::kManualFile);
    std::ifstream manual(shipped, std::ios::binary);
    // The buffer starts as zero bytes, so a manual that cannot be opened fails the comparison.
    // Only the first five bytes are compared, which leaves the PDF version free to change.
    std::string head(8, '\0');
    manual.read(head.data(), 8);
    EXPECT_EQ(head.substr(0, 5), "%PDF-") << "the data set carries the manual";
    // The window shows the PDF itself, not a download of it.
    help->GetBrowser()->setUrl(QUrl::fromLocalFile(QString::fromStdString(shipped)));
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.back().at(0).toBool());
}

TEST_F(HelpWindowsTest, ServerPagesAreGreyedUntilTheAddressIsSetAndNewsFollowsTheEdition)
{
    CHelpCommands commands(nullptr);
    std::vector<std::string> shown;
    // The runner takes the place of showing the page, so nothing is loaded and the title and
    // address are recorded as one string.
    commands.SetPageRunner([&shown](CHTMLDialog& page) { shown.push_back(page.GetTitle() + " " + page.GetPageAddress()); });
    for (UINT id : {CHelpCommands::kChangeHistoryCommand, CHelpCommands::kNewsCommand}) {
        CCmdUI cmdUI(id);
        ASSERT_TRUE(commands.OnUpdateCommandUI(cmdUI));
        EXPECT_FALSE(cmdUI.IsEnabled());
        // The command is sent although its entry is grey, so the handler itself must refuse to
        // open a page without an address.
        commands.OnCommand(id);
    }
    EXPECT_TRUE(shown.empty()) << "nothing is contacted without an address";

    // The base ends in a slash because page names follow it directly, as in the changelog.php
    // address expected below.
    theServerBase = "http://127.0.0.1:9/";
    commands.OnCommand(CHelpCommands::kChangeHistoryCommand);
    commands.OnCommand(CHelpCommands::kNewsCommand);
    EXPECT_EQ(shown, (std::vector<std::string>{"Change History http://127.0.0.1:9/changelog.php",
                                               "Quazel News " + CHelpCommands::NewsAddress(g_nEdition)}));
    EXPECT_EQ(CHelpCommands::NewsAddress(EDITION_MAPCRATE_PRO), "http://127.0.0.1:9/mapcratenews.php");
    for (int edition : {EDITION_AURIFAL, EDITION_AURIFAL_PLUS, 7})
        EXPECT_EQ(CHelpCommands::NewsAddress(edition), "http://127.0.0.1:9/aurifalnews.php") << edition;
}

// DUATS/Password Reset shows the reset page of the DUATS host the
// preferences name, over an encrypted line; greyed while no host is set.
TEST_F(HelpWindowsTest, PasswordResetShowsThePageOfTheDuatsHost)
{
    CHelpCommands commands(nullptr);
    std::vector<std::string> shown;
    commands.SetPageRunner([&shown](CHTMLDialog& page) { shown.push_back(page.GetTitle() + " " + page.GetPageAddress()); });
    // The command is sent with an empty host and then with a real one, and returns true both times
    // because it is handled even when no page opens. The single recorded page at the end proves
    // that the empty host opened none.
    for (const char* host : {"", "127.0.0.1:9"}) {
        m_prefs->GetDuatsPrefs()->SetIPAddress(host);
        CCmdUI entry(CHelpCommands::kDuatsPasswordResetCommand);
        ASSERT_TRUE(commands.OnUpdateCommandUI(entry));
        EXPECT_EQ(entry.IsEnabled(), *host != 0) << host;
        EXPECT_TRUE(commands.OnCommand(CHelpCommands::kDuatsPasswordResetCommand));
    }
    EXPECT_EQ(shown, std::vector<std::string>{
                         "DUATS Password Reset https://127.0.0.1:9/duats.cgi?CurForm=signon&Action=ResetPassword"});
}

TEST_F(HelpWindowsTest, TheAboutBoxNamesTheEditionWithTheBuildsVersion)
{
    struct Case {
        int edition;
        bool portable;
        const char* caption;
    };
    // The two EDITION_AURIFAL cases differ only in the portable flag and must get different
    // captions, so the edition number alone does not decide. The unknown edition 12 gets an empty
    // caption.
    for (const Case& c : {Case{EDITION_AURIFAL, true, "About Quazel Tallyfob"},
                          Case{EDITION_MAPCRATE_PRO, false, "About Quazel Mapcrate Professional"},
                          Case{EDITION_AURIFAL_PLUS, false, "About Quazel Aurifal Plus"},
                          Case{EDITION_AURIFAL, false, "About Aurifal Quazel"}, Case{12, false, ""}}) {
        EXPECT_EQ(CAboutDlg::EditionName(c.edition, c.portable).caption, c.caption) << c.edition;
    }
    EXPECT_EQ(CAboutDlg::VersionLine(), std::string("Version ") + QZ_TEST_PROJECT_VERSION + "  built on " + g_szBuildDate);

    // Without a splash file the box draws its own picture and still opens.
    CAboutDlg about(folder.string() + "/", EDITION_AURIFAL, false, nullptr);
    ASSERT_FALSE(about.GetPicture().isNull());
    EXPECT_EQ(about.size(), QSize(about.GetPicture().width(), about.GetPicture().height() + 10));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Aurifal Quazel"));
    // The answer is queued first because DoModal does not return until the box is closed.
    AnswerNextModal([](QWidget* modal) { modal->close(); });
    about.DoModal();

    // A splash picture saved with a palette still gets its lines written.
    const std::filesystem::path images = folder / "Services" / "Quazel" / "images";
    std::filesystem::create_directories(images);
    QImage splash(300, 200, QImage::Format_RGB32);
    splash.fill(QColor(20, 40, 90));
    // QPainter cannot draw on an Indexed8 image, so the box has to convert this picture before it
    // can write on it.
    ASSERT_TRUE(splash.convertToFormat(QImage::Format_Indexed8).save(QString::fromStdString((images / "splashscreen.png").string())));
    const CAboutDlg drawnOn(folder.string() + "/", EDITION_AURIFAL, false, nullptr);
    EXPECT_EQ(drawnOn.GetPicture().size(), splash.size());
    // The picture is converted to the splash's own format, so that a mere difference in format
    // cannot pass for written text.
    EXPECT_NE(drawnOn.GetPicture().convertToFormat(QImage::Format_RGB32), splash) << "the edition and version are written";
}

// The Help menu's About entry names the edition that runs.
TEST_F(HelpWindowsTest, TheAboutEntryNamesTheEditionThatRuns)
{
    const struct {
        int edition;
        bool portable;
        const char* text;
    } cases[] = {{EDITION_AURIFAL, false, "&About Aurifal..."},
                 {EDITION_AURIFAL_PLUS, false, "&About Aurifal Plus..."},
                 {EDITION_MAPCRATE_PRO, false, "&About Mapcrate..."},
                 {EDITION_MAPCRATE_PRO, true, "&About Tallyfob..."}};
    // g_nEdition is global, so the running value is kept and put back after the loop.
    const int running = g_nEdition;
    CHelpCommands commands(nullptr);
    for (const auto& c : cases) {
        g_nEdition = c.edition;
        // The command object was built before the loop, so it has to read the edition and the
        // portable flag at each update. The two EDITION_MAPCRATE_PRO cases show that the portable
        // flag changes the name.
        ShellGlobals().portable = c.portable;
        CCmdUI about(CHelpCommands::kAboutCommand);
        ASSERT_TRUE(commands.OnUpdateCommandUI(about));
        EXPECT_TRUE(about.IsEnabled());
        EXPECT_EQ(about.GetText().value_or(""), c.text) << c.edition << (c.portable ? " portable" : "");
    }
    g_nEdition = running;
}

// View License Agreement: Agree only once the text has been read to its
// end, and it keeps whether the agreement shows at the next start.
TEST_F(HelpWindowsTest, TheAgreementIsAgreedToOnlyAfterReadingItToTheEnd)
{
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    // The application object is created after XDG_CONFIG_HOME is redirected, so that its profile
    // is looked up under the test's folder and not in the user's own settings.
    CWinApp app;
    app.SetRegistryKey("Aurifal");
    WriteAgreement();
    CHelpCommands commands(nullptr);
    std::string shown;
    // Starts as true so that the check below fails if the callback never runs.
    bool offeredUnread = true;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = static_cast<CLicenseDlg*>(modal);
        auto* agree = static_cast<QPushButton*>(dialog->GetDlgItem(IDOK));
        auto* text = static_cast<QPlainTextEdit*>(dialog->GetDlgItem(CLicenseDlg::kTextId));
        shown = text->toPlainText().left(8).toStdString();
        // Agree may react with a delay, which is why the later wait allows it 2 seconds. A look
        // taken at once could miss a button that wrongly becomes enabled, so it gets 250 ms first.
        QTest::qWait(250);
        offeredUnread = agree->isEnabled();
        QTest::keyClick(dialog, Qt::Key_Return);
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
        EXPECT_TRUE(QTest::qWaitFor([&] { return agree->isEnabled(); }, 2000));
        static_cast<QCheckBox*>(dialog->GetDlgItem(CLicenseDlg::kDoNotShowId))->setChecked(true);
        agree->click();
    });
    EXPECT_TRUE(commands.OnCommand(CHelpCommands::kViewAgreementCommand));
    EXPECT_EQ(shown, "Clause 1");
    EXPECT_FALSE(offeredUnread) << "nor by Enter";
    // The default passed here is 1, so a 0 can only be a value that was stored.
    EXPECT_EQ(app.GetProfileInt("License", "ShowIt", 1), 0);
}

// The agreement opens with the keyboard in its text, which the pilot reads
// to its end with Ctrl+End as well as with Page Down, and back with Ctrl+Home.
TEST_F(HelpWindowsTest, TheAgreementIsReadToItsEndFromTheKeyboard)
{
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    CWinApp app;
    app.SetRegistryKey("Aurifal");
    WriteAgreement();
    CHelpCommands commands(nullptr);
    bool focusInText = false, agreedAtEnd = false;
    // A scroll bar with a minimum of 0 never reports -1, so a callback that did not run cannot
    // look like a valid position.
    int atEnd = -1, atStart = -1, maximum = 0;
    AnswerNextModal([&](QWidget* modal) {
        auto* dialog = static_cast<CLicenseDlg*>(modal);
        auto* agree = static_cast<QPushButton*>(dialog->GetDlgItem(IDOK));
        auto* text = static_cast<QPlainTextEdit*>(dialog->GetDlgItem(CLicenseDlg::kTextId));
        QWidget* keys = dialog->focusWidget();
        focusInText = keys == text;
        // Without a focused widget the keys go to the dialog, so the test reports the missing
        // focus below instead of passing a null widget to QTest.
        if (!keys)
            keys = dialog;
        QScrollBar* bar = text->verticalScrollBar();
        maximum = bar->maximum();
        QTest::keyClick(keys, Qt::Key_End, Qt::ControlModifier);
        atEnd = bar->value();
        // The wait comes before Ctrl+Home, so Agree gets its chance to become enabled while the
        // text is still at its end.
        agreedAtEnd = QTest::qWaitFor([&] { return agree->isEnabled(); }, 2000);
        QTest::keyClick(keys, Qt::Key_Home, Qt::ControlModifier);
        atStart = bar->value();
        // Cancel ends the modal loop without agreeing. Until then OnCommand does not return, so
        // the results are kept in locals and checked after it.
        static_cast<QPushButton*>(dialog->GetDlgItem(IDCANCEL))->click();
    });
    commands.OnCommand(CHelpCommands::kViewAgreementCommand);
    EXPECT_TRUE(focusInText);
    // With a maximum of 0 the text would fit its box, and the end and start checks would pass
    // without any scrolling.
    EXPECT_GT(maximum, 0);
    EXPECT_EQ(atEnd, maximum);
    EXPECT_TRUE(agreedAtEnd);
    EXPECT_EQ(atStart, 0);
}

} // namespace
