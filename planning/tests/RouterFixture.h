#pragma once
// A small installed data set for the route builders: VORs, fixes and airways
// written with the data-set writers and installed as the application's lists.
// Each test draws its own corner of the map, far from the others.

#include "AirwayFileWriter.h"
#include "AirwayList.h"
#include "NavFilesFixture.h"
#include "NavListGlobals.h"
#include "VORList.h"
#include "WPTList.h"

#include <memory>
#include <string>
#include <vector>

// A segment of an airway between two points (lat, lon), MEA in feet.
inline SAirwaySegmentSource AirwaySegment(const std::string& airway, std::int32_t segmentClass, double lat1,
                                          double lon1, double lat2, double lon2, std::int32_t meaFt = 2000)
{
    return {airway, segmentClass, lat1, lon1, lat2, lon2, 0, 0, meaFt};
}

class RouterTest : public NavFilesTest {
protected:
    void SetUp() override
    {
        NavFilesTest::SetUp();
        // The airway file sits in "Nav" with the others.
        SCatalogue catalogue;
        for (std::int32_t id : {116, 117, 118, CAirwayList::kFileId, 122})
            catalogue.files.push_back({id, 1, 1, 0, "Nav", "Navigation", ""});
        ASSERT_TRUE(WriteCatalogue(catalogue, At("Services/Quazel/subdata.dat")));
        m_access = std::make_unique<CDataFileAccess>(Root());
    }
    void TearDown() override
    {
        theAirwayList = nullptr;
        theVORList = nullptr;
        theWPTList = nullptr;
        NavFilesTest::TearDown();
    }

    // Writes and installs the lists; CSV rows without their header.
    void Install(const std::string& vorRows, const std::string& fixRows,
                 const std::vector<SAirwaySegmentSource>& segments)
    {
        WriteVORs("ident,name,lat,lon,class,magvar,mhz\n" + vorRows);
        WriteFixes("ident,lat,lon\n" + fixRows);
        WriteDataFile(At("Nav/airway.dat"), AirwayFileBytes(3, 612, segments));
        vors = std::make_unique<CVORList>(DataRoot(), m_access.get());
        fixes = std::make_unique<CWPTList>(DataRoot(), m_access.get());
        airways = std::make_unique<CAirwayList>(DataRoot(), m_access.get());
        ASSERT_EQ(airways->GetSegmentCount(), static_cast<int>(segments.size()));
        theVORList = vors.get();
        theWPTList = fixes.get();
        theAirwayList = airways.get();
    }

    std::unique_ptr<CVORList> vors;
    std::unique_ptr<CWPTList> fixes;
    std::unique_ptr<CAirwayList> airways;
};
