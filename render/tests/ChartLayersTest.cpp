// The plate-marker and scanned-chart coverage layers, built over the sample
// data set's plates, airports and Seattle chart, and the compositor's plate
// markers.

#include "AirportList.h"
#include "AirspaceGL.h"
#include "BuildImageBase.h"
#include "BuildImagePlate.h"
#include "BuildImageRaster.h"
#include "ChartGlobals.h"
#include "DataFileAccess.h"
#include "DisplayMapPrefs.h"
#include "DrawTextItem.h"
#include "DrawTextList.h"
#include "FinalDraw.h"
#include "GDImage.h"
#include "GLTestFixture.h"
#include "NavListGlobals.h"
#include "Plate.h"
#include "Plates.h"
#include "QzPaths.h"
#include "RasterList.h"
#include "RotatedCoordSystem.h"
#include "TipElement.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

namespace {

const std::string kDataRoot = std::string(qz::SourceDir()) + "/data/";
const CChartPoint kSeaTac(47.45, -122.31);

// The sample data set's airports, plates and charts, installed as the
// program's for the life of the object.
struct SSampleCharts {
    // The airport list is installed before the plates and charts load, while thePlates and
    // theRasterList are set only afterwards, so neither points at a half-loaded object.
    SSampleCharts()
    {
        theAirportList = &airports;
        plates.LoadBooks(kDataRoot + "US/", true);
        charts.LoadCharts(kDataRoot + "US/");
        thePlates = &plates;
        theRasterList = &charts;
    }
    // The globals are cleared here because the members they point to are destroyed right after
    // this body, and no global may outlive its object.
    ~SSampleCharts()
    {
        thePlates = nullptr;
        theRasterList = nullptr;
        theAirportList = nullptr;
    }

    // The order matters: airports takes the address of access, so access must be constructed first
    // and destroyed last of the two.
    CDataFileAccess access{kDataRoot};
    CAirportList airports{kDataRoot, &access};
    CPlates plates;
    CRasterList charts;
};

class ChartLayers : public ::testing::Test {
protected:

    // A built 400 x 300 view around Seattle with the layer.
    std::unique_ptr<CBuildImageBase> Build(int zoomLevel, CBaseLayer* layer, CFinalDraw* renderer = nullptr)
    {
        auto builder = std::make_unique<CBuildImageBase>(zoomLevel, &settings, nullptr, "", nullptr, false);
        builder->SetRenderer(renderer);
        // No test deletes the layer it made with new, and each reads its results through the raw
        // pointer only while the returned builder is alive.
        builder->AddLayer(layer);
        // The centre's pixel depends on the zoom level's projection, so it is asked of this
        // builder and worked out before the view parameters are set.
        const POINT pixel = builder->GetProjection()->PointToPixel(kSeaTac);
        builder->SetViewParams({0, 0, 400, 300}, pixel.x, pixel.y, 0);
        builder->SetCenterPoint(kSeaTac);
        builder->Build();
        return builder;
    }

    SSampleCharts sample;
    CPlates& plates = sample.plates;
    CRasterList& charts = sample.charts;
    CDisplayMapPrefs settings{nullptr};
};

TEST(PlateMarkers, MarkerSizeGrowsWithTheZoomLevelAndStopsAtLevelSeven)
{
    const int sizes[] = {5, 5, 6, 8, 10, 13, 20, 40, 40, 40};
    for (int level = 0; level <= 9; ++level)
        EXPECT_EQ(CBuildImagePlate::MarkerSize(level), sizes[level]) << level;
}

TEST_F(ChartLayers, PlateMarkersIndexTheirAirportsUnderTheirDiscs)
{
    auto* layer = new CBuildImagePlate;
    const auto builder = Build(5, layer);
    ASSERT_NE(layer->GetMarkerImage(), nullptr);
    ASSERT_FALSE(layer->GetPlateAirports().empty());

    const CPlate* seaTac = plates.FindFirstPlate("KSEA");
    const POINT pixel = builder->PointToPixel(seaTac->GetAirport()->GetPosition());
    // At level 5 the disc is 13 across, a radius of 6.5, so the point 6 right and 6 down, about
    // 8.5 away, is inside the disc's square but off the disc: picking has to follow the round
    // shape.
    const SPlateMap* picked = layer->MarkerAt(pixel.x, pixel.y);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->text, "SEATTLE/SEATTLE-TACOMA INTL");
    // Off every disc, and outside the picture, nothing is picked.
    EXPECT_EQ(layer->MarkerAt(pixel.x + 6, pixel.y + 6), nullptr);
    EXPECT_EQ(layer->MarkerAt(-1, 0), nullptr);
    EXPECT_EQ(layer->MarkerAt(400, 0), nullptr);

    bool tipFound = false;
    for (int i = 0; i < builder->GetTipList()->GetSize(); ++i)
        tipFound |= static_cast<CTipElement*>(builder->GetTipList()->GetAt(i))->GetText() ==
                    "SEATTLE-TACOMA INTL (KSEA)";
    EXPECT_TRUE(tipFound);
}

TEST_F(ChartLayers, TheSelectedAirportIsMarkedAndLabelledApart)
{
    auto* layer = new CBuildImagePlate;
    layer->SetSelectedIdent("KSEA");
    const auto builder = Build(5, layer);
    // The count guards against the loop passing on an empty list or one without KSEA, where the
    // comparisons inside it would find nothing wrong.
    int selected = 0;
    for (const SPlateMap& entry : layer->GetPlateAirports()) {
        const std::string ident = entry.plate->GetAirport()->GetIdent();
        EXPECT_EQ(entry.selected, ident == "KSEA") << ident;
        selected += entry.selected ? 1 : 0;
        for (int i = 0; i < builder->GetLabelList()->GetSize(); ++i) {
            const CDrawTextItem& label = *builder->GetLabelList()->ItemAt(i);
            if (label.GetText() == ident) {
                EXPECT_EQ(label.GetColor(), entry.selected ? 0x800000 : 0x008000) << ident;
            }
        }
    }
    EXPECT_EQ(selected, 1);
}

TEST_F(ChartLayers, PlateMarkersAtTheDeepestLevelsAndWithoutPlates)
{
    for (const int level : {7, 8}) {
        auto* layer = new CBuildImagePlate;
        const auto builder = Build(level, layer);
        EXPECT_NE(layer->GetMarkerImage(), nullptr) << level;
    }
    // Needs no restoring, since the sample's destructor sets it to null anyway. Without plates the
    // layer must make no picture at all rather than an empty one.
    thePlates = nullptr;
    auto* layer = new CBuildImagePlate;
    const auto builder = Build(5, layer);
    EXPECT_EQ(layer->GetMarkerImage(), nullptr);
    EXPECT_TRUE(layer->GetPlateAirports().empty());
}

TEST_F(ChartLayers, CoverageOutlinesTheChartsOfItsKindWithTheirNames)
{
    struct Case {
        int type;
        int outlines;
    } cases[] = {{CRasterList::kSectional, 1}, {CRasterList::kWAC, 0}, {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new compositor for each case keeps the outlines of one chart type from being counted
        // for the next; declared before the builder, it also outlives it.
        CFinalDraw renderer;
        auto* layer = new CBuildImageRaster;
        layer->SetChartType(c.type);
        const auto builder = Build(2, layer, &renderer);
        ASSERT_EQ(renderer.GetChartOutlineList().GetSize(), c.outlines);
        if (c.outlines == 0)
            continue;
        const auto& outline = *static_cast<CAirspaceGL*>(renderer.GetChartOutlineList().GetAt(0));
        EXPECT_NEAR(outline.GetColor().GetRed(), 128.0 / 255, 0.01);
        EXPECT_NEAR(outline.GetColor().GetAlpha(), 0.7, 0.01);
        const int count = outline.GetPoints().GetSize();
        // The outline is closed by repeating its first point, so a chart outline of 4 points would
        // give 5. Stopping on a mismatch also guarantees a point for the two reads below.
        ASSERT_EQ(count, charts.GetAt(0).GetChart()->GetOutline().GetSize() + 1);
        const auto* first = static_cast<CChartPoint*>(outline.GetPoints().GetAt(0));
        const auto* last = static_cast<CChartPoint*>(outline.GetPoints().GetAt(count - 1));
        EXPECT_EQ(first->GetLatitude(), last->GetLatitude());
        EXPECT_EQ(first->GetLongitude(), last->GetLongitude());
        bool labelled = false;
        for (int i = 0; i < builder->GetLabelList()->GetSize(); ++i)
            labelled |= builder->GetLabelList()->ItemAt(i)->GetText() == charts.GetAt(0).GetChart()->GetChartName();
        EXPECT_TRUE(labelled);
    }
    // Without a compositor the layer has nothing to draw into.
    auto* layer = new CBuildImageRaster;
    const auto builder = Build(2, layer);
    EXPECT_EQ(layer->GetChartType(), 0);
}

// A compositor frame of 400 x 300 around Seattle at zoom level 5.
class PlateMarkerFrames : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        renderer.CreateContext(400, 300, true);
        BuildView(5, kSeaTac);
    }
    // A built view around the centre at the zoom level.
    void BuildView(int zoomLevel, const CChartPoint& centre)
    {
        // No layer is added, so discs in these frames come from the compositor and not from
        // CBuildImagePlate.
        builder = std::make_unique<CBuildImageBase>(zoomLevel, &settings, nullptr, "", nullptr, false);
        const POINT pixel = builder->GetProjection()->PointToPixel(centre);
        builder->SetViewParams({0, 0, 400, 300}, pixel.x, pixel.y, 0);
        builder->SetCenterPoint(centre);
        builder->SetRenderer(&renderer);
        builder->Build();
    }
    // The frame around the view's centre.
    const CGDImage& DrawFrame()
    {
        renderer.DrawView(*builder, settings, {400, 300}, builder->GetCenterPoint(), nullptr, true);
        return *settings.GetMapSnapshot();
    }
    static bool IsGreen(const CGDImage& frame, int x, int y)
    {
        const int pixel = frame.GetPixel(x, y);
        // A marker green such as 0x008000 passes with 128 against 96 and two zeros; white fails,
        // as its other channels are not below 48.
        return ((pixel >> 8) & 0xFF) > 0x60 && (pixel >> 16) < 0x30 && (pixel & 0xFF) < 0x30;
    }
    // Green pixels within 4 of the airport's window pixel.
    int GreenAround(const CChartPoint& position)
    {
        const CGDImage& frame = DrawFrame();
        const POINT at = builder->PointToPixel(position);
        int green = 0;
        // A square of 9 by 9, or 81 pixels. At level 5 the disc is 16 across, so even the square's
        // corners, about 5.7 from the centre, lie within its radius of 8.
        for (int y = at.y - 4; y <= at.y + 4; ++y) {
            for (int x = at.x - 4; x <= at.x + 4; ++x)
                green += IsGreen(frame, x, y) ? 1 : 0;
        }
        return green;
    }

    SSampleCharts sample;
    CPlates& plates = sample.plates;
    CFinalDraw renderer;
    CDisplayMapPrefs settings{nullptr};
    std::unique_ptr<CBuildImageBase> builder;
};

TEST(PlateMarkers, CompositorDiscGrowsWithTheZoomLevel)
{
    const int sizes[] = {7, 8, 10, 12, 16, 25, 50, 50};
    for (int level = 1; level <= 8; ++level)
        EXPECT_EQ(CFinalDraw::PlateMarkerSize(level), sizes[level - 1]) << level;
}

TEST_F(PlateMarkerFrames, GreenDiscsOnThePlateAirportsWhileTheSwitchIsOn)
{
    const CChartPoint seaTac = plates.FindFirstPlate("KSEA")->GetAirport()->GetPosition();
    // With the switch off the place has no green of its own, so the green counted later can be put
    // down to the disc.
    EXPECT_EQ(GreenAround(seaTac), 0);
    EXPECT_FALSE(renderer.TakePlateAirportsRenewed());
    EXPECT_TRUE(renderer.GetPlateAirports().empty());

    // Only the setting changes and the view is not built again: the next frame itself has to pick
    // up the switch.
    settings.SetProcMarkers(1);
    EXPECT_GT(GreenAround(seaTac), 20);
    EXPECT_TRUE(renderer.TakePlateAirportsRenewed());
    bool listed = false;
    for (const SPlateMap& entry : renderer.GetPlateAirports())
        listed |= entry.plate->GetAirport()->GetIdent() == "KSEA";
    EXPECT_TRUE(listed);
    // The same view again: the list stands and nobody is told.
    GreenAround(seaTac);
    // The flag read as true above must be down after one more frame of the same view, so a new
    // list is reported once.
    EXPECT_FALSE(renderer.TakePlateAirportsRenewed());
}

// The disc sits on the airport at the levels whose picture is padded to a
// power of two (50 and 100 pixels become 64 and 128).
TEST_F(PlateMarkerFrames, DiscsAreCentredOnTheirAirports)
{
    settings.SetProcMarkers(1);
    const CChartPoint seaTac = plates.FindFirstPlate("KSEA")->GetAirport()->GetPosition();
    for (const int level : {6, 7}) {
        // Centring on the airport keeps a disc of up to 50 pixels well inside the 400 x 300 frame,
        // so the runs end at its rim and not at an edge.
        BuildView(level, seaTac);
        const CGDImage& frame = DrawFrame();
        const POINT at = builder->PointToPixel(seaTac);
        // If the middle were not green, both runs would be 0 and the symmetry checks would pass
        // without a disc.
        ASSERT_TRUE(IsGreen(frame, at.x, at.y)) << level;
        // The green run through the airport along its row and its column.
        const auto extent = [&](int dx, int dy) {
            // Counts green pixels beyond the airport's own, which is left out; the width check
            // below adds it back, so 12 to each side and 1 make the 25 of level 6.
            int steps = 0;
            while (IsGreen(frame, at.x + (steps + 1) * dx, at.y + (steps + 1) * dy))
                ++steps;
            return steps;
        };
        EXPECT_NEAR(extent(1, 0), extent(-1, 0), 2) << level;
        EXPECT_NEAR(extent(0, 1), extent(0, -1), 2) << level;
        EXPECT_NEAR(extent(1, 0) + extent(-1, 0) + 1, CFinalDraw::PlateMarkerSize(level), 2) << level;
    }
}

} // namespace
