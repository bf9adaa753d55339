// The DUATS tab as a pilot reads what earlier sessions brought home: the
// saved briefings newest first, their text, the downloaded charts by download
// with their catalogue titles, and the chosen chart in the chart window.

#include "BriefEdit.h"
#include "BriefingPdf.h"
#include "DCancelPlan.h"
#include "DuatsCommands.h"
#include "DuatsShellContext.h"
#include "DuatsSocket.h"
#include "EncodeDecode.h"
#include "FakeDuatsHost.h"
#include "FakeMessageBox.h"
#include "IconList.h"
#include "NotifyCodes.h"
#include "PageTabOpener.h"
#include "PdfViewWnd.h"
#include "PendingList.h"
#include "Pilot.h"
#include "PrintCommands.h"
#include "PreviewReader.h"
#include "PrintDlg.h"
#include "ProcessCommands.h"
#include "QzPaths.h"
#include "ScratchFolder.h"
#include "ShellFixture.h"
#include "TabBriefingLeftPane.h"
#include "TabBriefingRightPane.h"
#include "ToolBarWnd.h"
#include "WeatherChartWnd.h"
#include "WinApp.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImage>
#include <QListWidget>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

const char* const kOlderBriefing = "KSEA 101853Z 18010KT 10SM FEW040 14/08 A3001\nEND OF BRIEFING\n";
const QColor kChartColour(200, 30, 30);

void WriteFile(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void WriteChart(const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    QImage chart(64, 48, QImage::Format_RGB32);
    chart.fill(kChartColour);
    ASSERT_TRUE(chart.save(QString::fromStdString(path.string()), "PNG"));
}

class BriefingTab : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        const std::filesystem::path data = folder / "data";
        ShellGlobals().dataRoot = data.string() + "/";
        ShellGlobals().weatherRoot = ShellGlobals().dataRoot;
        ShellGlobals().programFolder = (folder / "program").string() + "/";
        ShellGlobals().documentsFolder = (folder / "documents").string() + "/";
        WriteFile(data / "WeatherBriefings" / "20120910083000.txt", kOlderBriefing);
        WriteFile(data / "WeatherBriefings" / "20120911120000.txt", "NEWER\n");
        WriteFile(data / "WeatherBriefings" / "notes.txt", "not a briefing\n");
        WriteFile(data / "Services" / "DUATS" / "Graphics" / "MapsW.txt", "sfcanal\\1\\Surface Analysis\n");
        const std::filesystem::path download = data / "WeatherCharts" / "20120910083500";
        WriteChart(download / "sfcanal.png");
        WriteChart(download / "xnxreg05.png");
        for (int frame = 1; frame <= 7; ++frame)
            WriteChart(download / ("x" + std::to_string(frame) + "xreg05.png"));
        WriteChart(data / "WeatherCharts" / "20120911090000" / "zzwind.png");

        ShellGlobals().icons = &icons;
        app.SetMessageBox(std::make_unique<CFakeMessageBox>());
        ShellGlobals().pending = &pending;
        frame.resize(1200, 800);
        frame.InitialUpdateFrame();
        frame.show();
        panel = OpenPageTab(frame, "DUATS");
        ASSERT_NE(panel, nullptr);
        left = dynamic_cast<CTabBriefingLeftPane*>(panel->GetFirstPane());
        right = dynamic_cast<CTabBriefingRightPane*>(panel->GetSecondPane());
        ASSERT_NE(left, nullptr);
        ASSERT_NE(right, nullptr);
    }
    void TearDown() override
    {
        pending.DeleteAll();
        icons.DeleteAll();
        ShellFixture::TearDown();
    }

    CWinApp app;
    CIconList icons{std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat"};
    CPendingList pending;
    CMainFrame frame;
    CSplitWnd* panel = nullptr;
    CTabBriefingLeftPane* left = nullptr;
    CTabBriefingRightPane* right = nullptr;
};

QStringList TextsOf(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

} // namespace

TEST_F(BriefingTab, ListsTheBriefingsNewestFirstAndShowsTheChosenOnesText)
{
    EXPECT_EQ(TextsOf(*left->GetList()),
              QStringList({"September 11, 2012 (12:00)", "September 10, 2012 (08:30)"}));
    EXPECT_TRUE(left->GetList()->isVisible());
    EXPECT_FALSE(left->GetTree()->isVisible());

    // The newest is selected but shown only once the pilot clicks it.
    EXPECT_TRUE(right->GetEdit()->toPlainText().isEmpty());
    QListWidget* list = left->GetList();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(right->GetEdit()->toPlainText(), "NEWER\n");
    list->setCurrentRow(1);
    EXPECT_EQ(right->GetEdit()->toPlainText().toStdString(), kOlderBriefing);
    EXPECT_TRUE(right->GetEdit()->isVisible());

    // A briefing deleted under the list leaves the text shown.
    std::filesystem::remove(folder / "data" / "WeatherBriefings" / "20120911120000.txt");
    left->GetList()->setCurrentRow(0);
    EXPECT_EQ(right->GetEdit()->toPlainText().toStdString(), kOlderBriefing);
}

// The frames of an "xnl" loop ("x1l..." to "x7l...") are no charts either:
// the chart alone is listed, and it plays them.
TEST_F(BriefingTab, AnXnlLoopIsOneChartThatPlays)
{
    const std::filesystem::path download = folder / "data" / "WeatherCharts" / "20120912100000";
    WriteChart(download / "xnlsat05.png");
    for (int frame = 1; frame <= 7; ++frame)
        WriteChart(download / ("x" + std::to_string(frame) + "lsat05.png"));
    left->OnAppNotify(NOTIFY_BRIEFINGS_DELETED, nullptr);
    QTreeWidget* tree = left->GetTree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    QTreeWidgetItem* loop = tree->topLevelItem(0);
    ASSERT_EQ(loop->childCount(), 1);
    EXPECT_EQ(loop->child(0)->text(0), "xnlsat05");
    left->GetTabs()->setCurrentIndex(1);
    tree->setCurrentItem(loop->child(0));
    EXPECT_TRUE(right->GetChartWnd()->IsAnimating());
}

// Nothing fetched yet: the blank text box and the empty chart tree say why
// and how to fetch weather, and the line in the tree cannot be picked.
TEST_F(BriefingTab, EmptyWeatherPanesSayNothingIsFetchedYet)
{
    CBriefEdit* edit = right->GetEdit();
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    EXPECT_EQ(edit->placeholderText().toStdString(), CTabBriefingRightPane::kNoBriefingShown);

    std::filesystem::remove_all(folder / "data" / "WeatherCharts");
    left->OnAppNotify(NOTIFY_BRIEFINGS_DELETED, nullptr);
    QTreeWidget* tree = left->GetTree();
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(), CTabBriefingLeftPane::kNoChartsDownloaded);
    EXPECT_EQ(tree->topLevelItem(0)->toolTip(0).toStdString(), CTabBriefingLeftPane::kHowToGetCharts);
    EXPECT_FALSE(tree->topLevelItem(0)->flags() & Qt::ItemIsSelectable);

    // A briefing shown puts the note away; the text is the briefing's alone.
    left->GetList()->setCurrentRow(1);
    EXPECT_EQ(edit->toPlainText().toStdString(), kOlderBriefing);
}

TEST_F(BriefingTab, TreeGroupsTheChartsByDownloadAndShowsTheChosenOne)
{
    QTreeWidget* tree = left->GetTree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), "September 11, 2012 (09:00)");
    QTreeWidgetItem* download = tree->topLevelItem(1);
    EXPECT_EQ(download->text(0), "September 10, 2012 (08:35)");
    // The loop frames play with their chart and make no item.
    ASSERT_EQ(download->childCount(), 2);
    EXPECT_EQ(download->child(0)->text(0), "Surface Analysis");
    EXPECT_EQ(download->child(1)->text(0), "xnxreg05");

    left->GetTabs()->setCurrentIndex(1);
    EXPECT_TRUE(tree->isVisible());
    EXPECT_EQ(right->GetShownView(), CTabBriefingRightPane::kViewChart);
    CWeatherChartWnd* chart = right->GetChartWnd();
    EXPECT_EQ(chart->objectName(), "WeatherWnd");
    ASSERT_TRUE(chart->isVisible());
    EXPECT_FALSE(right->GetEdit()->isVisible());

    tree->setCurrentItem(download->child(0));
    EXPECT_EQ(chart->grab().toImage().pixelColor(20, 20), kChartColour);
    tree->setCurrentItem(download->child(1));
    EXPECT_TRUE(chart->IsAnimating());

    // The expand button stretches the chart and a second press brings it back.
    const bool expanded = chart->GetExpand();
    for (int press = 1; press <= 2; ++press) {
        right->OnToolBarButton(CTabBriefingRightPane::kCmdExpand);
        EXPECT_EQ(chart->GetExpand(), press == 1 ? !expanded : expanded);
        EXPECT_EQ(right->GetToolBar()->GetButtonState(CTabBriefingRightPane::kCmdExpand) != 0, chart->GetExpand());
    }
}

TEST_F(BriefingTab, TabShowsTheBriefingAndTheChartOnScreen)
{
    left->GetList()->setCurrentRow(1);
    QImage shot = panel->grab().toImage();
    const QPoint editAt = right->GetEdit()->mapTo(panel, QPoint(0, 0));
    int dark = 0;
    for (int y = editAt.y(); y < editAt.y() + 60 && y < shot.height(); ++y)
        for (int x = editAt.x(); x < editAt.x() + 400 && x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 96;
    EXPECT_GT(dark, 100) << "the briefing's text is drawn";

    left->GetTabs()->setCurrentIndex(1);
    left->GetTree()->setCurrentItem(left->GetTree()->topLevelItem(1)->child(0));
    shot = panel->grab().toImage();
    const QPoint chartAt = right->GetChartWnd()->mapTo(panel, QPoint(20, 20));
    EXPECT_EQ(shot.pixelColor(chartAt), kChartColour);
}

// File > Print on the DUATS tab previews the briefing it shows; with none
// shown yet the pilot is told why and no empty page is previewed.
TEST_F(BriefingTab, PrintPreviewsTheBriefingShownOrSaysWhyThereIsNone)
{
    const CCmdUI print = frame.RouteUpdateCommandUI(CPrintCommands::kPrintCommand);
    EXPECT_TRUE(print.IsEnabled()) << print.GetReason();
    auto& boxes = static_cast<CFakeMessageBox&>(app.GetMessageBox());
    // Answers the preview the command opens, and only during this test.
    const PreviewReader previews;

    frame.RouteCommand(CPrintCommands::kPrintCommand);
    EXPECT_TRUE(previews.Previewed().empty());
    ASSERT_FALSE(boxes.Shown().empty()) << "Print did nothing and said nothing";
    EXPECT_EQ(boxes.Shown().back().text, CTabBriefingRightPane::kNoBriefingToPrint);

    left->GetList()->setCurrentRow(1);
    frame.RouteCommand(CPrintCommands::kPrintCommand);
    EXPECT_NE(previews.Previewed().find("(END OF BRIEFING) Tj"), std::string::npos)
        << previews.Previewed().substr(0, 200);
}

// Takes the addresses the program hands the desktop to open, in place of
// the desktop: a text browser shows the file it is given.
class DesktopOpener {
public:
    DesktopOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_browser, "setSource"); }
    ~DesktopOpener() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    std::string Opened() const { return m_browser.source().toLocalFile().toStdString(); }

private:
    QTextBrowser m_browser;
};

// "View Briefing in Notepad" hands the selected briefing to the desktop's
// text editor; with none selected the pilot is told why nothing opens.
TEST_F(BriefingTab, ViewInEditorOpensTheSelectedBriefingOrSaysWhyNot)
{
    const DesktopOpener desktop;
    auto& boxes = static_cast<CFakeMessageBox&>(app.GetMessageBox());
    left->GetList()->setCurrentRow(1);
    right->OnToolBarButton(CTabBriefingRightPane::kCmdViewInEditor);
    EXPECT_EQ(std::filesystem::path(desktop.Opened()).filename(), "20120910083000.txt");
    const std::size_t shown = boxes.Shown().size();

    left->GetList()->setCurrentRow(-1);
    right->OnToolBarButton(CTabBriefingRightPane::kCmdViewInEditor);
    ASSERT_EQ(boxes.Shown().size(), shown + 1) << "the button did nothing and said nothing";
    EXPECT_EQ(boxes.Shown().back().text, CTabBriefingLeftPane::kNoBriefingToView);
}

// Eighty lines fill the first page from y 750 down to 80 and put the last
// twelve on a second page.
TEST(BriefingPdf, RunsOntoANewPageBelowTheBottomMargin)
{
    const std::filesystem::path folder = MakeScratchFolder("qz_briefing_pdf");
    std::string text;
    for (int line = 1; line <= 80; ++line)
        text += "LINE " + std::to_string(line) + "\n";
    const std::string path = (folder / "briefing.pdf").string();
    WriteBriefingPdf(text, path);
    std::ifstream file(path, std::ios::binary);
    std::ostringstream pdf;
    pdf << file.rdbuf();
    RemoveScratchFolder(folder);
    std::string written = pdf.str();
    std::erase(written, '\r');
    EXPECT_NE(written.find("30 750 Td\n(LINE 1) Tj"), std::string::npos);
    EXPECT_NE(written.find("30 80 Td\n(LINE 68) Tj"), std::string::npos);
    EXPECT_NE(written.find("30 750 Td\n(LINE 69) Tj"), std::string::npos);
    EXPECT_NE(written.find("30 640 Td\n(LINE 80) Tj"), std::string::npos);
    EXPECT_NE(written.find("/Count 2"), std::string::npos);
}

namespace {

// A session run from the DUATS tab against a DUATS host on the loopback, by
// the main view's session commands as the program makes them, for a pilot
// with an access code.
class BriefingTabSession : public BriefingTab {
protected:
    void SetUp() override
    {
        BriefingTab::SetUp();
        auto box = std::make_unique<CFakeMessageBox>();
        boxes = box.get();
        app.SetMessageBox(std::move(box));
        pilot.SetDuatsAccessCode("12345678");
        pilot.SetDuatsPassword("secret");
    }

    std::unique_ptr<CDuatsCommands> Commands(CFakeDuatsHost& host)
    {
        CDuatsCommands::SContext context = MakeDuatsSessionContext(&frame, {}, {});
        context.pilot = [this] { return &pilot; };
        // In flight: no session-complete dialog to answer.
        context.inFlight = [] { return true; };
        context.makeSession = [&host, root = context.weatherRoot](CCoreList* requests, const std::string& code,
                                                                  const std::string& password) {
            return std::make_unique<CProcessCommands>(std::make_unique<CDuatsSocket>("127.0.0.1", host.Port()), root,
                                                      requests, code, password, "540732");
        };
        return std::make_unique<CDuatsCommands>(std::move(context));
    }

    std::string Shown() const { return right->GetEdit()->toPlainText().toStdString(); }
    bool Shows(const std::string& text) const { return Shown().find(text) != std::string::npos; }

    CPilot pilot;
    CFakeMessageBox* boxes = nullptr;
};

CEncodeDecode* EncodeRequest()
{
    auto* request = new CEncodeDecode;
    request->Fields().SetText("AircraftID", "N123AB");
    request->Fields().SetText("Input", "SEA");
    return request;
}

} // namespace

TEST_F(BriefingTabSession, ThePaneShowsTheHostsTextAsItArrivesAndAtTheEnd)
{
    pending.Add(EncodeRequest());
    CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                        std::vector<SHostAction>{{SHostAction::Send, "\r\nSEA = SEATTLE VORTAC\r\n"},
                                                 {SHostAction::Hold, ""},
                                                 {SHostAction::Send, "SEA = SEATTLE-TACOMA INTL\r\n"}} +
                        CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
    std::unique_ptr<CDuatsCommands> commands = Commands(host);
    commands->OnConnect();
    ASSERT_TRUE(commands->IsSessionRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Shows("SEATTLE VORTAC"); }, 5000)) << Shown();
    EXPECT_TRUE(commands->IsSessionRunning()) << "shown while the host is still sending";
    EXPECT_TRUE(Shows("Enter password:"));
    EXPECT_FALSE(Shows("secret")) << "the password never shows";

    host.Release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !commands->IsSessionRunning(); }, 5000));
    for (const char* text : {"SEATTLE VORTAC", "SEATTLE-TACOMA INTL", "Transaction number: 123", "end DUAT session"})
        EXPECT_TRUE(Shows(text)) << text << " in:\n" << Shown();
    EXPECT_TRUE(boxes->Shown().empty()) << boxes->Shown().front().text;
    // The saved briefing heads the list, and reads as the pane shows it.
    ASSERT_EQ(left->GetList()->count(), 3);
    QListWidget* list = left->GetList();
    const std::string shownAtEnd = Shown();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(Shown(), shownAtEnd);
}

// Cancel Flight Plan, queued after another request, hands the session to the
// pilot at the host's question: the pilot's answer typed in the pane goes to
// the host and the session goes on; a session ended before the answer tells
// the pilot that the plan was not cancelled.
TEST_F(BriefingTabSession, TheHostsQuestionIsThePilotsToAnswerInThePane)
{
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "disconnected");
        pending.DeleteAll();
        pending.Add(EncodeRequest());
        auto* cancel = new CDCancelPlan;
        cancel->Fields().SetText("AircraftID", "N123AB");
        pending.Add(cancel);
        CFakeDuatsHost host(CFakeDuatsHost::LogOn() + CFakeDuatsHost::CommandPrompt() +
                            std::vector<SHostAction>{{SHostAction::Send, "\r\nSEA = SEATTLE VORTAC\r\n"}} +
                            CFakeDuatsHost::CommandPrompt() +
                            std::vector<SHostAction>{{SHostAction::Send, "\r\nCancel flight plan for N123AB [Y/N]? "},
                                                     {SHostAction::Expect, ""},
                                                     {SHostAction::Send, "\r\nFlight plan N123AB cancelled.\r\n"}} +
                            CFakeDuatsHost::CommandPrompt() + CFakeDuatsHost::LogOff());
        std::unique_ptr<CDuatsCommands> commands = Commands(host);
        const size_t boxesBefore = boxes->Shown().size();
        commands->OnConnect();
        // The question stands last in the pane, below what the last session left there.
        const std::string question = "[Y/N]? ";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Shown().size() > question.size() && Shown().rfind(question) == Shown().size() - question.size(); },
            5000))
            << Shown();
        if (answered) {
            QTest::keyClicks(right->GetEdit(), "Y");
            QTest::keyClick(right->GetEdit(), Qt::Key_Return);
        } else {
            commands->OnConnect();   // Disconnect
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !commands->IsSessionRunning(); }, 5000))
            << "the session waits on an answer nobody can give";
        if (answered) {
            const std::vector<std::string> lines = host.Lines();
            ASSERT_GE(lines.size(), 7u);
            EXPECT_EQ(lines[5], "Y");
            EXPECT_EQ(lines[6], "#BYE\\Y");
            EXPECT_TRUE(Shows("cancelled."));
            EXPECT_EQ(boxes->Shown().size(), boxesBefore) << boxes->Shown().back().text;
        } else {
            ASSERT_EQ(boxes->Shown().size(), boxesBefore + 1);
            EXPECT_NE(boxes->Shown().back().text.find("Cancel Flight Plan: "), std::string::npos)
                << boxes->Shown().back().text;
        }
        // Keys typed after the session has ended reach no session.
        QTest::keyClicks(right->GetEdit(), "N");
    }
}
