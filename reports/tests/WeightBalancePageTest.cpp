// The weight-and-balance page: the title alone without an aircraft; the
// station table with its totals, going on over a second page after 14 rows.

#include "ReportTestSupport.h"

#include "CGEnvelope.h"
#include "CGPoint.h"
#include "MomentArm.h"
#include "MomentArmList.h"
#include "PDFWeightBalance.h"
#include "ValueText.h"

namespace {

// The content of every page, in page order.
std::vector<std::string> PageContents(const CPDF& pdf)
{
    std::vector<std::string> pages;
    for (int i = 0; i < pdf.GetSize(); ++i)
        if (const auto* stream = dynamic_cast<const CPDFStream*>(pdf.GetAt(i)))
            pages.push_back(stream->GetContent());
    return pages;
}

class WeightBalancePageTest : public ReportTest {
protected:
    void AddStations(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* station = new CMomentArm;
            station->SetName(i == 0 ? "Fuel Tank" : "Seat " + std::to_string(i));
            station->SetLoadedWeight(100);
            station->SetInches(40 + i);
            aircraft.GetMomentArms().Add(station);
        }
    }
    void TearDown() override
    {
        aircraft.GetMomentArms().DeleteAll();
        ReportTest::TearDown();
    }
    CAircraft aircraft;
};

TEST_F(WeightBalancePageTest, WithoutAnAircraftThePageHoldsTheTitleOnly)
{
    CPDF pdf(PathOf("wb.pdf"));
    CPDFWeightBalance().AddWeightBalancePage(pdf, pilot, nullptr);
    const auto pages = PageContents(pdf);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("(Weight and Balance) Tj"), std::string::npos);
    EXPECT_EQ(pages[0].find("(Page 1) Tj"), std::string::npos);
}

TEST_F(WeightBalancePageTest, MoreThanFourteenStationsGoOnAtTheTopOfASecondPage)
{
    const struct {
        int stations;
        std::size_t pages;
    } cases[] = {{14, 1}, {15, 2}};
    for (const auto& c : cases) {
        AddStations(c.stations);
        CPDF pdf(PathOf("wb.pdf"));
        CPDFWeightBalance().AddWeightBalancePage(pdf, pilot, &aircraft);
        const auto pages = PageContents(pdf);
        ASSERT_EQ(pages.size(), c.pages) << c.stations;
        // The first page's rows run from y 300 down to 105; its footer closes it.
        EXPECT_NE(pages[0].find("110 315 Td\r\n(Moment Arm) Tj"), std::string::npos);
        EXPECT_NE(pages[0].find("(Seat 13) Tj"), std::string::npos);
        EXPECT_NE(pages[0].find("(Page 1) Tj"), std::string::npos);
        const std::string& last = pages.back();
        if (c.pages == 2) {
            EXPECT_NE(last.find("110 700 Td\r\n(Moment Arm) Tj"), std::string::npos);
            EXPECT_NE(last.find("110 685 Td\r\n(Seat 14) Tj"), std::string::npos);
            EXPECT_NE(last.find("(Page 2) Tj"), std::string::npos);
        }
        // 1,500 lb or 1,600 lb in all, with the calculated centre of gravity.
        const double total = 100.0 * c.stations;
        EXPECT_NE(last.find("(" + ValueText("%.1f", total) + ") Tj"), std::string::npos);
        EXPECT_NE(last.find("(Calculated CG) Tj"), std::string::npos);
        EXPECT_NE(last.find("0.750 0.750 0.750 rg"), std::string::npos);
        aircraft.GetMomentArms().DeleteAll();
    }
}

// The page says plainly when the loading is over gross (100 lb a station,
// against an envelope of 1,000 lb from 35 to 60 in).
TEST_F(WeightBalancePageTest, ALoadingOverGrossIsSaidUnderTheTitle)
{
    for (const auto& [weight, arm] : {std::pair{0.0, 35.0}, {1000.0, 35.0}, {1000.0, 60.0}, {0.0, 60.0}})
        aircraft.GetEnvelope().Add(new CCGPoint(weight, arm));
    const std::string said = "(Over maximum gross weight: 1100.0 lb loaded, 1000.0 lb allowed.) Tj";
    for (const auto& [stations, overGross] : {std::pair{10, false}, {11, true}}) {
        AddStations(stations);
        CPDF pdf(PathOf("wb.pdf"));
        CPDFWeightBalance().AddWeightBalancePage(pdf, pilot, &aircraft);
        const std::string page = PageContents(pdf).front();
        EXPECT_EQ(page.find("Over maximum gross weight") != std::string::npos, overGross) << stations;
        if (overGross) {
            EXPECT_NE(page.find(said), std::string::npos);
        }
        aircraft.GetMomentArms().DeleteAll();
    }
    aircraft.GetEnvelope().DeleteAll();
}

} // namespace
