/*
 * Checks the items laid over the map: outlines and their colours, grid lines with ticks, cached
 * icons and cached text pictures. The first tests look only at the state the shapes keep, while
 * the icon and text tests run on the GL fixture and read back texels, pictures or a finished
 * frame. Icon and text lookups go through the global pointers g_pFindIcon and g_pTextItems, so the
 * fixtures set or clear them around each test. The caches are checked by pointer: the same key
 * must give the same item, and a changed key another one.
 */
#include "AirspaceGL.h"
#include "ChartPointListGL.h"
#include "GLTestFixture.h"
#include "GDTextItemList.h"
#include "IconsGL.h"
#include "LatLngsGL.h"
#include "OpenGLTextItem.h"

#include <vector>

namespace {

TEST(OverlayItems, OutlinesAreDrawnOnlyWithAWorkableCount)
{
    std::vector<CChartPoint> points(10000, CChartPoint(47, -122));
    struct Case { int count; bool drawn; };
    // Both ends of the range are tried from each side: 1 and 9999 points can be drawn, 0 and 10000
    // cannot. The vector holds 10000 points, so even the largest count stays inside it.
    const Case cases[] = {{0, false}, {1, true}, {9999, true}, {10000, false}};
    for (const Case& c : cases) {
        CChartPointListGL shape;
        shape.SetPoints(points.data(), c.count);
        EXPECT_EQ(shape.IsDrawable(), c.drawn) << c.count;
        CAirspaceGL outline;
        for (int i = 0; i < c.count; ++i)
            outline.AddPoint(points[i]);
        EXPECT_EQ(outline.IsDrawable(), c.drawn) << c.count;
    }
    // A count of 12 is within the range, so here the null pointer alone must make the shape
    // undrawable.
    CChartPointListGL none;
    none.SetPoints(nullptr, 12);
    EXPECT_FALSE(none.IsDrawable());
}

TEST(OverlayItems, OutlineColoursAreTranslucentAndDashable)
{
    CChartPointListGL shape;
    // SetColor reads 0xRRGGBB, so 0x33 becomes red 51 / 255 = 0.2. The number carries no alpha;
    // 0.7 comes with the call.
    shape.SetColor(0x3366CC);
    EXPECT_FLOAT_EQ(shape.GetColor().GetRed(), 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(shape.GetColor().GetGreen(), 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(shape.GetColor().GetBlue(), 0xCC / 255.0f);
    EXPECT_FLOAT_EQ(shape.GetColor().GetAlpha(), 0.7f);
    EXPECT_EQ(shape.GetColor().GetStipple(), COpenGLColor::kSolid);
    shape.SetDashed(true);
    // In this 16-bit pattern 0xF0F0 alternates four pixels on with four off, and 0xFFFF leaves no
    // gaps.
    EXPECT_EQ(shape.GetColor().GetStipple(), 0xF0F0);
    shape.SetDashed(false);
    EXPECT_EQ(shape.GetColor().GetStipple(), 0xFFFF);
    shape.SetDashed(true);
    shape.SetColor(0xFF0000);      // a new colour starts solid
    EXPECT_EQ(shape.GetColor().GetStipple(), COpenGLColor::kSolid);

    CAirspaceGL outline;
    outline.SetColor(0x00FF00);
    EXPECT_FLOAT_EQ(outline.GetColor().GetGreen(), 1.0f);
    EXPECT_FLOAT_EQ(outline.GetColor().GetAlpha(), 0.7f);

    // The same number goes in as for the shape above, but the byte order is reversed: red and blue
    // change places.
    COpenGLColor colorRef;
    colorRef.SetColorRef(0x3366CC);  // red in the low byte
    EXPECT_FLOAT_EQ(colorRef.GetRed(), 0xCC / 255.0f);
    EXPECT_FLOAT_EQ(colorRef.GetBlue(), 0x33 / 255.0f);
}

TEST(OverlayItems, GridLineKeepsCopiesOfItsPoints)
{
    CLatLngsGL meridian(true);
    // One point object is reused and moved after each add. If the line kept its address, the ticks
    // at 45 and 45.5 would both read 0 by the end.
    CChartPoint tick(45, -100);
    meridian.SetEnds(CChartPoint(40, -100), CChartPoint(50, -100));
    meridian.AddBigTick(tick);
    tick.SetLatitude(45.5);
    meridian.AddSmallTick(tick);
    meridian.AddSmallTick(CChartPoint(46.5, -100));
    tick.SetLatitude(0);
    EXPECT_TRUE(meridian.IsMeridian());
    EXPECT_EQ(meridian.GetEnd(), CChartPoint(50, -100));
    ASSERT_EQ(meridian.GetBigTicks().GetSize(), 1);
    ASSERT_EQ(meridian.GetSmallTicks().GetSize(), 2);
    EXPECT_EQ(*static_cast<CChartPoint*>(meridian.GetBigTicks().GetAt(0)), CChartPoint(45, -100));
    EXPECT_EQ(*static_cast<CChartPoint*>(meridian.GetSmallTicks().GetAt(0)), CChartPoint(45.5, -100));
}

class IconCache : public GLTest {
protected:
    void TearDown() override
    {
        g_pFindIcon = nullptr;
        GLTest::TearDown();
    }
    static CGDImage* Checkpoint(const std::string& name)
    {
        // The icon is static, so each call returns the same object, and what the test paints
        // through its own pointer is what the list's lookup finds.
        static CGDImage icon(12, 12);
        return name == "checkpoint.png" ? &icon : nullptr;
    }
};

TEST_F(IconCache, OneItemPerKeyWithTheCheckpointIcon)
{
    UseMaster();
    g_pFindIcon = &IconCache::Checkpoint;
    CGDImage* icon = Checkpoint("checkpoint.png");
    // The fill is expected back as the transparent colour. The red square covers the middle,
    // including pixel (6, 6).
    icon->FillAll(0xFAFAFF);
    icon->DrawRectangle({4, 4, 8, 8}, 0xFF0000, true);
    CIconsGLList list;
    CIconsGL* route = list.FindOrAdd(CIconsGLList::kRoutePoint);
    EXPECT_EQ(list.FindOrAdd(CIconsGLList::kRoutePoint), route);
    EXPECT_NE(list.FindOrAdd(7), route);
    EXPECT_EQ(list.GetSize(), 2);
    ASSERT_NE(route->GetIcon(), nullptr);
    EXPECT_EQ(route->GetIcon()->GetPixel(6, 6), icon->GetPixel(6, 6));
    EXPECT_EQ(route->GetIcon()->GetTransparentColor(), 0xFAFAFF);

    CGLTexture* texture = route->GetTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(route->GetTexture(), texture);
    const STexels texels(*texture);
    // Texel 8 of 16 corresponds to pixel 8 * 12 / 16 = 6, inside the red square, so it is nearly
    // opaque; texel (0, 0) comes from the fill and is clear.
    EXPECT_EQ(texels.width, 16);            // resampled from 12
    EXPECT_EQ(texels.Alpha(0, 0), 0);
    EXPECT_EQ(texels.Alpha(8, 8), 254);
    list.DeleteAll();

    // Without the icon the item draws nothing.
    g_pFindIcon = nullptr;
    CIconsGLList bare;
    EXPECT_EQ(bare.FindOrAdd(1)->GetTexture(), nullptr);
    COpenGLOb ob;
    // Nothing is asserted here: the call only has to return when the item has no texture.
    ob.DrawIconCentered(5, 5, *bare.FindOrAdd(1));
    bare.DeleteAll();
}

} // namespace

namespace {

class TextItems : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        g_pTextItems = &m_texts;
    }
    void TearDown() override
    {
        // The global is cleared before the list is emptied, so nothing can reach the list through
        // it from then on.
        g_pTextItems = nullptr;
        m_texts.DeleteAll();
        GLTest::TearDown();
    }
    // The share of pixels of the rectangle that are not black.
    static double LitShare(const CGDImage& picture, const RECT& rect)
    {
        // The right and bottom edges are excluded, and the rectangle must have an area because its
        // size is the divisor. In a 10 by 4 rectangle, 38 lit pixels give 0.95.
        int lit = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                lit += Pixel(picture, x, y) != 0;
        return double(lit) / ((rect.right - rect.left) * (rect.bottom - rect.top));
    }
    CGDTextItemList m_texts;
};

TEST_F(TextItems, RenderedOncePerTextSizeAndColours)
{
    COpenGLTextItemList list;
    COpenGLTextItem* item = list.FindOrAdd("KPAE", 10, 0xFFFFFF, 0x802020);
    EXPECT_EQ(list.FindOrAdd("KPAE", 10, 0xFFFFFF, 0x802020), item);
    EXPECT_NE(list.FindOrAdd("KPAE", 10, 0x000000, 0x802020), item);
    EXPECT_NE(list.FindOrAdd("KPAE", 12, 0xFFFFFF, 0x802020), item);
    // A background of -1 means none, and it is a key of its own.
    EXPECT_NE(list.FindOrAdd("KPAE", 10, 0xFFFFFF, -1), item);
    EXPECT_EQ(list.GetSize(), 4);

    // Every lit pixel of the glyphs is in the picture, one pixel in from
    // its left edge: no top row or last column is cut off.
    CGDImage measure(1, 1);
    const SImageSize extent = measure.GetCachedTextExtent("KPAE", 10, true);
    const CGDImage& glyphs = *measure.GetTextImage("KPAE", 10, true, extent);
    const CGDImage& picture = item->GetPicture();
    EXPECT_EQ(item->GetWidth(), picture.GetWidth());
    EXPECT_EQ(item->GetHeight(), picture.GetHeight());
    ASSERT_GE(picture.GetWidth(), glyphs.GetWidth() + 1);
    ASSERT_GE(picture.GetHeight(), glyphs.GetHeight());
    int lit = 0;
    for (int y = 0; y < glyphs.GetHeight(); ++y)
        for (int x = 0; x < glyphs.GetWidth(); ++x)
            if (glyphs.GetPixel(x, y) == 0xFFFFFF) {
                ++lit;
                EXPECT_EQ(picture.GetPixel(x + 1, y), 0xFFFFFF) << x << "," << y;
            }
    // Without enough lit pixels the comparison above would pass on an empty glyph picture.
    EXPECT_GT(lit, 20);
    list.DeleteAll();

    // Emptied, the list renders the text anew instead of handing back a
    // deleted item.
    EXPECT_EQ(list.FindOrAdd("KPAE", 10, 0xFFFFFF, 0x802020)->GetText(), "KPAE");
    EXPECT_EQ(list.GetSize(), 1);
    list.DeleteAll();
}

TEST_F(TextItems, PlainTextFillBecomesTransparentAndWhiteLettersStay)
{
    struct Case { int color, background; int fill, transparent; };
    // Without a background the fill is white and transparent. White letters would vanish with it,
    // so their fill is 0xFEFFFF, one step off in red. A given background stays opaque, with -1 for
    // no transparent colour.
    const Case cases[] = {
        {0xFFFFFF, -1, 0xFEFFFF, 0xFEFFFF},
        {0x000080, -1, 0xFFFFFF, 0xFFFFFF},
        {0xFFFFFF, 0x802020, 0x802020, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.color << " on " << c.background);
        COpenGLTextItemList list;
        const CGDImage& picture = list.FindOrAdd("HI", 14, c.color, c.background)->GetPicture();
        // Glyphs start one pixel in from the left, so column 0 shows the fill.
        EXPECT_EQ(picture.GetPixel(0, picture.GetHeight() - 1), c.fill);
        EXPECT_EQ(picture.GetTransparentColor(), c.transparent);
        bool lettered = false;
        for (int y = 0; y < picture.GetHeight(); ++y)
            for (int x = 0; x < picture.GetWidth(); ++x)
                lettered |= picture.GetPixel(x, y) == c.color;
        EXPECT_TRUE(lettered);
        list.DeleteAll();
    }
}

TEST_F(TextItems, TextTurnsCounterClockwiseAboutItsCorner)
{
    COpenGLTextItemList measure;
    COpenGLTextItem* item = measure.FindOrAdd("WWW", 14, 0xFFFFFF, 0x802020);
    const int w = item->GetWidth();
    const int h = item->GetHeight();
    measure.DeleteAll();
    ASSERT_GT(w, 10);

    struct Case { double angle; RECT box, empty; };
    // Each case's empty rectangle is the other's box. With w = 40 and h = 16, the text covers x 60
    // to 100 and y 60 to 76 at 0 degrees, but x 60 to 76 and y 20 to 60 at 90.
    const Case cases[] = {
        {0, {60, 60, 60 + w, 60 + h}, {60, 60 - w, 60 + h, 60}},
        {90, {60, 60 - w, 60 + h, 60}, {60, 60, 60 + w, 60 + h}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        CSquareGLOb ob;
        ob.CreateContext(128, 128, true);
        ASSERT_TRUE(ob.BeginFrame());
        ob.DrawTextRotated({60, 60}, "WWW", c.angle, 14, 0xFFFFFF, 0x802020);
        const std::unique_ptr<CGDImage> shot(ob.EndFrame(true));
        ASSERT_TRUE(shot);
        // One pixel is trimmed from each side so that rounding at the edges doesn't count. Inside,
        // background and letters are both non-black, hence a share close to 1.
        const RECT inner{c.box.left + 1, c.box.top + 1, c.box.right - 1, c.box.bottom - 1};
        EXPECT_GT(LitShare(*shot, inner), 0.95);
        EXPECT_LT(LitShare(*shot, c.empty), 0.05);
        EXPECT_EQ(ob.GetTextItems().GetSize(), 1);
    }
}

} // namespace
