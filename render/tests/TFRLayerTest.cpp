// The TFR layer: each restriction's own picture with its hatched band and
// outline along the inside of the boundary, one group per circle, holes for
// cut-outs, and the map pass's tips, tip bands and labels.

#include "BuildImageBase.h"
#include "BuildTFRLayer.h"
#include "ChartCoordObject.h"
#include "DisplayMapPrefs.h"
#include "DrawTextItem.h"
#include "DrawTextList.h"
#include "GDImage.h"
#include "MapViewRules.h"
#include "PixelBlock.h"
#include "NavListGlobals.h"
#include "RotatedCoordSystem.h"
#include "TFRList.h"
#include "TFRObject.h"
#include "TFRShapeObject.h"
#include "TipElement.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRed = CBuildTFRLayer::kColor;

// A TFR set read from (notice, boundary) pairs.
class TFRSet {
public:
    explicit TFRSet(const std::vector<std::pair<std::string, std::string>>& restrictions)
    {
        std::string body;
        for (size_t i = 0; i < restrictions.size(); ++i) {
            const std::string name = "TFR" + std::to_string(i + 1);
            body += "<" + name + "><NID>" + restrictions[i].first + "</NID><BOUND>" + restrictions[i].second
                    + "</BOUND></" + name + ">";
        }
        auto* parser = new CXercesXMLParser;
        parser->SetDoc("<TFRSET><TFRCOUNT>" + std::to_string(restrictions.size()) + "</TFRCOUNT>" + body
                       + "</TFRSET>");
        list.ReadXml(parser);
    }
    ~TFRSet() { list.DeleteAll(); }
    const CGDImage& Picture(int tfr) const { return *list.GetImageAt(list.GetTFR(tfr)->GetImageIndex()); }

    CTFRList list;
};

// Pixel of a point in a restriction's picture.
POINT InPicture(const CTFRObject& tfr, double latitude, double longitude)
{
    const POINT p = tfr.GetImageMapping().PointToPixel(CChartPoint(latitude, longitude));
    return {p.x + 1, p.y + 1};
}

// A map build at the zoom level around the centre with the layer, placed as
// the map window places it: east of the date line a turn west. readsItems:
// the window reads the items under the pointer.
struct SMapBuild {
    SMapBuild(int zoom, CBuildTFRLayer* layer, const CChartPoint& centre = CChartPoint(47.5, -122.3),
              int width = 800, int height = 600, bool readsItems = true)
        : builder(zoom, &settings, nullptr, "", nullptr, true)
    {
        const POINT pixel = builder.GetProjection()->PointToPixel(WithinScrollBoxTurn(centre));
        builder.SetViewParams({0, 0, width, height}, pixel.x, pixel.y, 0);
        builder.SetCenterPoint(centre);
        if (!readsItems)
            builder.LetTipPictureBeSizeOnly();
        builder.AddLayer(layer);
        builder.Build();
    }
    std::vector<std::string> Labels() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < builder.GetLabelList()->GetSize(); ++i)
            texts.push_back(builder.GetLabelList()->ItemAt(i)->GetText());
        return texts;
    }
    int TipPixels(int tip) const
    {
        int count = 0;
        const CGDImage& tips = *builder.GetTipImage();
        for (int y = 0; y < tips.GetHeight(); ++y)
            for (int x = 0; x < tips.GetWidth(); ++x)
                count += tips.GetPixel(x, y) == tip;
        return count;
    }

    CDisplayMapPrefs settings{nullptr};
    CBuildImageBase builder;
};

CBuildTFRLayer* ShownLayer(CTFRList& list, int labels = 1)
{
    auto* layer = new CBuildTFRLayer(&list);
    layer->SetDisplayFlags(1, labels);
    return layer;
}

const std::string kCircle = "CN47.5W122.3R05.000";
const std::string kCircleWithHole = "CN47.5W122.3R05.000BCN47.5W122.3R02.000";
const std::string kTwoCircles = "CN47.5W122.5R03.000RCN47.5W122.1R03.000";

} // namespace

TEST(TFRPicture, ACircleGetsAHatchedBandAndOutlineInsideItsBoundaryOnly)
{
    TFRSet set({{"1/1111", kCircle}});
    CBuildTFRLayer layer(&set.list);
    layer.SetDisplayFlags(1, 0);
    layer.Draw(nullptr, 0);

    ASSERT_EQ(set.list.GetImagesRendered(), 1);
    const CTFRObject& tfr = *set.list.GetTFR(0);
    ASSERT_EQ(tfr.GetImageIndex(), 0);
    const CGDImage& picture = set.Picture(0);
    ASSERT_EQ(picture.GetWidth(), CBuildTFRLayer::kRasterSize);
    // The box maps onto 0 .. 253 and the shape is drawn one pixel in.
    const POINT north = InPicture(tfr, 47.5 + 5.0 / 60, -122.3);
    EXPECT_NEAR(north.y, 1, 1);
    EXPECT_EQ(picture.GetPixel(north.x, north.y + 1), kRed);       // the outline
    EXPECT_EQ(picture.GetPixel(128, 128), 0);                       // the middle stays clear
    EXPECT_EQ(picture.GetPixel(2, 2), 0);                           // outside the circle
    // The band is hatched: some of it red, some clear.
    int red = 0;
    int clear = 0;
    for (int y = north.y + 3; y < north.y + 9; ++y)
        for (int x = north.x - 3; x <= north.x + 3; ++x)
            (picture.GetPixel(x, y) == kRed ? red : clear) += 1;
    EXPECT_GT(red, 0);
    EXPECT_GT(clear, 0);
}

TEST(TFRPicture, ACutOutLeavesAHoleOutlinedAlongItsOwnEdge)
{
    TFRSet set({{"1/1111", kCircle}, {"2/2222", kCircleWithHole}});
    CBuildTFRLayer layer(&set.list);
    layer.SetDisplayFlags(1, 0);
    layer.Draw(nullptr, 0);

    const CTFRObject& holed = *set.list.GetTFR(1);
    const CGDImage& plain = set.Picture(0);
    const CGDImage& picture = set.Picture(1);
    const POINT holeNorth = InPicture(holed, 47.5 + 2.0 / 60, -122.3);
    // Just outside the hole lies inside the area: outlined there only with the hole.
    EXPECT_EQ(picture.GetPixel(holeNorth.x, holeNorth.y - 1), kRed);
    EXPECT_EQ(plain.GetPixel(holeNorth.x, holeNorth.y - 1), 0);
    // Inside the hole nothing is drawn.
    EXPECT_EQ(picture.GetPixel(holeNorth.x, holeNorth.y + 2), 0);
    EXPECT_EQ(picture.GetPixel(128, 128), 0);
}

TEST(TFRPicture, PicturesAreSharedMadeOnceAndNeverForAFlatBoundary)
{
    TFRSet set({{"1/1111", kCircle}, {"2/2222", "LN47.5W122.3LN47.5W122.2LN47.5W122.1"}, {"3/3333", kCircle}});
    CBuildTFRLayer layer(&set.list);
    layer.SetDisplayFlags(1, 0);
    layer.Draw(nullptr, 0);
    EXPECT_EQ(set.list.GetTFR(0)->GetImageIndex(), 0);
    EXPECT_EQ(set.list.GetTFR(1)->GetImageIndex(), -1);
    EXPECT_EQ(set.list.GetTFR(2)->GetImageIndex(), 0);

    // Hidden: nothing happens; a second pass keeps the pictures.
    TFRSet hidden({{"1/1111", kCircle}});
    CBuildTFRLayer off(&hidden.list);
    off.Draw(nullptr, 0);
    EXPECT_EQ(hidden.list.GetImagesRendered(), 0);
    layer.Draw(nullptr, 0);
    EXPECT_EQ(set.list.GetImageAt(1), nullptr);

    // The map window's layer draws whichever set is current when it draws.
    CBuildTFRLayer current;
    current.UseCurrentSet();
    current.SetDisplayFlags(1, 0);
    g_pTFRList = &hidden.list;
    current.Draw(nullptr, 0);
    g_pTFRList = nullptr;
    EXPECT_EQ(hidden.list.GetImagesRendered(), 1);
}

TEST(TFRMapPass, EachCircleIsAGroupWithItsTipBandAndLabel)
{
    TFRSet set({{"4/4444", kTwoCircles}, {"5/5555", kCircleWithHole}});
    SMapBuild map(8, ShownLayer(set.list));

    const CCoreList& tips = *map.builder.GetTipList();
    ASSERT_EQ(tips.GetSize(), 3);
    const auto* first = static_cast<const CTipElement*>(tips.GetAt(0));
    const auto* third = static_cast<const CTipElement*>(tips.GetAt(2));
    EXPECT_EQ(first->GetText(), "4/4444");
    EXPECT_EQ(first->GetIndex(), 0);
    EXPECT_EQ(first->GetKind(), CBuildTFRLayer::kTipKind);
    EXPECT_EQ(third->GetIndex(), 1);
    // The first tip's band is there too: tip 0 is not lost as the clear colour.
    for (int tip = 0; tip < 3; ++tip)
        EXPECT_GT(map.TipPixels(tip), 100) << tip;
    // The hole's middle and the circle's middle find no tip.
    const POINT centre = map.builder.GetImageCoords()->PointToPixel(CChartPoint(47.5, -122.3));
    EXPECT_EQ(map.builder.GetTipImage()->GetPixel(centre.x, centre.y), CBuildImageBase::kNoTip);

}

// A map that reads no items under the pointer (a tile's) lists the same
// tips and labels, and the pass makes none of its working pictures, each the
// map's size, for tip bands no one reads.
TEST(TFRMapPass, AMapThatReadsNoItemsGetsItsLabelsWithoutWorkingPictures)
{
    TFRSet set({{"4/4444", kTwoCircles}, {"5/5555", kCircleWithHole}});
    // Also makes the restrictions' own pictures, and leaves the map's
    // pictures in the pool for the build below.
    const std::vector<std::string> labels = SMapBuild(8, ShownLayer(set.list)).Labels();
    const std::size_t heldBefore = PixelBlockBytesHeld();
    ResetPixelBlockPeak();
    const SMapBuild map(8, ShownLayer(set.list), CChartPoint(47.5, -122.3), 800, 600, false);
    EXPECT_LT(PixelBlockPeakBytes() - heldBefore, std::size_t(800) * 600 * 4);
    EXPECT_EQ(map.Labels(), labels);
    EXPECT_EQ(map.builder.GetTipList()->GetSize(), 3);
}

// Each group is named once on the map: in the first build, which also makes
// the pictures, and in a later one over pictures already made.
TEST(TFRMapPass, EachGroupIsLabelledOnce)
{
    TFRSet set({{"4/4444", kTwoCircles}, {"5/5555", kCircleWithHole}, {"6/6666", kCircle}});
    for (const char* build : {"first", "later"}) {
        SCOPED_TRACE(build);
        const std::vector<std::string> labels = SMapBuild(8, ShownLayer(set.list)).Labels();
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "4/4444"), 2);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "5/5555"), 1);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "6/6666"), 1);
        EXPECT_EQ(labels.size(), 4u);
    }
}

TEST(TFRMapPass, FarZoomsLabelTFRAndRestrictionsReachingFarOutGetNoTip)
{
    TFRSet set({{"6/6666", kCircle}, {"7/7777", "LN47.5W122.3LN49.5W122.3LN49.5W122.0"}});
    SMapBuild map(2, ShownLayer(set.list));
    for (const std::string& label : map.Labels())
        EXPECT_EQ(label, "TFR");

    TFRSet near({{"6/6666", kCircle}, {"7/7777", "LN47.5W122.3LN49.5W122.3LN49.5W122.0"}});
    SMapBuild close(8, ShownLayer(near.list, 0));
    ASSERT_EQ(close.builder.GetTipList()->GetSize(), 1);
    EXPECT_EQ(static_cast<const CTipElement*>(close.builder.GetTipList()->GetAt(0))->GetText(), "6/6666");
    EXPECT_TRUE(close.Labels().empty());
}

// Each circle's name stands at that circle's own north-east corner, wherever
// the restriction's other circles lie: south-west of an earlier one, after
// one too far out to be drawn, or before one too far out (which gets none).
TEST(TFRMapPass, EachCircleIsLabelledAtItsOwnCorner)
{
    const std::string inView = "CN47.4W122.5R03.000";
    const std::string northEast = "CN47.6W122.1R03.000";
    const std::string farNorthEast = "CN49.8W119.0R03.000";
    const struct {
        const char* name;
        std::string boundary;
        std::vector<int> labelledShapes;
    } cases[] = {
        {"south-west of an earlier circle", northEast + "R" + inView, {0, 1}},
        {"after a circle far out", farNorthEast + "R" + inView, {1}},
        {"before a circle far out", inView + "R" + farNorthEast, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TFRSet set({{"4/4444", c.boundary}});
        const SMapBuild map(8, ShownLayer(set.list));
        const CDrawTextList& labels = *map.builder.GetLabelList();
        ASSERT_EQ(labels.GetSize(), static_cast<int>(c.labelledShapes.size()));
        for (size_t k = 0; k < c.labelledShapes.size(); ++k) {
            const CTFRShapeObject& circle = *set.list.GetTFR(0)->GetShape(c.labelledShapes[k]);
            double north = -90;
            double east = -180;
            for (int p = 0; p < circle.GetPointCount(); ++p) {
                north = std::max(north, circle.GetPoint(p)->GetLatitude());
                east = std::max(east, circle.GetPoint(p)->GetLongitude());
            }
            const POINT corner = map.builder.GetImageCoords()->PointToPixel(CChartPoint(north, east));
            EXPECT_EQ(labels.ItemAt(static_cast<int>(k))->GetAnchor().x, corner.x) << k;
            EXPECT_EQ(labels.ItemAt(static_cast<int>(k))->GetAnchor().y, corner.y) << k;
        }
    }
}

// Near the date line the restrictions on its far side are met in the view's
// turn of longitudes: each gets its tip band and its label.
TEST(TFRMapPass, RestrictionsAcrossTheDateLineGetTheirTipsAndLabels)
{
    struct Case {
        const char* where;
        CChartPoint centre;
    } cases[] = {
        {"west of the line", CChartPoint(52.0, -179.9)},
        {"east of the line", CChartPoint(52.0, 179.9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The last two cross the line within their own shapes: a circle on
        // it and a box of points either side of it.
        TFRSet set({{"8/8888", "CN52.0E179.8R03.000"}, {"9/9999", "CN52.0W179.8R03.000"},
                    {"7/7777", "CN51.8E180.0R03.000"},
                    {"6/6666", "LN52.15E179.9LN52.15W179.9LN52.25W179.9LN52.25E179.9LN52.15E179.9"}});
        SMapBuild map(7, ShownLayer(set.list), c.centre);
        ASSERT_EQ(map.builder.GetTipList()->GetSize(), 4);
        const std::vector<std::string> labels = map.Labels();
        for (int tfr = 0; tfr < 4; ++tfr) {
            SCOPED_TRACE(set.list.GetTFR(tfr)->GetNotice());
            EXPECT_GT(map.TipPixels(tfr), 100);
            EXPECT_EQ(std::count(labels.begin(), labels.end(), set.list.GetTFR(tfr)->GetNotice()), 1);
            // Its picture spans the shape, not the world round the other way.
            const CTFRObject& restriction = *set.list.GetTFR(tfr);
            ASSERT_GE(restriction.GetImageIndex(), 0);
            CChartRect box;
            restriction.GetImageMapping().PixelRectToChartRect(restriction.GetImageMapping().GetPixelRect(), box);
            EXPECT_LT(box.GetEast() - box.GetWest(), 1.0);
            const CGDImage& picture = set.Picture(tfr);
            int red = 0;
            for (int y = 0; y < picture.GetHeight(); ++y)
                for (int x = 0; x < picture.GetWidth(); ++x)
                    red += picture.GetPixel(x, y) == kRed;
            EXPECT_GT(red, 1000) << "its band and outline";
        }
    }
}
