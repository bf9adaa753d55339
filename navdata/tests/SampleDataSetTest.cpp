// The sample data set in data/ reads through the data-file access: the
// catalogue, the navigation files in their catalogue folders and the HTML
// blocks.

#include "AirportList.h"
#include "HTMLBlockList.h"
#include "NDBList.h"
#include "NavTestSupport.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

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
    EXPECT_EQ(airports.GetRecordCount(), 14);
    EXPECT_EQ(vors.GetRecordCount(), 9);
    EXPECT_EQ(ndbs.GetRecordCount(), 3);
    EXPECT_EQ(fixes.GetRecordCount(), 7);
    EXPECT_EQ(airports.GetCycle(), 290);

    EXPECT_EQ(NameOf(airports.FindFirstByPrefix("KSFO")), "SAN FRANCISCO INTL");
    EXPECT_EQ(NameOf(vors.FindExact("OSI")), "WOODSIDE");
    EXPECT_EQ(NameOf(ndbs.FindExact("HMB")), "HALF MOON");
    const std::unique_ptr<CWaypoint> menlo(fixes.FindByIdentAt("MENLO", nullptr));
    ASSERT_NE(menlo, nullptr);
    EXPECT_EQ(airports.GetNearestMagVar(menlo->GetPosition()), 13);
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
