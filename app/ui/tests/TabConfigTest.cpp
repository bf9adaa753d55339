/*
 * Checks the tab strip, the list of tabs behind it and the split panels they open: captions,
 * icons, panes by panel id, selection, event delivery and the saved XML. Most tests share a parent
 * window, a strip and a tab list, which Build() fills and then joins together. A tab has no split
 * window until its panel is first created, so many checks rest on whether GetSplitWnd() is null.
 * Recording tabs stand in for the real panes where a test must see which events arrive. The last
 * test drives a list through a whole view and application notifications.
 */
#include "BaseZuriraZaruvWnd.h"
#include "GDImage.h"
#include "IconList.h"
#include "MainMenu.h"
#include "NotifyCodes.h"
#include "QzEngineView.h"
#include "QzPaths.h"
#include "RecordingPanes.h"
#include "ShellFixture.h"
#include "SplitWnd.h"
#include "TabBrowserLeftPane.h"
#include "TabBrowserRightPane.h"
#include "TabChartLeftPane.h"
#include "TabChartRightPane.h"
#include "TabGuideLeftWnd.h"
#include "TabGuideRightWnd.h"
#include "TabHomePane.h"
#include "TabUpdaterPane.h"
#include "ZuriraZaruvLeftWnd.h"
#include "TabBarWnd.h"
#include "TabConfigList.h"
#include "TabConfigObject.h"
#include "WinApp.h"

#include <fstream>
#include <iterator>
#include <memory>

namespace {

// A placeholder pane shows its class name; the panes that have arrived are
// known by their class.
std::string PaneName(const QWidget* pane)
{
    // dynamic_cast also matches derived classes, so a pane class that derives from another one in
    // this chain must be tested before its base.
    if (dynamic_cast<const CTabChartRightPane*>(pane))
        return "CTabChartRightPane";
    if (dynamic_cast<const CTabHomePane*>(pane))
        return "CTabHomePane";
    if (dynamic_cast<const CTabChartLeftPane*>(pane))
        return "CTabChartLeftPane";
    if (dynamic_cast<const CZuriraZaruvLeftWnd*>(pane))
        return "CZuriraZaruvLeftWnd";
    if (dynamic_cast<const CBaseZuriraZaruvWnd*>(pane))
        return "CBaseZuriraZaruvWnd";
    if (dynamic_cast<const CTabGuideLeftWnd*>(pane))
        return "CTabGuideLeftWnd";
    if (dynamic_cast<const CTabGuideRightWnd*>(pane))
        return "CTabGuideRightWnd";
    if (dynamic_cast<const CTabBrowserLeftPane*>(pane))
        return "CTabBrowserLeftPane";
    if (dynamic_cast<const CTabBrowserRightPane*>(pane))
        return "CTabBrowserRightPane";
    if (dynamic_cast<const CTabUpdaterPane*>(pane))
        return "CTabUpdaterPane";
    // A null pane fails every cast above and ends here as an empty string, which is how the panel
    // test expects an absent pane to read.
    return pane ? pane->accessibleName().toStdString() : "";
}

std::vector<std::string> Captions(const CTabConfigBaseList& tabs)
{
    std::vector<std::string> captions;
    for (int i = 0; i < tabs.GetSize(); ++i)
        captions.push_back(tabs.GetTab(i)->GetCaption());
    return captions;
}

// Tabs whose panels are made of recording panes, one of each family.
class CRecordingTab : public CTabConfigObject {
public:
    explicit CRecordingTab(PaneLog& log) : m_log(log) {}
    void CreatePanel(QWidget* parent, CEntireRouteList*, CPendingList*) override
    {
        // The base CreatePanel is not called, so this override has to set the created mark and
        // store the split window itself.
        m_nCreated = 1;
        auto* split = new CSplitWnd;
        split->Create(parent, "Panel", 2002);
        // The name carries the panel id, not the tab's index. The two agree for the tabs the event
        // test opens (1 and 4), but Apt Info, at index 3 with id 18, would log as "tab18".
        const std::string name = "tab" + std::to_string(m_nPanelId);
        split->SetLeftPane(new CRecordingDialog(name, m_log), 1, PANE_DIALOG);
        m_pSplitWnd = split;
    }

private:
    PaneLog& m_log;
};

// Overriding the factory method is enough to fill the default list with recording tabs. The log is
// held by reference and must outlive the list and its tabs.
class CRecordingTabList : public CTabConfigList {
public:
    explicit CRecordingTabList(PaneLog& log) : m_log(log) {}
    CTabConfigBaseObject* CreateObject() override { return new CRecordingTab(m_log); }

private:
    PaneLog& m_log;
};

// Tabs that show an icon the sample data set's package has.
class CVorIconTab : public CTabConfigObject {
public:
    void SetPanelId(int id) override
    {
        // The base call comes first so that the icon name set below is the one that remains.
        CTabConfigObject::SetPanelId(id);
        m_strIconName = "vor.png";
    }
};

class CVorIconTabList : public CTabConfigList {
public:
    CTabConfigBaseObject* CreateObject() override { return new CVorIconTab; }
};

class TabConfigTest : public ShellFixture {
protected:
    void TearDown() override
    {
        // The tabs are deleted while the parent window, the strip and the base fixture's state
        // still exist.
        tabs.DeleteAll();
        ShellFixture::TearDown();
    }
    // The default tabs in a strip over the parent window.
    void Build()
    {
        // The list is filled before the strip is attached, which leaves the strip with one tab per
        // entry. A tab added later needs its own addTab on the strip to keep the indexes aligned.
        tabs.SetDefaults();
        tabs.Init(&parent, nullptr, nullptr);
        tabs.SetTabCtrl(&strip);
        tabs.SetPanelRect(0, 25, 640, 455);
    }
    bool Shown(int index) const
    {
        const CSplitWnd* panel = tabs.GetTab(index)->GetSplitWnd();
        // The parent window is not shown, so isVisible() would be false throughout; isVisibleTo()
        // tells whether the panel would appear if the parent did.
        return panel && panel->isVisibleTo(&parent);
    }

    // The parent is declared before the strip because members are destroyed in reverse: the strip
    // must detach itself before its Qt parent deletes remaining children.
    QWidget parent;
    CTabBarWnd strip{&parent};
    CTabConfigList tabs;
};

TEST_F(TabConfigTest, DefaultTabsLeaveOutTheUpdaterWhenPortable)
{
    Build();
    EXPECT_EQ(Captions(tabs),
              (std::vector<std::string>{"Chart", "DUATS", "Approaches", "Apt Info", "Reports", "Updater", "WebInfo"}));
    EXPECT_EQ(strip.count(), 7);
    EXPECT_EQ(strip.tabText(3).toStdString(), "     Apt Info   ");
    EXPECT_EQ(tabs.GetTab(0)->GetIconName(), "tabchart.png");

    CTabConfigList portable;
    // The flag is set before SetDefaults, which decides then whether to include the updater.
    // Without it WebInfo moves from index 6 to 5.
    ShellGlobals().portable = true;
    portable.SetDefaults();
    EXPECT_EQ(Captions(portable),
              (std::vector<std::string>{"Chart", "DUATS", "Approaches", "Apt Info", "Reports", "WebInfo"}));
    portable.DeleteAll();
}

TEST_F(TabConfigTest, TabsShowTheirIconsFromTheIconStore)
{
    CIconList icons(std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat");
    CGDImage* icon = icons.FindImage("vor.png");
    ASSERT_NE(icon, nullptr);
    icon->SetTransparentColor(icon->GetPixel(0, 0) & 0xFFFFFF);   // the symbol's background
    CVorIconTabList vorTabs;
    vorTabs.SetDefaults();
    vorTabs.Init(&parent, nullptr, nullptr);
    vorTabs.SetTabCtrl(&strip);
    strip.resize(640, 25);
    strip.setCurrentIndex(1);
    // The same strip is grabbed twice, without and then with the icon store, so this first image
    // supplies the background expected behind transparent pixels.
    const QImage bare = strip.grab().toImage();
    ShellGlobals().icons = &icons;
    const QImage shot = strip.grab().toImage();
    // The global must not keep pointing at the local icon list, which ends with this test.
    ShellGlobals().icons = nullptr;

    // Opaque pixels show the icon's colour, transparent ones what is below.
    const QPoint corner = strip.tabRect(0).topLeft() + QPoint(4, 2);
    int opaque = 0;
    for (int y = 0; y < icon->GetHeight(); ++y)
        for (int x = 0; x < icon->GetWidth(); ++x) {
            const int rgb = icon->GetPixel(x, y) & 0xFFFFFF;
            // Icon pixel (3, 5) is looked up 7 pixels right of and 7 below the tab's top left
            // corner, since the icon is drawn at offset (4, 2).
            const QPoint at = corner + QPoint(x, y);
            const bool clear = rgb == icon->GetTransparentColor();
            const QRgb expected = clear ? bare.pixel(at) & 0xFFFFFF : static_cast<QRgb>(rgb);
            EXPECT_EQ(shot.pixel(at) & 0xFFFFFF, expected) << x << "," << y;
            opaque += clear ? 0 : 1;
        }
    // These two bounds make sure the icon has both opaque and transparent pixels; otherwise one
    // branch of the comparison above would go untested.
    EXPECT_GT(opaque, 0);
    EXPECT_LT(opaque, icon->GetWidth() * icon->GetHeight());
    vorTabs.DeleteAll();
    icons.DeleteAll();
}

TEST_F(TabConfigTest, PanelKindsGiveTheirCaptionsAndPanes)
{
    struct Case {
        int id;
        const char* caption;
        const char* firstPane;
        const char* secondPane;   // null: one pane
    };
    const Case cases[] = {
        {0, "Chart", "CTabChartLeftPane", "CTabChartRightPane"},
        {5, "WebInfo", "CTabBrowserLeftPane", "CTabBrowserRightPane"},
        {15, "Home", "CTabHomePane", nullptr},
        {16, "Updater", "CTabUpdaterPane", nullptr},
        {17, "Vidavu Verev", "CZuriraZaruvLeftWnd", "CBaseZuriraZaruvWnd"},
        {18, "Apt Info", "CTabGuideLeftWnd", "CTabGuideRightWnd"},
        {99, "", nullptr, nullptr},
    };
    // No strip is attached here: the tabs are added by id and their panels created directly.
    tabs.Init(&parent, nullptr, nullptr);
    for (const Case& c : cases) {
        CTabConfigBaseObject* tab = tabs.AddPanel(c.id);
        EXPECT_EQ(tab->GetCaption(), c.caption);
        tab->CreatePanel(&parent, nullptr, nullptr);
        const CSplitWnd* panel = tab->GetSplitWnd();
        // Even the unknown id 99 must yield a split window, with an empty caption and no panes.
        ASSERT_NE(panel, nullptr);
        const QWidget* first = panel->GetFirstPane();
        const QWidget* second = panel->GetSecondPane();
        EXPECT_EQ(PaneName(first), c.firstPane ? c.firstPane : "") << c.id;
        EXPECT_EQ(PaneName(second), c.secondPane ? c.secondPane : "") << c.id;
        EXPECT_EQ(panel->GetSplitPosition(), 160);
    }
}

TEST_F(TabConfigTest, APanelIsMadeOnceAndOnlyTheSelectedOneShows)
{
    Build();
    tabs.ShowPanel(2);
    CSplitWnd* approaches = tabs.GetTab(2)->GetSplitWnd();
    ASSERT_NE(approaches, nullptr);
    EXPECT_EQ(approaches->geometry(), QRect(0, 25, 640, 455));
    tabs.ShowPanel(0);
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(Shown(0));
    tabs.ShowPanel(2);
    // The same pointer shows that reopening a tab reuses its panel, while tab 1, not yet opened,
    // still has none.
    EXPECT_EQ(tabs.GetTab(2)->GetSplitWnd(), approaches);
    EXPECT_EQ(tabs.GetTab(1)->GetSplitWnd(), nullptr);
    // Index -1 names no tab, so the panel shown until now is hidden and nothing replaces it.
    tabs.ShowPanel(-1);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(2));
}

TEST_F(TabConfigTest, SelectingAMissingPanelKeepsTheShownOne)
{
    ShellGlobals().portable = true;   // no updater tab
    Build();
    ASSERT_TRUE(tabs.SelectPanel(PANEL_REPORTS));
    // Reports stays at index 4 without the updater, which would have followed it at 5.
    EXPECT_EQ(strip.currentIndex(), 4);
    EXPECT_TRUE(Shown(4));
    EXPECT_FALSE(tabs.SelectPanel(PANEL_UPDATER));
    EXPECT_EQ(strip.currentIndex(), 4);
    EXPECT_TRUE(Shown(4));
}

TEST_F(TabConfigTest, TwoTabsOfOneKindSelectTheLater)
{
    Build();
    // The list now holds Chart at 0 and 7, and the strip gets its matching eighth tab by hand.
    tabs.AddPanel(PANEL_CHART);
    strip.addTab("     Chart   ");
    ASSERT_TRUE(tabs.SelectPanel(PANEL_CHART));
    EXPECT_EQ(strip.currentIndex(), 7);
    EXPECT_TRUE(Shown(7));
    EXPECT_TRUE(tabs.IsPanelAt(7, PANEL_CHART));
    // An index past the end is no match even for -1, the id that GetPanelIdAt returns for an
    // invalid index.
    EXPECT_FALSE(tabs.IsPanelAt(8, -1));
    EXPECT_EQ(tabs.GetPanelIdAt(-1), -1);
}

TEST_F(TabConfigTest, EventsReachThePanelsOfTabsOpenedSoFar)
{
    PaneLog log;
    CRecordingTabList recording(log);
    recording.SetDefaults();
    recording.Init(&parent, nullptr, nullptr);
    recording.SetTabCtrl(&strip);
    // Tab 4 is opened before tab 1, so the log below can tell tab order from opening order.
    recording.ShowPanel(4);
    recording.ShowPanel(1);
    recording.OnAppNotify(73, nullptr);
    EXPECT_EQ(log, (PaneLog{"tab1:73", "tab4:73"})) << "tab order, hidden panels too, unopened tabs not";
    log.clear();
    strip.setCurrentIndex(4);
    // Unlike OnAppNotify, this reaches just the current tab's panel, though tab 1 is open as well.
    recording.NotifySelected(131, nullptr);
    EXPECT_EQ(log, (PaneLog{"tab4:131"}));
    recording.DeleteAll();
    EXPECT_EQ(strip.count(), 0);
}

TEST_F(TabConfigTest, SavedFileListsEveryTabWithItsSplitPosition)
{
    Build();
    // Taken before any panel exists, so the split position of 160 is the default and not read from
    // a window.
    const std::string unopened = tabs.GetXmlText();
    EXPECT_NE(unopened.find("<TabElements>"), std::string::npos);
    EXPECT_NE(unopened.find("<Tab>\r\n<PanelName>Chart</PanelName>\r\n<PanelID>0</PanelID>\r\n"
                            "<SplitPosition>160</SplitPosition>"),
              std::string::npos)
        << unopened;

    tabs.ShowPanel(3);
    tabs.GetTab(3)->GetSplitWnd()->SetSplitPosition(210);
    tabs.OnAppNotify(NOTIFY_SAVE_TAB_CONFIG, nullptr);
    // Binary mode keeps the \r\n pairs intact on platforms where text mode would translate them.
    std::ifstream file(folder / "Local" / "tabconfig.xml", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    const std::string saved{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // rfind with position 0 can match at the very start only, which makes it a prefix test.
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
    EXPECT_NE(saved.find("<PanelName>Apt Info</PanelName>\r\n<PanelID>18</PanelID>\r\n<SplitPosition>210"),
              std::string::npos)
        << saved;
}

// The view's share: events that ask for a panel the tabs lack leave the view as it was.
class ViewTabsTest : public ShellFixture {};

TEST_F(ViewTabsTest, EventsForAMissingPanelKeepThePanelShown)
{
    ShellGlobals().portable = true;
    CWinApp app;
    CQzEngineView view;
    view.resize(800, 600);
    view.OnInitialUpdate();
    CTabConfigList* tabs = view.GetTabList();
    ASSERT_NE(tabs->GetTab(0)->GetSplitWnd(), nullptr);
    // The panels get the height below the first 25 pixels, 600 - 25 = 575, while the bar is 27
    // high and so overlaps them by 2.
    EXPECT_EQ(tabs->GetPanelRect(), QRect(0, 25, 800, 575));
    EXPECT_EQ(view.GetTabBar()->geometry(), QRect(0, 0, 800, 27));

    for (int code : {NOTIFY_SHOW_UPDATER, NOTIFY_SHOW_UPDATER_PANEL, NOTIFY_SHOW_EXPIRED_DATA}) {
        app.Notify(code, nullptr);
        EXPECT_EQ(view.GetTabBar()->currentIndex(), 0) << code;
        EXPECT_TRUE(tabs->GetTab(0)->GetSplitWnd()->isVisibleTo(&view)) << code;
    }
    app.Notify(NOTIFY_SHOW_APPROACHES, nullptr);
    EXPECT_EQ(view.GetTabBar()->currentIndex(), 2);
    EXPECT_TRUE(tabs->GetTab(2)->GetSplitWnd()->isVisibleTo(&view));
    EXPECT_FALSE(tabs->GetTab(0)->GetSplitWnd()->isVisibleTo(&view));

    view.GetTabBar()->setCurrentIndex(4);   // the user's click
    EXPECT_TRUE(tabs->GetTab(4)->GetSplitWnd()->isVisibleTo(&view));

    view.OnCommand(ID_VIEW_TAB_BAR);
    EXPECT_FALSE(view.GetTabBar()->isVisibleTo(&view));
    // With the bar hidden the panels take back its 25 pixels and fill the whole 800 by 600 view.
    EXPECT_EQ(tabs->GetPanelRect(), QRect(0, 0, 800, 600));
}

} // namespace
