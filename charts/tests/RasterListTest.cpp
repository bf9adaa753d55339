// The installed chart list: which files in which folders are charts, and
// which chart of a kind a lookup answers.

#include "RasterList.h"

#include "RasterChartFixture.h"
#include "ScratchFolder.h"

namespace {

class RasterList : public ScratchFolderTest {
protected:
    void WriteChart(const std::string& folder, const std::string& file, const SRasterIndex& index)
    {
        WriteRasterChart(At(folder), file, index, {});
    }

    std::string NameAt(const CRasterList& list, int kind, double latitude, double longitude)
    {
        CRasterChart* chart = list.FindChartAt(kind, CChartPoint(latitude, longitude));
        return chart ? chart->GetChartName() : "";
    }
};

TEST_F(RasterList, ChartsAreFoundTwoFolderLevelsDown)
{
    const SRasterIndex seattle = NorthUpChartIndex("Seattle SEC", 48, -123);
    WriteChart("Sectionals/Pacific", "Seattle", seattle);
    WriteChart("Sectionals/Pacific/Deeper", "Deep", seattle);
    WriteChart("Sectionals", "Shallow", seattle);
    WriteChart("Sectionals/Diagrams", "Diagram", seattle);
    WriteChart("Sectionals/Pacific", "Lower", seattle);
    std::filesystem::rename(At("Sectionals/Pacific/Lower.SEI2"), At("Sectionals/Pacific/Lower.sei2"));
    WriteChart("Tacs/Pacific", "Broken", seattle);
    std::filesystem::resize_file(At("Tacs/Pacific/Broken.SEI2"), 150);

    CRasterList list;
    list.LoadCharts(FolderAt(""));
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAt(0).GetChartName(), "Seattle");
    EXPECT_EQ(list.GetAt(0).GetRelativeFolder(), "Sectionals\\Pacific");
    EXPECT_TRUE(list.HasSectionals());
    EXPECT_FALSE(list.HasTACs());
    EXPECT_FALSE(list.HasWACs());
    EXPECT_EQ(NameAt(list, CRasterList::kSectional, 47.25, -122.25), "Seattle SEC");
    EXPECT_EQ(NameAt(list, CRasterList::kTerminalArea, 47.25, -122.25), "");
    EXPECT_EQ(NameAt(list, 7, 47.25, -122.25), "");
    EXPECT_EQ(CRasterList::KindName(CRasterList::kLowEnroute), "Low Enroute");
}

TEST_F(RasterList, LaterChartReplacesTheL21AndAnyOtherStopsTheScan)
{
    WriteChart("Sectionals/West", "A", NorthUpChartIndex("US-CONUS L-21", 48, -123));
    WriteChart("Sectionals/West", "B", NorthUpChartIndex("Seattle SEC", 48, -123));
    WriteChart("Sectionals/West", "C", NorthUpChartIndex("Klamath SEC", 48, -123));
    WriteChart("Sectionals/West", "D", NorthUpChartIndex("US-CONUS L-21", 45, -123));
    CRasterList list;
    list.LoadCharts(FolderAt(""));
    ASSERT_EQ(list.GetSize(), 4);
    // A later qualifying chart replaces the L-21; the first other wins.
    EXPECT_EQ(NameAt(list, CRasterList::kSectional, 47.5, -122.5), "Seattle SEC");
    EXPECT_EQ(NameAt(list, CRasterList::kSectional, 44.5, -122.5), "US-CONUS L-21");
}

TEST_F(RasterList, NearerOutlineCentreWinsBetweenL36AndL34)
{
    WriteChart("LowEnroutes/West", "L34", NorthUpChartIndex("US-CONUS L-34", 48, -123));
    WriteChart("LowEnroutes/West", "L36", NorthUpChartIndex("US-CONUS L-36", 48, -123, 0.3));
    SRasterIndex shifted = NorthUpChartIndex("US-CONUS L-36", 48, -123);
    for (SRegistrationPoint& point : shifted.outline)
        point.latitude -= 0.05;
    CRasterList list;
    list.LoadCharts(FolderAt(""));
    // Same outline centre: a tie, the L-34.
    EXPECT_EQ(NameAt(list, CRasterList::kLowEnroute, 47.6, -122.6), "US-CONUS L-34");
    WriteChart("LowEnroutes/West", "L36", shifted);
    CRasterList shiftedList;
    shiftedList.LoadCharts(FolderAt(""));
    EXPECT_EQ(NameAt(shiftedList, CRasterList::kLowEnroute, 47.4, -122.6), "US-CONUS L-36");
    EXPECT_EQ(NameAt(shiftedList, CRasterList::kLowEnroute, 47.6, -122.6), "US-CONUS L-34");
}

TEST_F(RasterList, MarginPositionsAndRectangles)
{
    // Each scan reaches a degree east and half a degree south of its grid.
    WriteChart("Sectionals/West", "Wide", NorthUpChartIndex("Wide SEC", 48, -123));
    WriteChart("Sectionals/West", "Other", NorthUpChartIndex("Other SEC", 48, -124.2));
    CRasterList list;
    list.LoadCharts(FolderAt(""));
    // Inside the grid but outside the outline box: that chart, although the
    // other's scan holds the position too.
    EXPECT_EQ(NameAt(list, CRasterList::kSectional, 47.95, -122.5), "Wide SEC");
    // Past the grid's east edge, inside the scan.
    EXPECT_EQ(NameAt(list, CRasterList::kSectional, 47.5, -121.5), "Wide SEC");
    // Outside every scan.
    EXPECT_EQ(NameAt(list, CRasterList::kSectional, 40, -100), "");

    const std::vector<CRasterChart*> near =
        list.GetChartsInRect(CRasterList::kSectional, CChartRect(-124.0, -123.4, 47.6, 47.4));
    ASSERT_EQ(near.size(), 2u);   // Wide's grid begins 0.4 degree east of the box
    EXPECT_TRUE(list.GetChartsInRect(CRasterList::kSectional, CChartRect(-130, -129, 47.6, 47.4)).empty());
}

// A chart whose grid runs from 179.5 E across the date line to 179.5 W, its
// eastern longitudes stored as the producer writes them (180.5 for 179.5 W).
TEST_F(RasterList, ChartAcrossTheDateLineIsFoundFromEitherSide)
{
    WriteChart("Sectionals/Alaska", "Aleutian", NorthUpChartIndex("Western Aleutian SEC", 53, 179.5));
    CRasterList list;
    list.LoadCharts(FolderAt(""));
    for (double longitude : {179.75, -180.25, -179.75}) {
        SCOPED_TRACE(longitude);
        EXPECT_EQ(NameAt(list, CRasterList::kSectional, 52.25, longitude), "Western Aleutian SEC");
        EXPECT_NE(list.FindChartContaining(CRasterList::kSectional, CChartPoint(52.25, longitude)), nullptr);
    }
    EXPECT_EQ(NameAt(list, CRasterList::kSectional, 52.25, 170.0), "");
    const struct {
        double west, east;
        std::size_t charts;
    } views[] = {{179.0, 179.2, 1}, {-181.0, -180.8, 1}, {179.8, -179.8, 1}, {170.0, 175.0, 0}, {-175.0, -170.0, 0}};
    for (const auto& view : views) {
        SCOPED_TRACE(std::to_string(view.west) + " " + std::to_string(view.east));
        EXPECT_EQ(list.GetChartsInRect(CRasterList::kSectional, CChartRect(view.west, view.east, 52.6, 52.4)).size(),
                  view.charts);
    }
}

} // namespace
