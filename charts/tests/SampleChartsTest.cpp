// The sample chart data of data/ reads back through every reader: plates,
// diagrams, directory pages and the scanned chart around Seattle.

#include "AFDBookList.h"
#include "AirportList.h"
#include "AptDiagramList.h"
#include "DataFileAccess.h"
#include "GDImage.h"
#include "NavListGlobals.h"
#include "Plates.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const std::string kBooksRoot = std::string(qz::SourceDir()) + "/data/US/";
const CChartPoint kSeattleTacoma(47.44988888, -122.31177777);

TEST(SampleCharts, PlatesDiagramsAndDirectoryPagesOfTheSampleAirports)
{
    CPlates plates;
    plates.LoadBooks(kBooksRoot, false);
    CAptDiagramList diagrams;
    ASSERT_TRUE(diagrams.LoadIndex(kBooksRoot + "US/"));
    CAFDBookList directory;
    directory.LoadBooks(kBooksRoot);
    ASSERT_EQ(directory.GetSize(), 1);
    for (const char* ident : {"KSEA", "KBFI", "KRNT", "KPAE"}) {
        SCOPED_TRACE(ident);
        ASSERT_TRUE(plates.HasPlates(ident));
        const std::unique_ptr<CGDImage> page(plates.FindFirstPlate(ident)->LoadPageImage());
        EXPECT_EQ(page->GetWidth(), 800);
        EXPECT_EQ(page->GetHeight(), 1275);
        const std::unique_ptr<CGDImage> diagram(diagrams.LoadDiagramImage(ident));
        ASSERT_NE(diagram, nullptr);
        EXPECT_EQ(diagram->GetWidth(), 600);
        const int pageIndex = directory.FindAirportInBook(0, std::string(ident).substr(1));
        ASSERT_GE(pageIndex, 0);
        EXPECT_NE(std::unique_ptr<CGDImage>(directory.LoadPage(0, pageIndex)), nullptr);
    }
    // The plate of Seattle-Tacoma is drawn around its reference point.
    const CPlate& plate = *plates.FindFirstPlate("SEA");
    const SImagePoint centre = plate.PointToPixel(kSeattleTacoma);
    EXPECT_EQ(centre.x, int(451 * 800.0 / 903));
    EXPECT_EQ(centre.y, int(725 * 1275.0 / 1386));
}

TEST(SampleCharts, ScannedChartShowsTheSampleAirportsWhereTheyAreDrawn)
{
    CRasterList charts;
    charts.LoadCharts(kBooksRoot);
    ASSERT_EQ(charts.GetSize(), 1);
    CRasterChart* chart = charts.FindChartAt(CRasterList::kSectional, kSeattleTacoma);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->GetChartName(), "Seattle Sample");
    EXPECT_NEAR(chart->GetPixelsPerNm(), 16, 0.1);
    // Drawn at a quarter degree to 162 x 240 pixels from 48.25 N 122.75 W.
    const SImagePoint pixel = chart->PointToPixel(kSeattleTacoma, 0);
    EXPECT_NEAR(pixel.x, (-122.31177777 + 122.75) * 4 * 162, 1);
    EXPECT_NEAR(pixel.y, (48.25 - 47.44988888) * 4 * 240, 1);
    const std::unique_ptr<CGDImage> image(chart->BuildRawImage(pixel.x - 20, pixel.y - 20, pixel.x + 20, pixel.y + 20, 0));
    // The runways, in purple (as near as the tile's palette holds it).
    int purple = 0;
    for (int y = 0; y < image->GetHeight(); ++y)
        for (int x = 0; x < image->GetWidth(); ++x) {
            const int colour = image->GetPixel(x, y);
            const int red = colour >> 16 & 0xFF, green = colour >> 8 & 0xFF, blue = colour & 0xFF;
            purple += red > green + 40 && blue > green + 40;
        }
    EXPECT_GT(purple, 20);
}

// With the data set's airports installed, the plates know their airports and
// the directory book names its airports by their ICAO identifiers.
class SampleChartsWithAirports : public ::testing::Test {
protected:
    void SetUp() override { theAirportList = &airports; }
    void TearDown() override { theAirportList = nullptr; }

    const std::string dataRoot = std::string(qz::SourceDir()) + "/data/";
    CDataFileAccess access{dataRoot};
    CAirportList airports{dataRoot, &access};
};

TEST_F(SampleChartsWithAirports, PlateMarkersInABoxAndDirectoryIdents)
{
    CPlates plates;
    plates.LoadBooks(kBooksRoot, true);
    ASSERT_NE(plates.FindFirstPlate("KSEA")->GetAirport(), nullptr);
    EXPECT_EQ(plates.FindFirstPlate("KSEA")->GetAirport()->GetIdent(), "KSEA");
    // The box's south edge runs through Seattle-Tacoma: the airport is in.
    const double south = plates.FindFirstPlate("KSEA")->GetAirport()->GetPosition().GetLatitude();
    std::vector<std::string> texts;
    for (const SPlateMap& marker : plates.GetPlateAirportsInRect(CChartRect(-122.5, -122.0, 47.6, south)))
        texts.push_back(marker.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"RENTON/RENTON MUNI", "SEATTLE/BOEING FLD/KING COUNTY INTL",
                                               "SEATTLE/SEATTLE-TACOMA INTL"}));

    CAFDBookList directory;
    directory.LoadBooks(kBooksRoot);
    EXPECT_EQ(directory.FindBookForAirport("KPAE"), 0);
    EXPECT_EQ(directory.FindBookForAirport("PAE"), -1);
}

} // namespace
