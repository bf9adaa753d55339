// The main window's chart tab shows the opened route on the vector map of the
// sample data set as it ships: its icon package, no zoom set by hand.

#include "AirportList.h"
#include "AppGlobals.h"
#include "BuildImageBase.h"
#include "DataFileAccess.h"
#include "EntireRouteList.h"
#include "GDImage.h"
#include "Icon.h"
#include "IconList.h"
#include "MainFrame.h"
#include "MapWindowGlobals.h"
#include "MapWnd.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "QzEngineView.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "ShellFixture.h"
#include "SplitWnd.h"
#include "TabChartRightPane.h"
#include "TabChartTopPane.h"
#include "VORList.h"
#include "Waypoint.h"
#include "WinApp.h"

#include <QApplication>
#include <QTest>

#include <bit>
#include <map>

namespace {

const std::string kSampleRoot = std::string(QZ_SOURCE_DIR) + "/data/";

class ChartTabTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        theAirportList = &airports;
        theVORList = &vors;
        g_pIcons = &icons;
        ASSERT_EQ(CRouteFile::Load(kSampleRoot + "SeattleToEverett.dts", trip, pending), CRouteFile::ELoad::Read);
        ShellGlobals().route = &trip;
    }
    void TearDown() override
    {
        theAirportList = nullptr;
        theVORList = nullptr;
        ClearMapWindowGlobals();
        g_pIcons = nullptr;
        icons.DeleteAll();
        ShellFixture::TearDown();
    }

    CWinApp app;
    CDataFileAccess access{kSampleRoot};
    CAirportList airports{kSampleRoot, &access};
    CVORList vors{kSampleRoot, &access};
    CIconList icons{kSampleRoot + "Services/Quazel/images/images.dat"};
    CRegistryProfile profile{(folder / "profile.ini").string()};
    CEntireRouteList trip{profile, nullptr};
    std::string pending;
};

// Pixels of the area that differ from its most common colour.
int InkedPixels(const QImage& shot, const QRect& area)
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
    CMainFrame frame;
    SetMapWindowGlobals(frame.GetSharedGLContext());
    frame.resize(1100, 900);
    frame.InitialUpdateFrame();
    // As at start: the route is shown before the window has its size.
    app.Notify(NOTIFY_SHOW_ROUTE, nullptr);
    frame.show();
    QApplication::processEvents();

    // The first tab is the chart; its right pane holds the map in the upper
    // half of its inner split.
    auto* panel = frame.GetView()->findChild<CSplitWnd*>(QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
    auto* right = dynamic_cast<CTabChartRightPane*>(panel->GetSecondPane());
    ASSERT_NE(right, nullptr);
    ASSERT_TRUE(right->isVisible());
    EXPECT_EQ(right->GetInnerSplit()->GetFirstPane(), right->GetMapPane());
    CMapWnd* map = right->GetMapPane()->GetMapWnd();
    EXPECT_EQ(map->size(), right->GetMapPane()->size()) << "the map fills its pane";
    EXPECT_EQ(map->height(), right->height() - CTabChartRightPane::kControlStripPx -
                                 CTabChartRightPane::kProfileHeightPx - 5);

    map->repaint();
    ASSERT_TRUE(QTest::qWaitFor([map] { return !map->IsBuildPending() && map->GetShownBuilder(); }, 20000));
    QApplication::processEvents();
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
        const POINT pixel = map->GetShownBuilder()->PointToPixel(place);
        const POINT origin = map->GetScrollOrigin();
        const QPoint at = map->mapTo(&frame, QPoint(pixel.x - origin.x, pixel.y - origin.y));
        EXPECT_GE(PixelsNear(shot, at, 8, qRgb(0x2F, 0x5D, 0xA8)), 10) << trip.GetWaypointAt(index)->GetIdent();
    }
    EXPECT_GT(InkedPixels(shot, mapArea), 500) << "the airports and navaids of the region are drawn";

    // Without navigation data the same view is the bare background.
    theAirportList = nullptr;
    theVORList = nullptr;
    map->OnAppNotify(215, nullptr);
    map->repaint();
    ASSERT_TRUE(QTest::qWaitFor([map] { return !map->IsBuildPending() && map->GetShownBuilder(); }, 20000));
    QApplication::processEvents();
    EXPECT_LT(InkedPixels(frame.grab().toImage(), mapArea), InkedPixels(shot, mapArea));
}

TEST_F(ChartTabTest, ShippedSymbolsBecomeTexturesWithoutResampling)
{
    // A picture whose sides are not powers of two is resampled into its
    // texture, which blends the transparent colour into the symbol's edge as
    // a pale fringe. The roses' label masks never become textures.
    ASSERT_GT(icons.GetSize(), 0);
    for (int i = 0; i < icons.GetSize(); ++i) {
        const CIcon& icon = *icons.GetIcon(i);
        if (icon.GetName().starts_with("vorrose"))
            continue;
        const CGDImage& picture = *icon.GetImage();
        EXPECT_TRUE(std::has_single_bit(unsigned(picture.GetWidth())) && std::has_single_bit(unsigned(picture.GetHeight())))
            << icon.GetName() << " " << picture.GetWidth() << "x" << picture.GetHeight();
    }
}

} // namespace
