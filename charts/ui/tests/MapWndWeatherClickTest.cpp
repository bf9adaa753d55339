// A select-mode click on a satellite-weather symbol of the vector map tells
// the parent window which item it hit; a drag or a click beside the symbols
// tells it nothing.

#include "MapWndFixture.h"

#include "AppMessages.h"
#include "ChartPoint.h"
#include "MapMessageTarget.h"
#include "PIREPReport.h"
#include "XMCurrent.h"
#include "XMMapPrefs.h"
#include "XMProductType70.h"

#include <QWidget>

namespace {

// PIREPs from the test's own report lines rather than a satellite block.
class PirepProduct : public CXMProductType70 {
public:
    explicit PirepProduct(const std::string& line) : CXMProductType70(nullptr, 0)
    {
        m_reports.Add(new CPIREPReport(line));
    }
};

class MessageRecorder : public QWidget, public CMapMessageTarget {
public:
    struct SMessage {
        UINT message;
        WPARAM item;
        LPARAM kind;
    };
    void OnMapMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        messages.push_back({message, wParam, lParam});
    }
    std::vector<SMessage> messages;
};

class MapWndWeatherClick : public MapWndFixture {
protected:
    void SetUp() override
    {
        MapWndFixture::SetUp();
        store.StoreProduct(kPirepCode, new PirepProduct("DEN UA /OV DEN = 390009500 X"));
        g_pXMCurrent = &store;
        settings->SetXMOverlay(1);
        settings->GetXMMapPrefs()->SetValue(CXMMapPrefs::kPirep, 1);
        map->setParent(&parent);
        parent.resize(400, 300);
        parent.show();
        map->show();
        map->SetMouseMode(CMapBaseWnd::kModeSelect);
        ASSERT_TRUE(PaintAndWaitForImage());
        // The report lies at the map's centre, which the window shows in its middle.
        report = {map->width() / 2, map->height() / 2};
    }
    void TearDown() override
    {
        MapWndFixture::TearDown();
        g_pXMCurrent = nullptr;
    }

    void Click(POINT press, POINT release)
    {
        map->OnLButtonDown(press);
        map->OnLButtonUp(release);
    }

    static constexpr int kPirepCode = 1541;
    CXMCurrent store;
    MessageRecorder parent;
    POINT report{};
};

TEST_F(MapWndWeatherClick, ClickOnAPirepSendsItsPositionAsKindOne)
{
    Click({report.x + 3, report.y}, {report.x + 3, report.y});
    ASSERT_EQ(parent.messages.size(), 1u);
    EXPECT_EQ(parent.messages[0].message, WM_PAGE_MAP_CLICK);
    EXPECT_EQ(parent.messages[0].kind, 1);
    const auto* position = reinterpret_cast<const CChartPoint*>(parent.messages[0].item);
    EXPECT_NEAR(position->GetLatitude(), 39.0, 1e-9);
    EXPECT_NEAR(position->GetLongitude(), -95.0, 1e-9);
}

TEST_F(MapWndWeatherClick, DragOrClickBesideTheSymbolsSendsNothing)
{
    // The release 8 pixels right of the press is a drag; 7 is still a click.
    Click({report.x - 7, report.y}, {report.x + 1, report.y});
    Click({report.x + 30, report.y + 30}, {report.x + 30, report.y + 30});
    EXPECT_TRUE(parent.messages.empty());
    Click({report.x - 6, report.y}, {report.x + 1, report.y});
    EXPECT_EQ(parent.messages.size(), 1u);

    settings->SetXMOverlay(0);
    Click(report, report);
    EXPECT_EQ(parent.messages.size(), 1u);
}

} // namespace
