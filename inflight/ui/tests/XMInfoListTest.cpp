// The satellite-weather report list: airports with their METAR, TAF and
// city forecast, the PIREPs inside the area, taps that open rows and
// rebuilds that keep them open.

#include "InflightListCtrl.h"
#include "PIREPReport.h"
#include "InstalledAirportsFixture.h"
#include "Waypoint.h"
#include "WinApp.h"
#include "XMCurrent.h"
#include "XMInfoListWnd.h"
#include "XMProductType70.h"
#include "XMTextProducts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Three airports, two of them inside the area the tests use, and one product each of METARs, TAFs,
// city forecasts and PIREPs. KXYZ has a METAR and a TAF, KABC a METAR and a forecast, so the two
// open to different rows.
class XMInfoListTest : public InstalledAirportsTest {
protected:
    void SetUp() override
    {
        InstalledAirportsTest::SetUp();
        app = std::make_unique<CWinApp>();
        InstallAirports("KXYZ,XYZ,XYZ FIELD,,35,-100,1000,5,5000,0\n"
                        "KABC,ABC,ABC FIELD,,36,-100,200,5,5000,0\n"
                        "KFAR,FAR,FARAWAY,,10,10,200,5,5000,0\n");
        theXMCurrent = &store;
        ReceiveMetars("A3001");
        Receive(42, 1531, std::string("TAF KXYZ 121130Z 1212/1312 27010KT P6SM SCT250") + '\0');
        Receive(36, 1529, "U.S. CITY FORECASTS\nperiods\nABC SP 085062-01003 +-20\n");
        Receive(70, 1541, "U.S. & Canada PIREPs\n061200\nXYZ UA /OV XYZ = 3511001 X\nFAR UA /OV FAR = 1010010 X\n");
    }
    void TearDown() override
    {
        theXMCurrent = nullptr;
        InstalledAirportsTest::TearDown();
    }

    // Two reports in one product, each closed by a NUL. Only the altimeter of KXYZ changes; KABC
    // keeps A3001, so a new setting in the list can only come from KXYZ. The chain starts with a
    // literal plus a std::string, which makes the '\0' an appended character.
    void ReceiveMetars(const std::string& altimeter)
    {
        Receive(5, 1513, "XM KXYZ 121753Z 27010G20KT 10SM FEW020 20/10 " + altimeter + '\0' +
                             "XM KABC 121753Z 27010KT 10SM CLR 20/10 A3001" + '\0');
    }

    void Receive(std::uint8_t type, int code, const std::string& text)
    {
        // Each product is one second newer than the last, the first at 1001, so a later one never
        // looks older than the one it follows.
        store.StoreProduct(code, MakeXMTextProduct(type, text, ++time));
    }

    // The direct children only, in list order. Rows of a folded parent count as well, since the
    // list holds them whether they show or not.
    static std::vector<std::string> Children(const CInflightListCtrl& list, const CInflightListItem* parent)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            if (list.GetItem(i)->GetParent() == parent)
                texts.push_back(list.GetItem(i)->GetText(0));
        }
        return texts;
    }
    // The first row with exactly this text in its first column, or null. The pointer is good only
    // until the next rebuild.
    static CInflightListItem* Row(const CInflightListCtrl& list, const std::string& text)
    {
        for (int i = 0; i < list.GetItemCount(); ++i) {
            if (list.GetItem(i)->GetText(0) == text)
                return list.GetItem(i);
        }
        return nullptr;
    }
    // A finger's tap on a showing row.
    static void Tap(CInflightListCtrl& list, const CInflightListItem* row)
    {
        // The row's top counts from the start of the list's content, so the scroll position is
        // taken off to get a point in the widget.
        const QPoint at(100, row->m_top - list.GetScrollPos() + row->m_height / 2);
        QTest::mouseClick(&list, Qt::LeftButton, {}, at);
    }

    std::unique_ptr<CWinApp> app;
    CXMCurrent store;
    std::int32_t time = 1000;
};

}  // namespace

// Follows one window from empty to filled: no area, an area, rows opened by taps, an airport
// opened by selection, and finally a new product arriving over the open rows.
TEST_F(XMInfoListTest, AirportsOpenToTheirDecodedReports)
{
    CXMInfoListWnd window(nullptr);
    window.resize(600, 2000);
    window.show();
    CInflightListCtrl& list = *window.GetList();
    window.OnAppNotify(1513, nullptr);
    EXPECT_EQ(list.GetItemCount(), 3) << "no area yet: only the roots";

    // West, east, north, south: KXYZ at 35, -100 and KABC at 36, -100 lie inside, KFAR at 10, 10
    // does not. The children are compared before their root is opened.
    window.SetArea(CChartRect(-101, -99, 37, 34));
    CInflightListItem* airports = window.GetRoot(CXMInfoListWnd::kAirportsRoot);
    EXPECT_EQ(Children(list, airports), (std::vector<std::string>{"KABC (ABC FIELD)", "KXYZ (XYZ FIELD)"}));
    EXPECT_EQ(Children(list, window.GetRoot(CXMInfoListWnd::kPirepsRoot)),
              std::vector<std::string>{"XYZ UA /OV XYZ = 3511001 X"})
        << "the report at 10 N 10 E lies outside";

    // The pilot opens the roots and the airport without a TAF.
    Tap(list, airports);
    CInflightListItem* abc = Row(list, "KABC (ABC FIELD)");
    ASSERT_NE(abc, nullptr);
    Tap(list, abc);
    EXPECT_EQ(Children(list, abc), (std::vector<std::string>{"METAR", "Forecast"}));
    ASSERT_NE(Row(list, "Forecast"), nullptr);
    Tap(list, Row(list, "Forecast"));
    // Traced from "SP 085062-01003 +-20": S and P give SNOW and BLZZRD; 085 and 062 are the first
    // pair of temperatures, -01 and 003 the second; the four last characters are the chances in
    // the same order, + for 95%, - for 5%, 2 for 20% and 0 for 0%.
    EXPECT_EQ(Children(list, Row(list, "Forecast")),
              std::vector<std::string>{"SNOW 85 (95%) / 62 (5%)\r\nBLZZRD -1 (20%) / 3 (0%)"});

    // Selecting the other airport opens all its reports, the gust and the
    // cloud layer written out.
    CWaypoint xyz;
    xyz.SetIdent("KXYZ");
    window.SelectAirport(xyz);
    CInflightListItem* xyzRow = Row(list, "KXYZ (XYZ FIELD)");
    ASSERT_NE(xyzRow, nullptr);
    // Selecting the airport chooses its own row, not one of the reports opened below it.
    EXPECT_EQ(list.GetSelectedIndex(), list.FindItemByData(xyzRow->m_data));
    EXPECT_EQ(Children(list, xyzRow), (std::vector<std::string>{"METAR", "TAF"}));
    std::string metarText;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        CInflightListItem* item = list.GetItem(i);
        // A decoded text sits at level 3, below its report, its airport and the root. The level is
        // tested first, so the two steps up are taken only from rows that have such parents.
        if (item->GetLevel() == 3 && item->GetParent()->GetParent() == xyzRow && item->GetParent()->m_data == 1)
            metarText = item->GetText(0);
    }
    // From the raw report: A3001 becomes 30.01, 20/10 the two temperatures, 27010G20KT the wind
    // with its gust, and 10SM the visibility.
    EXPECT_NE(metarText.find("Altimeter 30.01\r\nTemperature 20.0\r\nDew Point 10.0\r\nWinds 270@10 G 20\r\n"
                             "Visibility 10.00"),
              std::string::npos)
        << metarText;

    // A new METAR product keeps both airports and their reports open, with the new text.
    ReceiveMetars("A2992");
    window.OnAppNotify(1513, nullptr);
    // Both rows are looked up again because the rebuild makes new ones; the pointers from before
    // must not be used.
    xyzRow = Row(list, "KXYZ (XYZ FIELD)");
    abc = Row(list, "KABC (ABC FIELD)");
    ASSERT_TRUE(xyzRow && abc);
    EXPECT_TRUE(xyzRow->m_expanded && abc->m_expanded);
    bool fresh = false;
    for (int i = 0; i < list.GetItemCount(); ++i)
        fresh = fresh || list.GetItem(i)->GetText(0).find("Altimeter 29.92") != std::string::npos;
    EXPECT_TRUE(fresh);
    // The rebuild must not add the forecast's text a second time.
    EXPECT_EQ(Children(list, Row(list, "Forecast")).size(), 1u);
}

// A new product rebuilds the rows: the one the pilot chose is chosen again,
// an airport, a report's decoded text or a PIREP alike.
TEST_F(XMInfoListTest, ARebuildKeepsTheChosenRowChosen)
{
    CXMInfoListWnd window(nullptr);
    window.resize(600, 2000);
    window.show();
    CInflightListCtrl& list = *window.GetList();
    window.SetArea(CChartRect(-101, -99, 37, 34));
    CWaypoint xyz;
    xyz.SetIdent("KXYZ");
    window.SelectAirport(xyz);
    // Found by its place in the tree and not by its text, because the text changes with each new
    // altimeter setting.
    const auto metarTextRow = [&] {
        for (int i = 0; i < list.GetItemCount(); ++i) {
            const CInflightListItem* item = list.GetItem(i);
            if (item->GetLevel() == 3 && item->GetParent()->GetText(0) == "METAR" &&
                item->GetParent()->GetParent()->GetText(0) == "KXYZ (XYZ FIELD)")
                return i;
        }
        return -1;
    };
    // Each entry finds its row anew when called. It is run once to choose the row and again after
    // the rebuild, where the index may have moved.
    const std::function<int()> chosen[] = {
        [&] { return list.FindItemByData(Row(list, "KXYZ (XYZ FIELD)")->m_data); },
        metarTextRow,
        [&] {
            for (int i = 0; i < list.GetItemCount(); ++i) {
                if (list.GetItem(i) == Row(list, "XYZ UA /OV XYZ = 3511001 X"))
                    return i;
            }
            return -1;
        },
    };
    // Opened first so that the PIREP is a showing row when its turn comes.
    Tap(list, window.GetRoot(CXMInfoListWnd::kPirepsRoot));
    std::string altimeter = "A2990";
    for (const auto& row : chosen) {
        const int index = row();
        ASSERT_GE(index, 0);
        list.SetSelectedIndex(index);
        // Copied before the rebuild, since the item may not survive it; it only labels a failure.
        const std::string text = list.GetItem(index)->GetText(0).substr(0, 20);
        // The last digit goes up by one on each pass: A2991, A2992, A2993. Each product therefore
        // brings a text that differs from the one before.
        altimeter[4] = char(altimeter[4] + 1);
        ReceiveMetars(altimeter);
        window.OnAppNotify(1513, nullptr);
        ASSERT_GE(list.GetSelectedIndex(), 0) << text;
        EXPECT_EQ(list.GetSelectedIndex(), row()) << text;
    }
    // An airport that leaves the area takes the choice with it.
    window.SelectAirport(xyz);
    // The southern edge moves from 34 up to 35.5, which leaves out KXYZ at 35 and keeps KABC at
    // 36.
    window.SetArea(CChartRect(-101, -99, 37, 35.5));
    EXPECT_EQ(list.GetSelectedIndex(), -1);
}

// The window is never shown here: choosing a report does not depend on the list being on the
// screen.
TEST_F(XMInfoListTest, PirepSelectionFindsOnlyReportsInTheArea)
{
    CXMInfoListWnd window(nullptr);
    window.SetArea(CChartRect(-101, -99, 37, 34));
    CInflightListCtrl& list = *window.GetList();
    const auto& reports = store.GetProductType70()->GetReports();
    const CChartPoint inside = static_cast<const CPIREPReport*>(reports.GetAt(0))->GetPosition();
    const CChartPoint outside = static_cast<const CPIREPReport*>(reports.GetAt(1))->GetPosition();
    // The report outside is tried first, while nothing is selected, so -1 shows that it chose no
    // row. In the other order the earlier choice could hide the answer.
    window.SelectPirep(outside);
    EXPECT_EQ(list.GetSelectedIndex(), -1);
    window.SelectPirep(inside);
    ASSERT_GE(list.GetSelectedIndex(), 0);
    EXPECT_EQ(list.GetItem(list.GetSelectedIndex())->GetText(0), "XYZ UA /OV XYZ = 3511001 X");
    // The choice also opens the root above the report, as a selected row in a folded group would
    // not be seen.
    EXPECT_TRUE(window.GetRoot(CXMInfoListWnd::kPirepsRoot)->m_expanded);
}

// A report that leaves out its dew point and its wind ("M05/", no wind
// group) tells only what it gives: no "-999" anywhere in its text.
TEST_F(XMInfoListTest, AReportWithoutDewPointOrWindTellsNeither)
{
    // Comes in under the same code as the METARs of SetUp and after them, with KABC's report
    // alone.
    Receive(5, 1513, std::string("XM KABC 121753Z 10SM CLR M05/ A3001") + '\0');
    CXMInfoListWnd window(nullptr);
    window.resize(600, 2000);
    window.show();
    window.SetArea(CChartRect(-101, -99, 37, 34));
    CWaypoint abc;
    abc.SetIdent("KABC");
    window.SelectAirport(abc);
    const CInflightListCtrl& list = *window.GetList();
    const CInflightListItem* abcRow = Row(list, "KABC (ABC FIELD)");
    ASSERT_NE(abcRow, nullptr);
    std::string metarText;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        const CInflightListItem* item = list.GetItem(i);
        if (item->GetLevel() == 3 && item->GetParent()->GetParent() == abcRow && item->GetParent()->m_data == 1)
            metarText = item->GetText(0);
    }
    // The three lines must follow each other directly. A dew point or wind line would stand
    // between the temperature and the visibility and break the match. M05 is read as -5.0.
    EXPECT_NE(metarText.find("Altimeter 30.01\r\nTemperature -5.0\r\nVisibility 10.00"), std::string::npos)
        << metarText;
    EXPECT_EQ(metarText.find("-999"), std::string::npos) << metarText;
}
