// The sample data set in data/ reads through the data-file access: the
// catalogue, the navigation files in their catalogue folders and the HTML
// blocks.

#include "AirportList.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "HTMLBlockList.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "NavTestSupport.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <algorithm>
#include <memory>

namespace {

const std::string kSampleRoot = std::string(QZ_SOURCE_DIR) + "/data/";

std::string NameOf(CWaypoint* waypoint)
{
    const std::unique_ptr<CWaypoint> owned(waypoint);
    return owned ? owned->GetName() : "(none)";
}

TEST(SampleDataSet, NavigationFilesOpenThroughTheirCatalogueFolders)
{
    const CDataFileAccess access(kSampleRoot);
    EXPECT_EQ(access.GetDataFileFolder(CAirportList::kFileId), "US\\");
    EXPECT_EQ(access.GetSubscriptionName(1), "US Navigation Data");

    const CAirportList airports(kSampleRoot, &access);
    const CVORList vors(kSampleRoot, &access);
    const CNDBList ndbs(kSampleRoot, &access);
    const CWPTList fixes(kSampleRoot, &access);
    EXPECT_EQ(airports.GetRecordCount(), 20);
    EXPECT_EQ(vors.GetRecordCount(), 3);
    EXPECT_EQ(ndbs.GetRecordCount(), 0);
    EXPECT_EQ(fixes.GetRecordCount(), 0);
    EXPECT_EQ(airports.GetCycle(), 290);
    EXPECT_EQ(ndbs.GetCycle(), 290);   // read, though they hold no beacon or fix yet
    EXPECT_EQ(fixes.GetCycle(), 290);

    EXPECT_EQ(NameOf(airports.FindFirstByPrefix("KSEA")), "SEATTLE-TACOMA INTL");
    EXPECT_EQ(NameOf(vors.FindExact("PAE")), "PAINE");
    EXPECT_EQ(NameOf(ndbs.FindExact("PAE")), "(none)");
    const std::unique_ptr<CWaypoint> paine(vors.FindExact("PAE"));
    ASSERT_NE(paine, nullptr);
    EXPECT_EQ(airports.GetNearestMagVar(paine->GetPosition()), 15);
    // The sample stays inside its region.
    for (int r = 0; r < airports.GetRecordCount(); ++r) {
        const CChartPoint position = airports.GetPosition(r);
        EXPECT_TRUE(position.GetLatitude() > 46.5 && position.GetLatitude() < 48.8 &&
                    position.GetLongitude() > -123.5 && position.GetLongitude() < -121)
            << airports.GetIdent(r);
    }
}

TEST(SampleDataSet, LookupIdentFindsTheRegionsAirport)
{
    const CDataFileAccess access(kSampleRoot);
    CAirportList airports(kSampleRoot, &access);
    theAirportList = &airports;
    std::vector<std::string> told;
    const auto tell = [&](const std::string& text) { told.push_back(text); };

    CCoreList* found = airports.LookupIdent("SEA", tell);
    ASSERT_NE(found, nullptr);
    std::vector<std::string> idents;
    for (int i = 0; i < found->GetSize(); ++i)
        idents.push_back(static_cast<CWaypoint*>(found->GetAt(i))->GetIdent());
    SafeDeleteList(found);
    EXPECT_NE(std::find(idents.begin(), idents.end(), "KSEA"), idents.end());

    EXPECT_EQ(airports.LookupIdent("SE", tell), nullptr);   // too short to look up
    theAirportList = nullptr;
    EXPECT_TRUE(told.empty());
}

TEST(SampleDataSet, HtmlBlocksLoad)
{
    CHTMLBlockList blocks;
    ASSERT_TRUE(blocks.Load(kSampleRoot + "Services/ZuriraZaruv/"));
    ASSERT_NE(blocks.GetBlockText("Footer"), nullptr);
    EXPECT_NE(std::string(blocks.GetBlockText("Footer")).find("not for navigation"), std::string::npos);
    blocks.DeleteAll();
}

} // namespace
