// In flight, the pilot taps a METAR flag on the cockpit's vector map page:
// the page opens its weather details beside the map on that airport.

#include "AirportList.h"
#include "DataFileAccess.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "InFlightWnd.h"
#include "InflightCommands.h"
#include "InflightListCtrl.h"
#include "InflightPrefs.h"
#include "MainWindowFixture.h"
#include "MapWindowGlobals.h"
#include "MapWnd.h"
#include "Metar.h"
#include "MetarList.h"
#include "NavListGlobals.h"
#include "PageVectorWnd.h"
#include "QzEngineView.h"
#include "QzPaths.h"
#include "SatelliteWeather.h"
#include "Waypoint.h"
#include "XMCurrent.h"
#include "XMMapInfoListWnd.h"
#include "XMMapPrefs.h"
#include "XMOpenGLLayer.h"
#include "XMTextProducts.h"

#include <QTest>

namespace {

// A hand-made KSEA report and the sample airports are published through globals before the main
// window is made, so the cockpit opened from it finds both. The test then switches the METAR layer
// on, centres the map on the report's station, waits for a finished build and looks up a flag in
// the weather layer's hit image. A real mouse click there must select the airport in the details
// list, which is finally checked in a screenshot.
constexpr int kMetarRow = 105;

class InFlightWeatherTapTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ShellGlobals().documentsFolder = folder.string() + "/";
        LoadProgramPrefs();
        // Set after the preferences are loaded, so that a loaded value cannot replace it.
        theAllPrefs->GetInflightPrefs()->SetStartXM(0);
        theAirportList = &airports;
        // The receiver's METAR product, as the weather's poll files it.
        store.StoreProduct(1513, MakeXMTextProduct(5, std::string("XM KSEA 121753Z 16008KT 10SM FEW030 12/06 A3002") + '\0', 1));
        PublishXMStore(&store);
        OpenDocument();
        MakeFrame();
        SetMapWindowGlobals(frame->GetSharedGLContext());
    }
    void TearDown() override
    {
        // The frame goes first, while the weather store and airport list its windows may read are
        // still published.
        frame.reset();
        ClearMapWindowGlobals();
        PublishXMStore(nullptr);
        theAirportList = nullptr;
        MainWindowFixture::TearDown();
    }

    // The cockpit's first vector map page.
    static CPageVectorWnd* FindVectorPage(QWidget* window)
    {
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // The search lists plain widgets and picks by C++ type, as the cockpit's windows have
            // no meta-object of their own; hidden pages are passed over.
            if (auto* page = dynamic_cast<CPageVectorWnd*>(child); page && page->isVisible())
                return page;
        }
        return nullptr;
    }

    // The middle of the first flag the map's weather drew, in map pixels.
    static bool FindFlag(const CMapWnd& map, QPoint& flag)
    {
        const CXMOpenGLLayer* weather = map.GetRenderer()->GetXMWeather();
        const CGDImage* hits = weather ? weather->GetHitImage() : nullptr;
        if (!hits || weather->GetTips().GetSize() == 0)
            return false;
        for (int y = 0; y < hits->GetHeight(); ++y) {
            for (int x = 0; x < hits->GetWidth(); ++x) {
                if (hits->GetPixel(x, y) == 0) {
                    // Scanning by rows from the top, the first match is the leftmost pixel of the
                    // flag's top row; half a flag's width and height from there lead to its
                    // middle.
                    flag = QPoint(x + CXMOpenGLLayer::kMetarFlagWidth / 2, y + CXMOpenGLLayer::kFlagHeight / 2);
                    return true;
                }
            }
        }
        return false;
    }

    const std::string sampleRoot = std::string(qz::SourceDir()) + "/data/";
    // Members are built in this order: the airport list takes both the root folder and the address
    // of this access object, so it must follow them.
    CDataFileAccess access{sampleRoot};
    CAirportList airports{sampleRoot, &access};
    CXMCurrent store;
};

}  // namespace

TEST_F(InFlightWeatherTapTest, ATapOnAMetarFlagOpensTheDetailsOnItsAirport)
{
    const CMetar* metar = store.GetProductType5()->GetMetarList()->GetMetar(0);
    ASSERT_NE(metar->GetStationWaypoint(), nullptr) << "KSEA of the sample airports";
    const CChartPoint seattle = metar->GetStationWaypoint()->GetPosition();

    frame->show();
    ASSERT_TRUE(frame->RouteCommand(CInflightCommands::kStartCommand));
    CInFlightWnd* window = frame->GetView()->GetInflight()->GetWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->resize(1024, 768);
    CPageVectorWnd* page = FindVectorPage(window);
    ASSERT_NE(page, nullptr) << "the first page shows the vector map under the route list";

    // The pilot switches the METARs on in the page's layer menu; the map
    // over Seattle draws their flags.
    page->OnLayerMenuRow(kMetarRow);
    CMapWnd* map = page->GetMap();
    map->CenterOn(seattle);
    QPoint flag;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Each poll forces a paint, and a flag counts only with no build pending, as a picture
            // about to be replaced could put it elsewhere.
            map->repaint();
            return !map->IsBuildPending() && FindFlag(*map, flag);
        },
        10000));

    QTest::mouseClick(map, Qt::LeftButton, {}, flag);
    CXMMapInfoListWnd* details = page->GetDetails();
    ASSERT_TRUE(details->isVisible());
    const CInflightListCtrl& list = *details->GetList();
    ASSERT_GE(list.GetSelectedIndex(), 0);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the row free.
    EXPECT_EQ(list.GetItem(list.GetSelectedIndex())->GetText(0).rfind("KSEA (", 0), 0u);

    QTest::qWait(50);
    const QImage shot = window->grab().toImage();
    shot.save(QString::fromStdString((folder / "inflight-weather-details.png").string()));
    // Both widgets are mapped to the cockpit window, the frame of the screenshot, so their
    // rectangles can be compared and the pixels below read directly.
    const QRect area(details->mapTo(window, QPoint(0, 0)), details->size());
    EXPECT_FALSE(area.intersects(QRect(map->mapTo(window, QPoint(0, 0)), map->size()))) << "beside the map";
    // Of the 300 x 200 = 60000 pixels at the details' top left corner, more than 300, half a
    // percent, must be light: enough to tell writing from an empty dark panel.
    int lit = 0;
    for (int y = area.top(); y < area.top() + 200; ++y) {
        for (int x = area.left(); x < area.left() + 300; ++x)
            lit += qGray(shot.pixel(x, y)) > 200;
    }
    EXPECT_GT(lit, 300) << "the airport and its reports are written";
}
