// The information panel beside a tile's direct-to window: what it writes for
// a waypoint, a METAR and a city forecast, its tabs, and a TAF whose product
// was replaced while it was shown.

#include "AptDiagramList.h"
#include "ChartGlobals.h"
#include "CoreList.h"
#include "FullTAF.h"
#include "GDImageQt.h"
#include "InFlightGridCtrl.h"
#include "InfoListBlock.h"
#include "InfoPanelText.h"
#include "InflightInfoWnd.h"
#include "Metar.h"
#include "QzPaths.h"
#include "WashingtonLists.h"
#include "VORList.h"
#include "Waypoint.h"
#include "XMCityForecast.h"
#include "XMIndividualCity.h"

#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

std::vector<std::string> Texts(const std::vector<SPanelText>& items)
{
    std::vector<std::string> texts;
    for (const SPanelText& item : items)
        texts.push_back(item.text);
    return texts;
}

bool Has(const std::vector<SPanelText>& items, const std::string& text)
{
    const std::vector<std::string> texts = Texts(items);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

CInfoListBlock* Selection(int type, CObject* payload)
{
    auto* block = new CInfoListBlock;
    block->SetType(type);
    block->SetPayload(payload);
    return block;
}

}  // namespace

TEST(InfoPanel, AWaypointShowsItsNameAndPositionAndAnAirportItsFactsOnTheGeneralTab)
{
    CWaypoint airport("KSEA", "SEATTLE-TACOMA INTL", CChartPoint(47.45, -122.31), CWaypoint::kAirport, 0, 0, 0);
    airport.SetElevation(433);
    const CWaypoint fix("ALDER", "ALDER", CChartPoint(47.0, -122.0), CWaypoint::kFix, 0, 0, 0);
    const std::vector<SPanelText> general = infopanel::WaypointTexts(airport, true, {});
    EXPECT_EQ(general[0].text, "SEATTLE-TACOMA INTL (KSEA)");
    EXPECT_EQ(general[0].size, infopanel::kHeaderSize);
    EXPECT_TRUE(Has(general, "Elevation 433"));
    EXPECT_EQ(infopanel::WaypointTexts(airport, false, {}).size(), 2u) << "the diagram tab: header and position";
    for (bool generalTab : {true, false})
        EXPECT_EQ(infopanel::WaypointTexts(fix, generalTab, {}).size(), 2u);
}

// A route file keeps no runway length: an airport of an opened route shows
// the runway of its record in the data, the panel as the page draws it.
// A VOR is looked up for its frequency: the General tab gives it, with its
// kind, as the Comm page of the full information does.
TEST(InfoPanel, AVorsGeneralTabGivesItsFrequency)
{
    WashingtonLists lists;
    const std::unique_ptr<CWaypoint> sea(lists.vors.FindExact("SEA"));
    ASSERT_NE(sea, nullptr);
    const std::vector<SPanelText> general = infopanel::WaypointTexts(*sea, true, {.vors = &lists.vors});
    const auto label = std::find_if(general.begin(), general.end(),
                                    [](const SPanelText& text) { return text.text == "Frequency"; });
    ASSERT_NE(label, general.end());
    ASSERT_NE(label + 1, general.end());
    EXPECT_EQ(label[1].text, "116.80");
    EXPECT_EQ(label[1].y, label->y) << "on the label's line";
}

// The panel as the cockpit draws it for the Seattle VORTAC: each fact's value
// stands clear of its label, where "Altitude Type" ran into "High" and
// "Navaid Type" into "VORTAC" at the value column of the airports' short
// frequency labels.
TEST(InfoPanel, AVorsFactsStandClearOfTheirLabels)
{
    WashingtonLists lists;
    const std::unique_ptr<CWaypoint> sea(lists.vors.FindExact("SEA"));
    ASSERT_NE(sea, nullptr);
    CInflightInfoWnd panel(nullptr);
    panel.resize(400, 300);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    auto* copy = new CWaypoint;
    copy->CopyFrom(*sea);
    panel.OnAppNotify(CInflightInfoWnd::kSelectionCode, Selection(CInflightInfoWnd::kWaypoint, copy));
    const QImage page = GDImageToQImage(*panel.GetCanvas());
    const std::vector<SPanelText> texts = infopanel::WaypointTexts(*sea, true, {.vors = &lists.vors});
    for (const std::string label : {"Altitude Type", "Navaid Type", "Frequency"}) {
        const auto found = std::find_if(texts.begin(), texts.end(),
                                        [&](const SPanelText& text) { return text.text == label; });
        ASSERT_NE(found, texts.end()) << label;
        // The widest run of blank columns between the line's first and last
        // inked columns: a word's space is a few pixels, a column's gap more.
        int first = -1, last = -1, widestGap = 0, gap = 0;
        for (int x = 0; x < page.width(); ++x) {
            bool inked = false;
            for (int y = found->y; y < found->y + 18 && y < page.height() && !inked; ++y)
                inked = qGray(page.pixel(x, y)) < 128;
            if (!inked) {
                ++gap;
                continue;
            }
            if (first >= 0)
                widestGap = std::max(widestGap, gap);
            first = first < 0 ? x : first;
            last = x;
            gap = 0;
        }
        EXPECT_GT(last, first) << label;
        EXPECT_GE(widestGap, 10) << label << ": its value runs into it";
    }
}

// The sample set's diagram of Sea-Tac is a whole page, far larger than the
// panel: the Diagram tab shows it whole below the position, the airfield's
// runways as well as the title block at its head.
TEST(InfoPanel, TheDiagramTabShowsTheWholeDiagram)
{
    CAptDiagramList diagrams;
    ASSERT_TRUE(diagrams.LoadIndex(std::string(qz::SourceDir()) + "/data/US/US/"));
    theAptDiagramList = &diagrams;
    CInflightInfoWnd panel(nullptr);
    panel.resize(400, 300);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.OnAppNotify(CInflightInfoWnd::kSelectionCode,
                      Selection(CInflightInfoWnd::kWaypoint, new CWaypoint("KSEA", "SEATTLE-TACOMA INTL",
                                                                           CChartPoint(47.45, -122.31),
                                                                           CWaypoint::kAirport, 0, 0, 0)));
    panel.GetTabs()->setCurrentIndex(1);
    const QImage page = GDImageToQImage(*panel.GetCanvas());
    theAptDiagramList = nullptr;
    // The runways are the long dark bars of the lower half of the page.
    int darkRows = 0;
    for (int y = 150; y < page.height(); ++y) {
        bool dark = false;
        for (int x = 0; x < page.width() && !dark; ++x)
            dark = qGray(page.pixel(x, y)) < 80;
        darkRows += dark ? 1 : 0;
    }
    EXPECT_GT(darkRows, 60) << "rows of the page's lower half with runway on them";
}

TEST(InfoPanel, AnAirportReadFromARouteFileShowsTheRunwayOfItsRecord)
{
    WashingtonLists lists;
    CCoreList* found = lists.airports.LookupIdent("KSEA");
    ASSERT_NE(found, nullptr);
    const CChartPoint seaTac = static_cast<CWaypoint*>(found->GetAt(0))->GetPosition();
    const std::string ident = static_cast<CWaypoint*>(found->GetAt(0))->GetIdent();
    SafeDeleteList(found);
    const int record = lists.airports.FindRecordAt(seaTac);
    ASSERT_NE(record, CNavInfoData::kNoRecord);
    const int runway = lists.airports.GetLongestRunway(record);
    ASSERT_GT(runway, 0);
    const auto airport = [&](int carried) {
        auto* point = new CWaypoint(ident, "SEATTLE-TACOMA INTL", seaTac, CWaypoint::kAirport, 0, 0, 0);
        point->SetLongestRunway(carried);
        return point;
    };
    const std::unique_ptr<CWaypoint> fromRoute(airport(0));
    EXPECT_TRUE(Has(infopanel::WaypointTexts(*fromRoute, true, {.airports = &lists.airports}),
                    "Longest Runway " + std::to_string(runway)));
    // Without the data's record nothing tells the length: unknown, not 0 ft.
    EXPECT_TRUE(Has(infopanel::WaypointTexts(*fromRoute, true, {}), "Longest Runway Unknown"));

    CInflightInfoWnd panel(nullptr);
    panel.resize(400, 300);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    panel.OnAppNotify(CInflightInfoWnd::kSelectionCode, Selection(CInflightInfoWnd::kWaypoint, airport(runway)));
    const QImage fromData = GDImageToQImage(*panel.GetCanvas());
    panel.OnAppNotify(CInflightInfoWnd::kSelectionCode, Selection(CInflightInfoWnd::kWaypoint, airport(0)));
    EXPECT_EQ(GDImageToQImage(*panel.GetCanvas()), fromData) << "the page shows the runway of the record";
}

TEST(InfoPanel, AMetarWritesOnlyTheValuesItHasAndAGustOnlyWhenThereIsOne)
{
    CMetar metar("KSEA", new CWaypoint("KSEA", "SEATTLE", CChartPoint(47.45, -122.31), CWaypoint::kAirport, 0, 0, 0));
    metar.m_nWindDirection = 180;
    metar.m_nWindSpeed = 10;
    metar.m_nGust = 0;
    metar.m_dAltimeter = 29.92;
    std::vector<std::string> lines = Texts(infopanel::MetarTexts(metar));
    EXPECT_EQ(lines, (std::vector<std::string>{"SEATTLE (KSEA)", "Altimeter 29.92", "Winds 180@10"}));
    metar.m_nGust = 22;
    metar.m_dTemperature = 12.5;
    metar.m_dDewPoint = 8;
    metar.m_strWeatherCodes = "-RA";
    metar.m_strWeather = "Light rain";
    lines = Texts(infopanel::MetarTexts(metar));
    EXPECT_EQ(lines, (std::vector<std::string>{"SEATTLE (KSEA)", "Altimeter 29.92", "Temperature 12.5", "Dew Point 8.0",
                                               "Winds 180@10 G 22", "Light rain (-RA)"}));
    // A report without a wind group gives no wind, not "-999@-999".
    metar.m_nWindDirection = metar.m_nWindSpeed = metar.m_nGust = CWeatherCommon::kMissing;
    lines = Texts(infopanel::MetarTexts(metar));
    EXPECT_EQ(lines, (std::vector<std::string>{"SEATTLE (KSEA)", "Altimeter 29.92", "Temperature 12.5", "Dew Point 8.0",
                                               "Light rain (-RA)"}));
    // A temperature group without its dew point ("M05/") gives no dew point.
    metar.m_dTemperature = -5;
    metar.m_dDewPoint = CWeatherCommon::kMissing;
    lines = Texts(infopanel::MetarTexts(metar));
    EXPECT_EQ(lines, (std::vector<std::string>{"SEATTLE (KSEA)", "Altimeter 29.92", "Temperature -5.0",
                                               "Light rain (-RA)"}));
}

// A city forecast writes one line per day at the day's own height, the
// condition's name left of the temperatures and chances; a day without a
// condition leaves its line empty.
TEST(InfoPanel, ACityForecastWritesADayPerLine)
{
    WashingtonLists lists;
    CXMCityForecast city("SEA UP 085062-01003 +-20");
    ASSERT_TRUE(city.IsValid());
    const std::vector<SPanelText> days = infopanel::CityForecastTexts(city);
    ASSERT_EQ(days.size(), 5u);
    EXPECT_EQ(days[0].text, city.GetAirport()->GetThirdName() + " (KSEA)");
    const std::tuple<std::string, int, int> lines[] = {
        {"SUNNY", 28, 35}, {"85 (95%) / 62 (5%)", 115, 35}, {"BLZZRD", 28, 55}, {"-1 (20%) / 3 (0%)", 115, 55}};
    for (std::size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(std::tie(days[i + 1].text, days[i + 1].x, days[i + 1].y), lines[i]) << i;

    city.GetPeriod(0)->m_strCondition.clear();
    city.GetPeriod(1)->m_strCondition = "p";
    const std::vector<SPanelText> secondOnly = infopanel::CityForecastTexts(city);
    ASSERT_EQ(secondOnly.size(), 3u);
    EXPECT_EQ(std::tie(secondOnly[1].text, secondOnly[1].y), std::make_tuple(std::string(), 55))
        << "no name outside A to Z";
}

TEST(InfoPanel, TabsFollowTheSelectionAndAReplacedTafIsNoLongerDrawn)
{
    WashingtonLists lists;
    CInflightInfoWnd panel(nullptr);
    panel.resize(400, 300);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));

    panel.OnAppNotify(CInflightInfoWnd::kSelectionCode,
                      Selection(CInflightInfoWnd::kWaypoint, new CWaypoint("KSEA", "SEATTLE", CChartPoint(47.45, -122.31),
                                                                           CWaypoint::kAirport, 0, 0, 0)));
    ASSERT_EQ(panel.GetTabs()->count(), 2);
    EXPECT_EQ(panel.GetTabs()->tabText(1), "Diagram");
    EXPECT_EQ(GDImageToQImage(*panel.GetCanvas()).pixel(350, 250), QColor(0xC0, 0xC0, 0xC0).rgb());

    auto* taf = new CFullTAF("TAF KSEA 121130Z 1212/1312 27010KT P6SM SCT250 FM121800 30015G25KT 5SM -SHRA BKN030");
    ASSERT_EQ(taf->GetSize(), 2);
    panel.OnAppNotify(CInflightInfoWnd::kSelectionCode, Selection(CInflightInfoWnd::kTaf, taf));
    ASSERT_EQ(panel.GetTabs()->count(), 2);
    EXPECT_EQ(panel.GetTabs()->tabText(1), "FM121800");
    const QImage first = GDImageToQImage(*panel.GetCanvas());
    panel.GetTabs()->setCurrentIndex(1);
    const QImage second = GDImageToQImage(*panel.GetCanvas());
    EXPECT_NE(first, second) << "each period on its own tab";

    panel.OnAppNotify(CInflightInfoWnd::kTafProductReplaced, nullptr);
    panel.GetTabs()->setCurrentIndex(0);
    EXPECT_EQ(GDImageToQImage(*panel.GetCanvas()), second) << "the old forecast is not read again";

    panel.OnAppNotify(CInflightInfoWnd::kSelectionCode, Selection(99, nullptr));
    EXPECT_FALSE(panel.IsListMode());
    EXPECT_FALSE(panel.GetApproachList()->isVisible());
}
