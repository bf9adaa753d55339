// The sample data set in data/ reads through the data-file access: the
// catalogue, the navigation files in their catalogue folders and the HTML
// blocks.

#include "DataFileAccess.h"
#include "HTMLBlockList.h"
#include "NavTestSupport.h"
#include "TestNavList.h"

#include <memory>

namespace {

const std::string kSampleRoot = std::string(QZ_SOURCE_DIR) + "/data/";

SNavRecordLayout Layout(std::int32_t fileId, const char* fileName, int recordBytes, int latitudeOffset,
                        std::vector<int> nameOffsets)
{
    SNavRecordLayout layout;
    layout.fileId = fileId;
    layout.fileName = fileName;
    layout.recordBytes = recordBytes;
    layout.latitudeOffset = latitudeOffset;
    layout.longitudeOffset = latitudeOffset + 4;
    layout.nameOffsets = std::move(nameOffsets);
    return layout;
}

TEST(SampleDataSet, NavigationFilesOpenThroughTheirCatalogueFolders)
{
    const CDataFileAccess access(kSampleRoot);
    EXPECT_EQ(access.GetDataFileFolder(116), "US\\");
    EXPECT_EQ(access.GetSubscriptionName(1), "US Navigation Data");

    struct Case {
        SNavRecordLayout layout;
        const char* ident;
        const char* name;
        int records;
    };
    const Case cases[] = {
        {Layout(116, "airport.dat", 40, 16, {0, 4, 8, 12}), "KSFO", "SFO", 14},
        {Layout(117, "vor.dat", 36, 8, {0, 4}), "OSI", "WOODSIDE", 9},
        {Layout(118, "ndb.dat", 28, 8, {0, 4}), "HMB", "HALF MOON", 3},
        {Layout(122, "wpt.dat", 12, 4, {0}), "MENLO", "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout.fileName);
        const CTestNavList list(c.layout, &access, kSampleRoot);
        ASSERT_TRUE(list.m_bLoaded);
        EXPECT_EQ(list.GetRecordCount(), c.records);
        EXPECT_EQ(list.GetCycle(), 290);
        const std::unique_ptr<CWaypoint> point(list.FindExact(c.ident));
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->GetName(), c.name);
    }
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
