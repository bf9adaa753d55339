// The cockpit's weather status list: the product times the satellite-weather
// store holds, opened from the main menu's Weather Status key.

#include "ButtonEx.h"
#include "CockpitWindowFixture.h"
#include "InflightListCtrl.h"
#include "InflightMainMenuDlg.h"
#include "InflightModalInfoWnd.h"
#include "InflightXMStatus.h"
#include "PageXMStatusWnd.h"
#include "XMCurrent.h"
#include "XMProductType42.h"
#include "XMProductType5.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// 2024-05-06 12:00:30 UTC.
constexpr std::time_t kNow = 1714996830;

// Holds the clock still at kNow and gives the tests an empty store, so the times in the rows can
// be written out as fixed texts.
class WeatherStatusTest : public CockpitWindowTest {
protected:
    void SetUp() override
    {
        CockpitWindowTest::SetUp();
        // The clock is a static setting shared by all data blocks, so TearDown must put it back or
        // later tests would run at this frozen time.
        CXMDataBlock::SetClock([] { return kNow; });
        theXMCurrent = &store;
    }
    void TearDown() override
    {
        // Cleared here because the store is a member of the fixture and is destroyed after
        // TearDown; the global pointer must not outlast it.
        theXMCurrent = nullptr;
        CXMDataBlock::SetClock(nullptr);
        CockpitWindowTest::TearDown();
    }

    // Stores a product without content that carries nothing but its time, as the list reads no
    // more than that. The time is narrowed to the 32 bits the product keeps, and the raw pointer
    // is handed to the store.
    template <class Product>
    void Receive(int code, std::time_t time)
    {
        auto* product = new Product(nullptr, 0);
        product->m_time = static_cast<std::int32_t>(time);
        store.StoreProduct(code, product);
    }

    // The time column of the row of that name; "?" when no row has it.
    static std::string TimeOf(const CInflightListCtrl& list, const std::string& name)
    {
        // Column 1 holds the name and column 0 the time. An empty result therefore means a row
        // without a time, which "?" keeps apart from a missing row.
        for (int i = 0; i < list.GetItemCount(); ++i) {
            if (list.GetItem(i)->GetText(1) == name)
                return list.GetItem(i)->GetText(0);
        }
        return "?";
    }

    CXMCurrent store;
};

}  // namespace

// Checks the fixed table of rows first, then the times with an empty store, then the times after
// products have come in.
TEST_F(WeatherStatusTest, RowsShowTheNewestTimeOfEachProduct)
{
    CInflightXMStatus status(nullptr);
    CInflightListCtrl& list = *status.GetList();
    ASSERT_EQ(list.GetItemCount(), 34);
    // The indexes pin the order of the rows: the winds' header is row 9, "Surface" is row 10 and
    // "42000 Ft." is row 24.
    EXPECT_EQ(list.GetItem(10)->GetText(1), "Surface");
    EXPECT_EQ(list.GetItem(10)->GetLevel(), 1) << "the winds' altitudes hang under their header";
    EXPECT_EQ(list.GetItem(24)->GetText(1), "42000 Ft.");
    EXPECT_EQ(list.GetItem(9)->m_hasChildren, 1);

    EXPECT_EQ(TimeOf(list, "Current Time"), "12:00");
    EXPECT_EQ(TimeOf(list, "U.S. METARs"), "") << "never received";
    EXPECT_EQ(TimeOf(list, "Latest Weather Time"), "");

    // The times drop their seconds: an hour before 12:00:30 is 11:00:30 and shows as 11:00, ten
    // minutes before shows as 11:50, and one minute before as 11:59.
    Receive<CXMProductType5>(1513, kNow - 3600);
    Receive<CXMProductType42>(1531, kNow - 600);
    // Set apart from the two products: the latest time shows 11:59, not the 11:50 of the newer
    // product.
    store.SetNewestProductTime(static_cast<std::int32_t>(kNow - 60));
    // One code refreshes the whole list: the METAR row gets its time too, though 1513 is never
    // announced.
    status.OnAppNotify(1531, nullptr);
    EXPECT_EQ(TimeOf(list, "U.S. METARs"), "11:00");
    EXPECT_EQ(TimeOf(list, "U.S. TAFs"), "11:50");
    EXPECT_EQ(TimeOf(list, "Latest Weather Time"), "11:59");
    EXPECT_EQ(TimeOf(list, "U.S. Winds Aloft (at altitude)"), "") << "the header has no time of its own";
    EXPECT_EQ(TimeOf(list, "3000 Ft."), "");
}

TEST_F(WeatherStatusTest, TheMainMenusWeatherStatusKeyOpensTheList)
{
    // Stored before the list is opened, so the page must read the time when it is built, with no
    // notification to help it.
    Receive<CXMProductType5>(1513, kNow - 3600);
    auto window = Open(1024, 768);
    window->ToggleMainMenu();
    if (!window->GetMainMenu()->isVisible())
        window->ToggleMainMenu();   // a tile with a menu of its own shows that first
    ASSERT_TRUE(window->GetMainMenu()->GetButtons()->IsButtonEnabled(CInflightMainMenuDlg::kWeatherStatus));
    window->GetMainMenu()->OnCommand(CInflightMainMenuDlg::kWeatherStatus);

    CInflightModalInfoWnd* info = window->GetInfoWnd();
    ASSERT_NE(info, nullptr);
    CPageXMStatusWnd* page = nullptr;
    // Searches all widgets and picks the page by dynamic_cast, which needs no Qt meta-object for
    // the class. The first match is kept.
    for (QWidget* child : info->findChildren<QWidget*>())
        page = page ? page : dynamic_cast<CPageXMStatusWnd*>(child);
    ASSERT_NE(page, nullptr);
    // The page may get its final size only after some events have run; the picture taken below
    // needs it laid out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible() && page->width() > 500; }, 2000));
    EXPECT_EQ(TimeOf(*page->GetStatus()->GetList(), "U.S. METARs"), "11:00");

    // The list draws white text on black over the whole page.
    const QImage shot = window->grab().toImage();
    // Kept for a person to look at; the checks use the image in memory.
    shot.save(QString::fromStdString(At("weather-status.png")));
    // A point 20 pixels in from the page's right edge at half its height, turned into window
    // coordinates because the picture shows the whole window.
    const QPoint corner = page->mapTo(window.get(), QPoint(page->width() - 20, page->height() / 2));
    EXPECT_EQ(QColor(shot.pixel(corner)), QColor(Qt::black));
    // Counts pure white pixels in the left 150 columns. Blended edges of letters do not count, so
    // the limit is set on solid strokes only.
    int white = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < 150; ++x)
            white += QColor(shot.pixel(x, y)) == QColor(Qt::white);
    }
    EXPECT_GT(white, 200) << "the times and names are written";
}
