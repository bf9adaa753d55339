// The main window's chart tab shows the opened route on the vector map of the
// sample data set as it ships: its icon package, no zoom set by hand; its
// toolbar puts the map in route mode, where the mouse edits the trip.

#include "AirportList.h"
#include "AppGlobals.h"
#include "BuildImageBase.h"
#include "ChartGlobals.h"
#include "CurrentTFRList.h"
#include "DataFileAccess.h"
#include "DisplayChartWnd.h"
#include "DisplayMapPrefs.h"
#include "Edition.h"
#include "EntireRouteList.h"
#include "GPSNearestDlg.h"
#include "GDImage.h"
#include "Icon.h"
#include "IconList.h"
#include "MainFrame.h"
#include "MapWindowGlobals.h"
#include "MapWnd.h"
#include "MasterWindList.h"
#include "ModalAnswer.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "PrefsDlg.h"
#include "ProgramPrefs.h"
#include "QzEngineView.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "ServerBase.h"
#include "ShellFixture.h"
#include "SplitWnd.h"
#include "TFRList.h"
#include "TipElement.h"
#include "ProfileImage.h"
#include "ProfileWnd.h"
#include "TabChartBottonPane.h"
#include "TabChartLeftPane.h"
#include "TabChartRightPane.h"
#include "TabChartTopPane.h"
#include "TabRasterChartRightPane.h"
#include "ToolBarWnd.h"
#include "VORList.h"
#include "Waypoint.h"
#include "WinApp.h"
#include "XercesXMLParser.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace {

const std::string kSampleDataRoot = std::string(qz::SourceDir()) + "/data/";

class ChartTabTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        theAirportList = &airports;
        theVORList = &vors;
        g_pIcons = &icons;
        ShellGlobals().icons = &icons;
        ASSERT_EQ(CRouteFile::Load(kSampleDataRoot + "SeattleToEverett.dts", trip, pending), CRouteFile::ELoad::Read);
        ShellGlobals().route = &trip;
        theServerBase = "https://server.test/";
    }
    void TearDown() override
    {
        theServerBase = kServerBaseUnset;
        theAirportList = nullptr;
        theVORList = nullptr;
        g_nEdition = EDITION_AURIFAL;
        ClearMapWindowGlobals();
        g_pIcons = nullptr;
        icons.DeleteAll();
        ShellFixture::TearDown();
    }

    CWinApp app;
    CDataFileAccess access{kSampleDataRoot};
    CAirportList airports{kSampleDataRoot, &access};
    CVORList vors{kSampleDataRoot, &access};
    CIconList icons{kSampleDataRoot + "Services/Quazel/images/images.dat"};
    CRegistryProfile profile{(folder / "profile.ini").string()};
    CEntireRouteList trip{profile, nullptr};
    std::string pending;
};

// The main window with the chart tab's map built on the opened route.
struct SShownChart {
    CMainFrame frame;
    CTabChartRightPane* right = nullptr;
    CMapWnd* map = nullptr;

    explicit SShownChart(CWinApp& app)
    {
        SetMapWindowGlobals(frame.GetSharedGLContext());
        frame.resize(1100, 900);
        frame.InitialUpdateFrame();
        // As at start: the route is shown before the window has its size.
        app.Notify(NOTIFY_SHOW_ROUTE, nullptr);
        frame.show();
        QApplication::processEvents();
        // The first tab is the chart; its right pane holds the map.
        auto* panel = frame.GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
        right = panel ? dynamic_cast<CTabChartRightPane*>(panel->GetSecondPane()) : nullptr;
        map = right ? right->GetMapPane()->GetMapWnd() : nullptr;
    }

    bool WaitForBuild()
    {
        map->repaint();
        const bool built = QTest::qWaitFor([this] { return !map->IsBuildPending() && map->GetShownBuilder(); }, 20000);
        QApplication::processEvents();
        return built;
    }

    // A map pixel as a point of the main window, where the mouse events go.
    QPoint ToWindow(POINT pixel) const
    {
        const POINT origin = map->GetScrollOrigin();
        return map->mapTo(&frame, QPoint(pixel.x - origin.x, pixel.y - origin.y));
    }
    QPoint ToWindow(const CChartPoint& place) const { return ToWindow(map->GetShownBuilder()->PointToPixel(place)); }
};

// Pixels of the area that differ from its most common colour.
int PixelsOffTheCommonColour(const QImage& shot, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    int most = 0;
    for (const auto& [colour, count] : counts)
        most = std::max(most, count);
    return area.width() * area.height() - most;
}

// Pixels within radius of the centre whose colour is near the given one.
int PixelsNear(const QImage& shot, QPoint centre, int radius, QRgb rgb)
{
    int found = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x) {
            if (!shot.rect().contains(x, y))
                continue;
            const QRgb p = shot.pixel(x, y);
            if (std::abs(qRed(p) - qRed(rgb)) + std::abs(qGreen(p) - qGreen(rgb)) + std::abs(qBlue(p) - qBlue(rgb)) < 40)
                ++found;
        }
    return found;
}

TEST_F(ChartTabTest, ChartPaneShowsTheOpenedRouteWithItsAirportsAndNavaids)
{
    ASSERT_GT(airports.GetRecordCount(), 0);
    ASSERT_GT(icons.GetSize(), 0) << "the data set ships its icon package";
    SShownChart chart(app);
    CMainFrame& frame = chart.frame;
    CTabChartRightPane* right = chart.right;
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->isVisible());
    // The map lies in the upper half of the pane's inner split.
    EXPECT_EQ(right->GetInnerSplit()->GetFirstPane(), right->GetMapPane());
    CMapWnd* map = chart.map;
    EXPECT_EQ(map->size(), right->GetMapPane()->size()) << "the map fills its pane";
    EXPECT_EQ(map->height(), right->height() - CTabChartRightPane::kControlStripPx -
                                 CTabChartRightPane::kProfileHeightPx - 5);

    ASSERT_TRUE(chart.WaitForBuild());
    // The 31 nm route fills the map rather than being a mark on a continent.
    EXPECT_GE(map->GetZoomLevel(), 5);
    const CChartRect visible = map->GetVisibleChartRect();
    const QImage shot = frame.grab().toImage();
    const QRect mapArea(map->mapTo(&frame, QPoint(0, 0)),
                        QSize(map->width() - CMapBaseWnd::kScrollBarPx, map->height() - CMapBaseWnd::kScrollBarPx));
    ASSERT_TRUE(shot.rect().contains(mapArea));

    // Each airport of the route shows its towered-airport symbol.
    for (const int index : {0, trip.GetWaypointCount() - 1}) {
        const CChartPoint& place = trip.GetWaypointAt(index)->GetPosition();
        EXPECT_TRUE(visible.GetWest() < place.GetLongitude() && visible.GetEast() > place.GetLongitude() &&
                    visible.GetSouth() < place.GetLatitude() && visible.GetNorth() > place.GetLatitude());
        EXPECT_GE(PixelsNear(shot, chart.ToWindow(place), 8, qRgb(0x2F, 0x5D, 0xA8)), 10) << trip.GetWaypointAt(index)->GetIdent();
    }
    EXPECT_GT(PixelsOffTheCommonColour(shot, mapArea), 500) << "the airports and navaids of the region are drawn";

    // Without navigation data the same view is the bare background.
    theAirportList = nullptr;
    theVORList = nullptr;
    map->OnAppNotify(215, nullptr);
    map->repaint();
    ASSERT_TRUE(QTest::qWaitFor([map] { return !map->IsBuildPending() && map->GetShownBuilder(); }, 20000));
    QApplication::processEvents();
    EXPECT_LT(PixelsOffTheCommonColour(frame.grab().toImage(), mapArea), PixelsOffTheCommonColour(shot, mapArea));
}

TEST_F(ChartTabTest, ShippedSymbolsBecomeTexturesWithoutResampling)
{
    // A picture whose sides are not powers of two is resampled into its
    // texture, which blends the transparent colour into the symbol's edge as
    // a pale fringe. The roses' label masks never become textures.
    ASSERT_GT(icons.GetSize(), 0);
    for (int i = 0; i < icons.GetSize(); ++i) {
        const CIcon& icon = *icons.GetIcon(i);
        // The toolbar's pictures are drawn by the window, and the cockpit
        // lists' symbols by the list, never as textures.
        if (icon.GetName().starts_with("vorrose") || icon.GetName().starts_with("button") ||
            icon.GetName().ends_with("36.png") || icon.GetName() == "nextwaypoint.png" ||
            icon.GetName().starts_with("toolbar") || icon.GetName().ends_with("raster.png") ||
            icon.GetName().starts_with("fit") || icon.GetName() == "rotate90.png" || icon.GetName() == "fullscreen.png" ||
            icon.GetName() == "briefing.png" || icon.GetName() == "expandimage.png")
            continue;
        const CGDImage& picture = *icon.GetImage();
        EXPECT_TRUE(std::has_single_bit(unsigned(picture.GetWidth())) && std::has_single_bit(unsigned(picture.GetHeight())))
            << icon.GetName() << " " << picture.GetWidth() << "x" << picture.GetHeight();
    }
}

// Distance in pixels from a point to the segment from a to b.
double DistanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Airports and VORs of the map that a click would find alone (no other one
// within the map's 10-pixel reach), clear of the route's points and legs and
// of the map's edges, nearest to the middle of the map first.
std::vector<std::pair<std::string, CChartPoint>> LoneNavaids(const SShownChart& chart, const CEntireRouteList& trip)
{
    const CBuildImageBase* builder = chart.map->GetShownBuilder();
    const auto around = [&](const CChartPoint& place, int reach) {
        const POINT q = builder->PointToPixel(place);
        CCoreList found;
        theAirportList.load()->AddInRect(builder->PixelRectToChartRect({q.x - reach, q.y - reach, q.x + reach, q.y + reach}), found);
        theVORList.load()->AddInRect(builder->PixelRectToChartRect({q.x - reach, q.y - reach, q.x + reach, q.y + reach}), found, 0);
        std::vector<std::pair<std::string, CChartPoint>> points;
        for (int i = 0; i < found.GetSize(); ++i) {
            auto* point = static_cast<CWaypoint*>(found.GetAt(i));
            points.emplace_back(point->GetIdent(), point->GetPosition());
        }
        found.DeleteAll();
        return points;
    };
    const QRect inner = chart.map->rect().adjusted(30, 30, -30 - CMapBaseWnd::kScrollBarPx, -30 - CMapBaseWnd::kScrollBarPx);
    const QPoint middle = chart.map->mapTo(&chart.frame, inner.center());
    std::vector<std::pair<std::string, CChartPoint>> lone;
    for (const auto& [ident, place] : around(trip.GetWaypointAt(0)->GetPosition(), 400)) {
        const QPoint at = chart.ToWindow(place);
        if (!inner.contains(chart.map->mapFrom(&chart.frame, at)) || around(place, 10).size() != 1)
            continue;
        bool nearRoute = false;
        for (int i = 0; i < trip.GetWaypointCount(); ++i) {
            const QPoint point = chart.ToWindow(trip.GetWaypointAt(i)->GetPosition());
            nearRoute |= (point - at).manhattanLength() < 40;
            if (i > 0)
                nearRoute |= DistanceToSegment(at, chart.ToWindow(trip.GetWaypointAt(i - 1)->GetPosition()), point) < 15;
        }
        if (!nearRoute)
            lone.emplace_back(ident, place);
    }
    std::sort(lone.begin(), lone.end(), [&](const auto& a, const auto& b) {
        return (chart.ToWindow(a.second) - middle).manhattanLength() < (chart.ToWindow(b.second) - middle).manhattanLength();
    });
    return lone;
}

void Drag(QWindow* window, QPoint from, QPoint to)
{
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    QTest::mouseMove(window, (from + to) / 2);
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, {}, to);
    QApplication::processEvents();
}

// The pane under the chart tab's map that holds the route profile.
CTabChartBottonPane* ProfilePane(const SShownChart& chart)
{
    return chart.right ? dynamic_cast<CTabChartBottonPane*>(chart.right->GetInnerSplit()->GetSecondPane()) : nullptr;
}

std::vector<std::string> Idents(const CEntireRouteList& trip)
{
    std::vector<std::string> idents;
    for (int i = 0; i < trip.GetWaypointCount(); ++i)
        idents.push_back(trip.GetWaypointAt(i)->GetIdent());
    return idents;
}

TEST_F(ChartTabTest, TheProfileBelowTheMapShowsTheRouteAndItsButtonHidesIt)
{
    SShownChart chart(app);
    CTabChartBottonPane* pane = ProfilePane(chart);
    ASSERT_NE(pane, nullptr);
    CProfileWnd* profile = pane->GetProfileWnd();
    EXPECT_EQ(profile->size(), pane->size()) << "the profile fills its pane";
    profile->repaint();
    const CGDImage* picture = profile->GetBuilder().GetImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), profile->width());
    // The sky over the route and the route points' idents below it.
    const QImage shot = profile->grab().toImage();
    EXPECT_GT(PixelsNear(shot, QPoint(profile->width() / 2, 10), 5, qRgb(0x31, 0xB9, 0xE6)), 5);
    EXPECT_GT(profile->GetBuilder().GetTop(), 0);

    CToolBarWnd* toolbar = chart.right->GetToolBar();
    QWindow* window = chart.frame.windowHandle();
    const auto clickProfile = [&] {
        QTest::mouseClick(window, Qt::LeftButton, {}, toolbar->mapTo(&chart.frame, toolbar->GetButtonCentre(62)));
        QApplication::processEvents();
    };
    clickProfile();
    EXPECT_EQ(chart.right->GetProfileHeight(), 0);
    EXPECT_EQ(toolbar->GetButtonState(62), 0);
    clickProfile();
    EXPECT_EQ(chart.right->GetProfileHeight(), CTabChartRightPane::kProfileHeightPx);
    EXPECT_EQ(toolbar->GetButtonState(62), 1);
}

// A profile out of sight holds no pictures (two of its size: the drawing
// and the hit-test picture): shown again, it draws the same profile anew.
TEST_F(ChartTabTest, AHiddenProfileLetsItsPicturesGoAndDrawsTheSameOnceShown)
{
    SShownChart chart(app);
    CTabChartBottonPane* pane = ProfilePane(chart);
    ASSERT_NE(pane, nullptr);
    CProfileWnd* profile = pane->GetProfileWnd();
    profile->repaint();
    ASSERT_NE(profile->GetBuilder().GetImage(), nullptr);
    const QImage before = profile->grab().toImage();

    pane->hide();
    EXPECT_EQ(profile->GetBuilder().GetImage(), nullptr);
    EXPECT_EQ(profile->GetBuilder().GetHitImage(), nullptr);

    pane->show();
    profile->repaint();
    ASSERT_NE(profile->GetBuilder().GetImage(), nullptr);
    EXPECT_EQ(profile->grab().toImage(), before);
}

// Beside the map's toolbar two lines tell how the winds-aloft and TFR
// downloads went: a TFR download that failed shows as an error there.
TEST_F(ChartTabTest, StatusLinesBesideTheToolBarFollowTheWindsAndTfrDownloads)
{
    SShownChart chart(app);
    ASSERT_NE(chart.right, nullptr);
    auto* status = chart.right->findChild<QLabel*>(QStringLiteral("DownloadStatus"));
    ASSERT_NE(status, nullptr) << "no status lines beside the toolbar";
    EXPECT_TRUE(status->isVisible());
    EXPECT_GT(status->x(), chart.right->GetToolBar()->geometry().right());
    EXPECT_LE(status->geometry().bottom(), CTabChartRightPane::kControlStripPx);
    // Winds are said to be loading only once an import reports progress:
    // without a pilot who logs on over the internet none is fetched.
    EXPECT_EQ(status->text().toStdString(), "Winds: None\nTFRs: Loading...");

    int reports = 312;
    std::string tfrs = "<?xml version=\"1.0\"?><TFRSET><TFRCOUNT>0</TFRCOUNT></TFRSET>";
    // The winds are in the program's list before it says they are.
    CMasterWindList winds;
    winds.FindOrAddList("SEA");
    g_pWinds = &winds;
    const struct {
        int code;
        void* data;
        const char* shown;
    } steps[] = {
        {NOTIFY_TFR_FAILED, nullptr, "Winds: None\nTFRs: ERROR"},
        {NOTIFY_WINDS_IMPORTED, &reports, "Winds: 312\nTFRs: ERROR"},
        {NOTIFY_WINDS_OKAY, nullptr, "Winds: Okay\nTFRs: ERROR"},
        {NOTIFY_TFR_TEXT, &tfrs, "Winds: Okay\nTFRs: Okay"},
        {NOTIFY_TFR_FAILED, nullptr, "Winds: Okay\nTFRs: ERROR"},
    };
    for (const auto& step : steps) {
        app.Notify(step.code, step.data);
        EXPECT_EQ(status->text().toStdString(), step.shown) << step.code;
        // Both lines fit the box, across and down.
        EXPECT_LE(status->sizeHint().width(), status->width()) << step.code;
        EXPECT_LE(status->sizeHint().height(), status->height()) << step.code;
    }
    // An import that ends without winds leaves no count standing as if it
    // still ran: the map has the winds it had, or none.
    // A fetch whose reply held no winds aloft hands over an empty list: the
    // map has no winds then, whatever the line said before.
    CMasterWindList none;
    const struct {
        CMasterWindList* held;
        int code;
        const char* shown;
    } ends[] = {
        {nullptr, NOTIFY_WINDS_FAILED, "Winds: ERROR\nTFRs: ERROR"},
        {&winds, NOTIFY_WINDS_FAILED, "Winds: Okay\nTFRs: ERROR"},
        {&none, NOTIFY_WINDS_FAILED, "Winds: ERROR\nTFRs: ERROR"},
        {&none, NOTIFY_WINDS_OKAY, "Winds: None\nTFRs: ERROR"},
        {&winds, NOTIFY_WINDS_OKAY, "Winds: Okay\nTFRs: ERROR"},
    };
    for (const auto& end : ends) {
        g_pWinds = end.held;
        app.Notify(NOTIFY_WINDS_IMPORTED, &reports);
        app.Notify(end.code, nullptr);
        EXPECT_EQ(status->text().toStdString(), end.shown) << end.code << " " << end.held;
    }
    g_pWinds = nullptr;
    winds.DeleteAll();
}

// Beside the toolbar the chart type and the zoom level: each shows the
// map's own, follows it when the map changes, and sets it when the pilot
// picks one.
TEST_F(ChartTabTest, ChartTypeAndLevelChoicesFollowTheMapAndSetIt)
{
    SShownChart chart(app);
    ASSERT_NE(chart.map, nullptr);
    auto* chartType = chart.right->findChild<QComboBox*>(QString::number(CTabChartRightPane::kChartTypeChoiceId));
    auto* level = chart.right->findChild<QComboBox*>(QString::number(CTabChartRightPane::kLevelChoiceId));
    ASSERT_NE(chartType, nullptr) << "no chart-type choice";
    ASSERT_NE(level, nullptr) << "no level choice";
    QStringList types;
    for (int i = 0; i < chartType->count(); ++i)
        types << chartType->itemText(i);
    EXPECT_EQ(types, (QStringList{"None", "Terrain", "Light", "Brown", "Sectional", "WAC", "TAC", "Low Enroute",
                                  "High Enroute", "Landsat"}));
    ASSERT_EQ(level->count(), chart.map->GetDisplayPrefs()->GetZoomLevelCount());
    EXPECT_EQ(level->itemText(0), "Level 1");
    EXPECT_EQ(level->itemText(level->count() - 1), QStringLiteral("Level %1").arg(level->count()));
    // Side by side between the toolbar and the status lines, each wide enough for its longest entry.
    auto* status = chart.right->findChild<QLabel*>(QStringLiteral("DownloadStatus"));
    EXPECT_GT(chartType->x(), chart.right->GetToolBar()->geometry().right());
    EXPECT_GT(level->x(), chartType->geometry().right());
    EXPECT_GT(status->x(), level->geometry().right());
    for (QComboBox* choice : {chartType, level}) {
        EXPECT_TRUE(choice->isVisible());
        EXPECT_LE(choice->geometry().bottom(), CTabChartRightPane::kControlStripPx);
        for (int i = 0; i < choice->count(); ++i)
            EXPECT_GT(choice->width(), choice->fontMetrics().horizontalAdvance(choice->itemText(i)) + 16)
                << choice->itemText(i).toStdString();
    }

    const auto shownLevel = [&] { return level->currentText() == QStringLiteral("Level %1").arg(chart.map->GetZoomLevel()); };
    EXPECT_TRUE(shownLevel()) << level->currentText().toStdString();
    EXPECT_EQ(chartType->currentText().toStdString(), "Terrain");

    // The map changes: the choices follow.
    chart.map->ZoomIn();
    EXPECT_TRUE(shownLevel()) << level->currentText().toStdString();
    chart.map->GetDisplayPrefs()->SetBackground(11);
    app.Notify(NOTIFY_MAP_SETTINGS_CHANGED, nullptr);
    EXPECT_EQ(chartType->currentText().toStdString(), "Low Enroute");

    // The pilot picks: the map follows.
    level->setCurrentIndex(5);
    Q_EMIT level->activated(5);
    EXPECT_EQ(chart.map->GetZoomLevel(), 6);
    chartType->setCurrentIndex(chartType->findText(QStringLiteral("Sectional")));
    Q_EMIT chartType->textActivated(QStringLiteral("Sectional"));
    EXPECT_EQ(chart.map->GetDisplayPrefs()->GetBackground(), 8);
    EXPECT_EQ(chartType->currentText().toStdString(), "Sectional");
}

// A TFR download that ended before the chart tab was made (the one of the
// start often ends before the main window is) shows on its status line too.
TEST_F(ChartTabTest, ATfrDownloadThatEndedBeforeTheTabWasMadeShowsOnItsStatusLine)
{
    CTFRList tfrs;
    const struct {
        CTFRList* list;
        bool failed;
        const char* shown;
    } cases[] = {
        {nullptr, false, "Winds: None\nTFRs: Loading..."},
        {&tfrs, false, "Winds: None\nTFRs: Okay"},
        {nullptr, true, "Winds: None\nTFRs: ERROR"},
        {&tfrs, true, "Winds: None\nTFRs: ERROR"},
    };
    for (const auto& c : cases) {
        g_pTFRList = c.list;
        g_bTFRFailed = c.failed;
        SShownChart chart(app);
        const auto* status =
            chart.right ? chart.right->findChild<QLabel*>(QStringLiteral("DownloadStatus")) : nullptr;
        if (!status) {
            ADD_FAILURE() << "no status lines beside the toolbar";
            continue;
        }
        EXPECT_EQ(status->text().toStdString(), c.shown) << c.list << " " << c.failed;
    }
    g_pTFRList = nullptr;
    g_bTFRFailed = false;
}

// Without a server address no download can be made, which is no error: the
// line says the TFRs are not set up, whenever the failure was told.
TEST_F(ChartTabTest, WithoutAServerTheTfrLineSaysNotSetUp)
{
    theServerBase = kServerBaseUnset;
    {
        SShownChart chart(app);
        auto* status = chart.right->findChild<QLabel*>(QStringLiteral("DownloadStatus"));
        ASSERT_NE(status, nullptr);
        app.Notify(NOTIFY_TFR_FAILED, nullptr);
        EXPECT_EQ(status->text().toStdString(), "Winds: None\nTFRs: Not set up");
    }
    g_bTFRFailed = true;
    SShownChart chart(app);
    auto* status = chart.right->findChild<QLabel*>(QStringLiteral("DownloadStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(), "Winds: None\nTFRs: Not set up");
    g_bTFRFailed = false;
}

TEST_F(ChartTabTest, TheProfileStandsATfrUnderTheRouteInRed)
{
    // A restriction of 3 nm radius around the route's middle, up to 5000 ft.
    const CChartPoint& from = trip.GetWaypointAt(0)->GetPosition();
    const CChartPoint& to = trip.GetWaypointAt(trip.GetWaypointCount() - 1)->GetPosition();
    const CChartPoint middle((from.GetLatitude() + to.GetLatitude()) / 2,
                             (from.GetLongitude() + to.GetLongitude()) / 2);
    char set[384];
    std::snprintf(set, sizeof set,
                  "<TFRSET><TFRCOUNT>1</TFRCOUNT><TFR1><NAME>STADIUM</NAME><MINALT>0A</MINALT>"
                  "<MAXALT>5000</MAXALT><BOUND>CN%.5fW%.5fR03.000</BOUND></TFR1></TFRSET>",
                  middle.GetLatitude(), -middle.GetLongitude());
    auto* parser = new CXercesXMLParser;
    parser->SetDoc(set);
    CTFRList tfrs;
    tfrs.ReadXml(parser);
    ASSERT_EQ(tfrs.GetSize(), 1);

    SShownChart chart(app);
    CTabChartBottonPane* pane = ProfilePane(chart);
    ASSERT_NE(pane, nullptr);
    CProfileWnd* profile = pane->GetProfileWnd();
    profile->repaint();
    const QImage bare = profile->grab().toImage();
    QImage shot;
    {
        const SCurrentTFRList current(tfrs);
        profile->OnAppNotify(NOTIFY_TFR_TEXT, nullptr);
        profile->repaint();
        shot = profile->grab().toImage();
    }
    profile->GetBuilder().SetTFRList(nullptr);

    // Red columns appear in the middle of the profile, in the sky below the
    // restriction's ceiling, and nowhere near the route's ends.
    const auto reddish = [](const QImage& image, const QRect& area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                n += qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60 ? 1 : 0;
            }
        return n;
    };
    const int middleX = 50 + (profile->width() - 55) / 2;
    const QRect centre(middleX - 10, 10, 20, profile->height() - 40);
    EXPECT_EQ(reddish(bare, centre), 0);
    EXPECT_GT(reddish(shot, centre), 40);
    EXPECT_EQ(reddish(shot, QRect(52, 10, 20, profile->height() - 40)), 0);
    const CCoreList& tips = *profile->GetBuilder().GetTips();
    bool tipped = false;
    for (int i = 0; i < tips.GetSize(); ++i)
        tipped |= static_cast<const CTipElement*>(tips[i])->GetText() == "TFR: STADIUM (SFC-5000)";
    EXPECT_TRUE(tipped);
    tfrs.DeleteAll();
}

TEST_F(ChartTabTest, ToolBarPutsTheMapInRouteModeWhereTheMouseEditsTheTrip)
{
    SShownChart chart(app);
    ASSERT_NE(chart.map, nullptr);
    CToolBarWnd* toolbar = chart.right->GetToolBar();
    ASSERT_NE(toolbar, nullptr);
    // Every button of the pane has its picture in the data set, and each has
    // something to do.
    EXPECT_EQ(toolbar->GetTotalWidth(), 10 * (26 + CToolBarWnd::kSpacingPx));
    for (const int id : {58, 51, 52, 53, 54, 55, 56, 61, 57, 62})
        EXPECT_TRUE(toolbar->IsButtonEnabled(id)) << id;
    EXPECT_EQ(toolbar->GetButtonState(52), 1) << "the map starts in move mode";
    EXPECT_EQ(toolbar->GetButtonState(62), 1) << "the profile is shown, so its button is pressed";

    QWindow* window = chart.frame.windowHandle();
    const auto clickButton = [&](int id) {
        QTest::mouseClick(window, Qt::LeftButton, {}, toolbar->mapTo(&chart.frame, toolbar->GetButtonCentre(id)));
        QApplication::processEvents();
    };
    clickButton(53);
    EXPECT_EQ(chart.map->GetMouseMode(), CMapBaseWnd::kModeRoute);
    EXPECT_EQ(toolbar->GetButtonState(53), 1);
    EXPECT_EQ(toolbar->GetButtonState(52), 0);

    // The next navaid to drop on or click, clear of the route as it now is.
    const auto nextNavaid = [&] {
        EXPECT_TRUE(chart.WaitForBuild());
        const auto lone = LoneNavaids(chart, trip);
        return lone.empty() ? std::pair<std::string, CChartPoint>{} : lone.front();
    };
    const std::string distance = chart.frame.GetPaneText(2);

    // A route point dragged onto a navaid becomes that navaid, and the new
    // distance shows that the route change went round.
    const auto first = nextNavaid();
    ASSERT_FALSE(first.first.empty()) << "navaids to drop route points on";
    std::vector<std::string> expected = Idents(trip);
    Drag(window, chart.ToWindow(trip.GetWaypointAt(2)->GetPosition()), chart.ToWindow(first.second));
    expected[2] = first.first;
    EXPECT_EQ(Idents(trip), expected);
    EXPECT_NE(chart.frame.GetPaneText(2), distance);
    EXPECT_EQ(trip.GetInsertIndex(), -1);

    // A click on a navaid adds it at the end.
    const auto second = nextNavaid();
    QTest::mouseClick(window, Qt::LeftButton, {}, chart.ToWindow(second.second));
    QApplication::processEvents();
    expected.push_back(second.first);
    EXPECT_EQ(Idents(trip), expected);

    // A point pulled out of the last leg is inserted there, and the points
    // clicked after it follow it, as the route list's insertion row shows.
    const auto third = nextNavaid();
    const int end = trip.GetWaypointCount() - 1;
    const QPoint legMiddle =
        (chart.ToWindow(trip.GetWaypointAt(end - 1)->GetPosition()) + chart.ToWindow(trip.GetWaypointAt(end)->GetPosition())) / 2;
    Drag(window, legMiddle, chart.ToWindow(third.second));
    expected.insert(expected.begin() + end, third.first);
    EXPECT_EQ(Idents(trip), expected);
    EXPECT_EQ(trip.GetInsertIndex(), end + 1);
    const auto fourth = nextNavaid();
    QTest::mouseClick(window, Qt::LeftButton, {}, chart.ToWindow(fourth.second));
    QApplication::processEvents();
    expected.insert(expected.begin() + end + 1, fourth.first);
    EXPECT_EQ(Idents(trip), expected);
}

// The raster chart pane's stepping buttons have their pictures in the data
// set, and a click on one leaves the overview for the chart at that point.
TEST_F(ChartTabTest, RasterChartPaneStepsAlongTheTripFromItsToolBar)
{
    CRasterList charts;
    charts.LoadCharts(kSampleDataRoot + "US/");
    theRasterList = &charts;
    {
        CTabRasterChartRightPane pane(CTabRasterChartRightPane::kTemplateId, nullptr);
        pane.SetRouteData(&trip, nullptr);
        pane.resize(600, 400);
        pane.show();
        CToolBarWnd* toolbar = pane.GetToolBar();
        EXPECT_EQ(toolbar->GetTotalWidth(), 4 * (26 + CToolBarWnd::kSpacingPx));
        QTest::mouseClick(toolbar, Qt::LeftButton, {}, toolbar->GetButtonCentre(CTabRasterChartRightPane::kCmdNext));
        EXPECT_EQ(pane.GetScaleChoice()->currentText().toStdString(), "Scale 5");
        EXPECT_TRUE(pane.GetViewer()->isVisible());
        EXPECT_NE(pane.GetViewer()->GetChart(), nullptr);
    }
    theRasterList = nullptr;
}

// The NRST page's Info shows the nearest facility's details and its Filter
// the Preferences dialog on the nearest airport filter.
TEST_F(ChartTabTest, NearestPageShowsTheFacilityAndEditsItsFilter)
{
    g_nEdition = EDITION_MAPCRATE_PRO;
    CProgramPrefs prefs(folder);
    SShownChart chart(app);
    auto* panel = chart.frame.GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
    auto* left = panel ? dynamic_cast<CTabChartLeftPane*>(panel->GetFirstPane()) : nullptr;
    ASSERT_NE(left, nullptr);
    CGPSNearestDlg* nearest = left->GetNearestPage();
    ASSERT_NE(nearest, nullptr);
    auto* info = nearest->findChild<QPushButton*>(QStringLiteral("1093"));
    auto* filter = nearest->findChild<QPushButton*>(QStringLiteral("1094"));
    EXPECT_FALSE(info->isEnabled()) << "nothing found yet";
    EXPECT_TRUE(filter->isEnabled());

    nearest->Search(CChartPoint(47.45, -122.31));
    ASSERT_NE(nearest->GetFound(CGPSNearestDlg::kAirport), nullptr);
    ASSERT_TRUE(info->isEnabled());
    QString shown;
    AnswerNextModal([&](QWidget* modal) {
        shown = modal->windowTitle();
        modal->close();
    });
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_EQ(shown, "Waypoint Information");
    // A search while the details show (the page's timer) must not take the
    // shown facility away.
    const CWaypoint* stored = nearest->GetFound(CGPSNearestDlg::kAirport);
    const std::string ident = stored->GetIdent();
    const CWaypoint* given = nullptr;
    std::string identAfterSearch;
    nearest->SetInfoViewer([&](const CWaypoint& facility) {
        given = &facility;
        nearest->Search(CChartPoint(47.91, -122.28));
        identAfterSearch = facility.GetIdent();
    });
    QTest::mouseClick(info, Qt::LeftButton);
    EXPECT_NE(given, stored);
    EXPECT_EQ(identAfterSearch, ident);

    int page = -1;
    AnswerNextModal([&](QWidget* modal) {
        if (const auto* dialog = dynamic_cast<const CPrefsDlg*>(modal))
            page = dialog->GetCurrentPageId();
        modal->close();
    });
    QTest::mouseClick(filter, Qt::LeftButton);
    EXPECT_EQ(page, CPrefsDlg::kNearestFilterPage);
}

} // namespace
