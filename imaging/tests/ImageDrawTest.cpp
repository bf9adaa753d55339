#include "ImageFixtures.h"

#include "FontFaces.h"
#include "GDTextItemList.h"
#include "TextExtentCache.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// The positions of every pixel that is not 0.
PixelSet SetPixels(const CGDImage& image)
{
    PixelSet out;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetPixel(x, y) != 0)
                out.insert({x, y});
    return out;
}

PixelSet Block(int left, int top, int right, int bottom)
{
    PixelSet out;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            out.insert({x, y});
    return out;
}

class BottomUpImage : public CGDImage {
public:
    BottomUpImage(int width, int height) : CGDImage(width, height) { m_bBottomUp = true; }
};

TEST(ImageDraw, ThickLinesSetSpansAcrossTheWalk)
{
    CGDImage flat(30, 30);
    flat.SetThickness(3);
    flat.DrawThickLine(20, 10, 10, 10, 7);
    EXPECT_EQ(SetPixels(flat), Block(10, 9, 20, 11));

    // 45 degrees: spans of trunc(3 / 0.7071) = 4, from y - 2.
    CGDImage diagonal(30, 30);
    diagonal.SetThickness(3);
    diagonal.DrawThickLine(5, 5, 8, 8, 7);
    PixelSet want;
    for (int i = 0; i <= 3; ++i)
        for (int k = 0; k < 4; ++k)
            want.insert({5 + i, 3 + i + k});
    EXPECT_EQ(SetPixels(diagonal), want);

    // Steep: spans run along x from x - 1, moved inside at the left edge.
    CGDImage steep(10, 10);
    steep.SetThickness(2);
    steep.DrawThickLine(0, -5, 0, 20, 7);
    EXPECT_EQ(SetPixels(steep), Block(0, 0, 1, 9));

    CGDImage outside(10, 10);
    outside.SetThickness(5);
    outside.DrawThickLine(-20, 3, -1, 8, 7);
    outside.DrawThickLine(2, 10, 8, 30, 7);
    EXPECT_TRUE(SetPixels(outside).empty());

    // Steep and leaving across the right edge: the spans past it set nothing.
    CGDImage leaving(10, 10);
    leaving.SetThickness(2);
    leaving.DrawThickLine(9, 0, 14, 9, 7);
    EXPECT_EQ(SetPixels(leaving), (PixelSet{{8, 0}, {9, 0}, {9, 1}, {9, 2}}));

    CGDImage dot(10, 10);
    dot.DrawThickLine(4, 4, 4, 4, 7);
    EXPECT_EQ(SetPixels(dot), Block(4, 4, 4, 4));
}

// A line that leaves the picture across an edge at a shallow angle draws
// nothing where it runs outside: no band along the edge.
TEST(ImageDraw, ThickLinesLeaveNothingAlongTheEdgeTheyCross)
{
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {0, -30, 99, 10},    // enters across the top
        {0, 129, 99, 90},    // across the bottom
        {-30, 0, 10, 99},    // across the left
        {129, 0, 90, 99},    // across the right
        {-40, -20, 60, 5},   // both ends outside, through the corner's neighbourhood
    };
    const int thickness = 3;
    for (const Case& c : cases) {
        CGDImage image(100, 100);
        image.SetThickness(thickness);
        image.DrawThickLine(c.x1, c.y1, c.x2, c.y2, 7);
        ASSERT_FALSE(SetPixels(image).empty()) << c.x1 << "," << c.y1;
        // Every pixel lies within the span of the line's own place along
        // the short axis (the span is at most twice the thickness here).
        const bool horizontal = std::abs(c.y2 - c.y1) <= std::abs(c.x2 - c.x1);
        PixelSet strays;
        for (const auto& [x, y] : SetPixels(image)) {
            const double along = horizontal ? x : y;
            const double from = horizontal ? c.x1 : c.y1, to = horizontal ? c.x2 : c.y2;
            const double across0 = horizontal ? c.y1 : c.x1, across1 = horizontal ? c.y2 : c.x2;
            const double onLine = across0 + (along - from) * (across1 - across0) / (to - from);
            if (std::abs((horizontal ? y : x) - onLine) > 2 * thickness)
                strays.insert({x, y});
        }
        EXPECT_TRUE(strays.empty()) << "line " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " sets "
                                    << strays.size() << " pixels off it, first " << strays.begin()->first << ","
                                    << strays.begin()->second;
    }
}

TEST(ImageDraw, ThickPolygonClosesFirstToLast)
{
    CGDImage image(10, 10);
    const SImagePoint points[] = {{1, 1}, {8, 1}, {8, 8}};
    image.DrawThickPolygon(points, 1, 7);
    EXPECT_TRUE(SetPixels(image).empty());
    image.DrawThickPolygon(points, 3, 7);
    EXPECT_EQ(image.GetPixel(4, 1), 7);
    EXPECT_EQ(image.GetPixel(8, 4), 7);
    EXPECT_EQ(image.GetPixel(4, 4), 7);  // the closing diagonal
    EXPECT_EQ(image.GetPixel(1, 8), 0);
}

TEST(ImageDraw, RectanglesFilledAndOutlined)
{
    CGDImage filled(12, 8);
    filled.DrawRectangle({0, 0, 10, 5}, 7, true);
    EXPECT_EQ(SetPixels(filled), Block(0, 0, 9, 4));
    filled.DrawRectangle({-5, -5, 2, 100}, 8, true);  // clipped
    EXPECT_EQ(filled.GetPixel(1, 7), 8);

    CGDImage outline(12, 8);
    outline.DrawRectangle({0, 0, 10, 5}, 7, false);
    PixelSet want = Block(0, 0, 10, 0);
    want.merge(Block(0, 5, 10, 5));
    want.merge(Block(0, 0, 0, 5));
    want.merge(Block(10, 0, 10, 5));
    EXPECT_EQ(SetPixels(outline), want);
}

TEST(ImageDraw, FramesCutTheirCorners)
{
    CGDImage plain(8, 6);
    plain.DrawFrame({1, 1, 7, 5}, 0, 7, false, 0);
    PixelSet border = Block(1, 1, 6, 4);
    for (const auto& inner : Block(2, 2, 5, 3))
        border.erase(inner);
    EXPECT_EQ(SetPixels(plain), border);

    CGDImage cut(10, 10);
    cut.DrawFrame({0, 0, 10, 10}, 2, 7, true, 3);
    EXPECT_EQ(cut.GetPixel(0, 0), 0);       // corner cut away
    EXPECT_EQ(cut.GetPixel(1, 1), 7);       // the diagonal
    EXPECT_EQ(cut.GetPixel(2, 0), 7);
    EXPECT_EQ(cut.GetPixel(0, 2), 7);
    EXPECT_EQ(cut.GetPixel(8, 8), 7);
    EXPECT_EQ(cut.GetPixel(5, 5), 3);       // filled inside
    EXPECT_EQ(cut.GetPixel(1, 5), 3);
    EXPECT_EQ(cut.GetPixel(9, 9), 0);
}

TEST(ImageDraw, CirclesRowsAndFloodFill)
{
    CGDImage circle(10, 10);
    circle.FillCircle(5, 5, 2, 7);
    // Rows -2 to 1: half widths 0, 1, 2, 1.
    PixelSet want = Block(4, 4, 5, 4);
    want.merge(Block(3, 5, 6, 5));
    want.merge(Block(4, 6, 5, 6));
    EXPECT_EQ(SetPixels(circle), want);
    circle.FillCircle(0, 0, 3, 8);  // clipped at the corner
    EXPECT_EQ(circle.GetPixel(0, 0), 8);

    CGDImage row(4, 2);
    row.SetPixel(1, 1, 5);
    row.SetRowExceptColor(1, 9, 5);
    row.SetRowExceptColor(2, 9, 5);
    EXPECT_EQ(Pixels(row), (std::vector<int>{0, 0, 0, 0, 9, 5, 9, 9}));

    CGDImage ring(9, 9);
    ring.DrawRectangle({2, 2, 6, 6}, 1, false);
    ring.FloodFillZero(4, 4, 5);
    EXPECT_EQ(ring.GetPixel(3, 3), 5);
    EXPECT_EQ(ring.GetPixel(5, 5), 5);
    EXPECT_EQ(ring.GetPixel(0, 0), 0);
    ring.FloodFillZero(2, 2, 6);  // not a 0 pixel
    EXPECT_EQ(ring.GetPixel(2, 2), 1);
    ring.FloodFillZero(0, 0, 6);
    EXPECT_EQ(ring.GetPixel(8, 8), 6);
    EXPECT_EQ(ring.GetPixel(4, 4), 5);

    CGDImage large(2000, 2000);  // a region far larger than the call stack
    large.FloodFillZero(1000, 1000, 3);
    EXPECT_EQ(large.CountColors(), 1);
    EXPECT_EQ(large.GetPixel(0, 1999), 3);
}

TEST(ImageDraw, LibgdPrimitivesDrawExactColours)
{
    CGDImage image(20, 20);
    image.DrawLine({0, 0}, {19, 0}, 0x112233);
    EXPECT_EQ(image.GetPixel(10, 0), 0x112233);
    const SImagePoint triangle[] = {{2, 2}, {12, 2}, {2, 12}};
    image.DrawFilledPolygon(triangle, 3, 0x445566);
    EXPECT_EQ(image.GetPixel(4, 4), 0x445566);
    EXPECT_EQ(image.GetPixel(11, 11), 0);
    image.DrawFilledEllipse(15, 15, 5, 5, 0x778899);
    EXPECT_EQ(image.GetPixel(15, 15), 0x778899);
    image.DrawPolygon(triangle, 3, 0x0A0B0C);
    EXPECT_EQ(image.GetPixel(2, 7), 0x0A0B0C);
    image.FillToBorder({17, 5}, 0x112233, 0x010101);
    EXPECT_EQ(image.GetPixel(19, 19), 0x010101);

    // In the OpenGL form rows count from the bottom.
    BottomUpImage flipped(10, 10);
    const SImagePoint top[] = {{0, 0}, {9, 0}, {9, 1}, {0, 1}};
    flipped.DrawFilledPolygon(top, 4, 5);
    EXPECT_EQ(flipped.GetPixel(4, 9), 5);
    EXPECT_EQ(flipped.GetPixel(4, 0), 0);
}

TEST(ImageDraw, ThickArcStampsDiscsAndKeepsTheThickness)
{
    CGDImage image(40, 40);
    image.SetThickness(3);
    image.DrawThickArc(20, 20, 20, 20, 0, 90, 7);
    EXPECT_EQ(image.GetPixel(30, 20), 7);  // 0 degrees
    EXPECT_EQ(image.GetPixel(27, 27), 7);  // 45 degrees
    EXPECT_EQ(image.GetPixel(10, 20), 0);
    EXPECT_EQ(image.GetPixel(20, 10), 0);
    image.DrawThickLine(0, 2, 39, 2, 7);
    EXPECT_EQ(image.GetPixel(5, 1), 7);  // still 3 thick
}

TEST(ImageText, MeasuresAndDrawsWithAFallbackFace)
{
    CGDImage image(120, 40);
    const SImageSize regular = image.GetTextExtent("KSEA 12", 12, false);
    const SImageSize bold = image.GetTextExtent("KSEA 12", 12, true);
    EXPECT_GT(regular.cx, 30);
    EXPECT_GT(regular.cy, 8);
    EXPECT_GE(bold.cx, regular.cx);
    EXPECT_GT(image.GetTextExtent("10\xB0", 12, false).cx, image.GetTextExtent("10", 12, false).cx);

    image.FillAll(0x0000FF);
    image.DrawText("KSEA", {10, 5}, 0xFFFFFF, 12, false, -1);
    const SImageSize size = image.GetTextExtent("KSEA", 12, false);
    int glyphs = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const bool inside = x >= 10 && x < 10 + size.cx && y >= 5 && y < 5 + size.cy;
            if (image.GetPixel(x, y) != 0x0000FF) {
                EXPECT_TRUE(inside) << x << "," << y;
                ++glyphs;
            }
        }
    }
    EXPECT_GT(glyphs, 20);

    CGDImage boxed(120, 40);
    boxed.DrawText("KSEA", {0, 0}, 0xFFFFFF, 12, false, 0x00FF00);
    EXPECT_EQ(boxed.GetPixel(size.cx - 1, 0), 0x00FF00);
    EXPECT_EQ(boxed.GetPixel(size.cx, 0), 0);

    // The symbol face draws its check mark, and no letters for codes
    // without a symbol.
    CGDImage symbols(60, 30);
    symbols.SetFontKind(2);
    symbols.DrawText("abc", {0, 0}, 0xFFFFFF, 12, false, -1);
    EXPECT_EQ(symbols.CountColors(), 1);
    symbols.DrawText("\xFC", {0, 0}, 0xFFFFFF, 12, false, -1);
    EXPECT_GT(symbols.CountColors(), 1);
}

// The Windows faces resolve to their installed stand-ins, not to whatever
// fontconfig falls back on when a family is missing.
TEST(ImageText, FacesResolveToTheirInstalledStandIns)
{
    struct SCase {
        const char* face;
        const char* family;
        int weight;
    };
    const SCase cases[] = {
        {kFaceArial, "Liberation Sans", FC_WEIGHT_REGULAR},
        {kFaceArialBold, "Liberation Sans", FC_WEIGHT_BOLD},
        {kFaceCourier, "Liberation Mono", FC_WEIGHT_REGULAR},
        {kFaceSymbols, "DejaVu Sans", FC_WEIGHT_REGULAR},
    };
    for (const SCase& c : cases) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(FontPatternOf(c.face).c_str()));
        ASSERT_NE(pattern, nullptr);
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        ASSERT_NE(match, nullptr) << c.face;
        FcChar8* family = nullptr;
        int weight = -1;
        FcPatternGetString(match, FC_FAMILY, 0, &family);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        EXPECT_STREQ(reinterpret_cast<const char*>(family), c.family) << c.face;
        EXPECT_EQ(weight, c.weight) << c.face;
        FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }

    // Courier New's stand-in keeps every character the same width.
    CGDImage image(10, 10);
    image.SetFontKind(3);
    EXPECT_EQ(image.GetTextExtent("iiiiiiii", 12, false).cx, image.GetTextExtent("WWWWWWWW", 12, false).cx);
}

TEST(ImageText, TextForTheRendererFromTheCodePage)
{
    EXPECT_EQ(FontTextOf(kFaceArial, "A\xB0\x80\x81"), "A\xC2\xB0\xE2\x82\xAC");  // 0x81 has no character
    EXPECT_EQ(FontTextOf(kFaceSymbols, "Q\xFCz"), "\xE2\x9C\x88\xE2\x9C\x94");      // airplane, check mark
    EXPECT_EQ(FontPatternOf("DejaVu Serif:bold"), "DejaVu Serif:bold");
}

TEST(ImageText, ThreadsRenderAtTheSameTime)
{
    // Map layers are drawn on build threads; each image is one thread's.
    std::vector<std::thread> threads;
    std::vector<int> colours(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &colours] {
            CGDImage image(80, 20);
            for (int i = 0; i < 30; ++i)
                image.DrawText("N" + std::to_string(t * 100 + i), {2, 2}, 0xFFFFFF, 8 + t, t % 2 == 1, 0);
            colours[t] = image.CountColors();
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int count : colours)
        EXPECT_GT(count, 2);
}

class ImageTextCache : public ::testing::Test {
protected:
    void SetUp() override { g_pTextItems = &m_list; }
    void TearDown() override
    {
        g_pTextItems = nullptr;
        m_list.DeleteAll();
    }
    CGDTextItemList m_list;
};

// Measuring keeps every face, size and text apart, and measures each once.
TEST(TextExtentCache, KeepsFacesSizesAndTextsApart)
{
    CTextExtentCache cache;
    struct Case { const char* face; int size; std::string text; int cx; };
    const Case cases[] = {{"Arial", 10, "KSEA", 1}, {"Arial Bold", 10, "KSEA", 2}, {"Arial", 1, "0KSEA", 3},
                          {"Arial", 10, std::string("KS\0EA", 5), 4}, {"Arial", 100, "KSEA", 5}};
    for (const Case& c : cases)
        cache.Store(c.face, c.size, c.text, {c.cx, 9});
    for (const Case& c : cases) {
        SImageSize size;
        ASSERT_TRUE(cache.Find(c.face, c.size, c.text, size)) << c.cx;
        EXPECT_EQ(size, (SImageSize{c.cx, 9}));
    }
    SImageSize size;
    EXPECT_FALSE(cache.Find("Arial", 11, "KSEA", size));

    CGDImage image(10, 10);
    const SImageSize measured = image.GetTextExtent("QZ MEASURED ONCE", 13, true);
    const int stored = CTextExtentCache::Shared().GetSize();
    EXPECT_EQ(image.GetTextExtent("QZ MEASURED ONCE", 13, true), measured);
    EXPECT_EQ(CTextExtentCache::Shared().GetSize(), stored);
    ASSERT_TRUE(CTextExtentCache::Shared().Find(kFaceArialBold, 13, "QZ MEASURED ONCE", size));
    EXPECT_EQ(size, measured);
}

TEST_F(ImageTextCache, RendersEachTextFaceAndSizeOnce)
{
    CGDImage image(100, 40);
    const SImageSize size = image.GetCachedTextExtent("KBFI", 10, false);
    EXPECT_EQ(size, image.GetTextExtent("KBFI", 10, false));  // nothing cached yet
    image.DrawCachedText("KBFI", {5, 5}, 0xFF0000, 10, false, size);
    image.DrawCachedText("KBFI", {50, 5}, 0xFF0000, 10, false, size);
    EXPECT_EQ(m_list.GetSize(), 1);
    image.DrawCachedText("KBFI", {5, 20}, 0xFF0000, 14, false, image.GetTextExtent("KBFI", 14, false));
    image.DrawCachedText("ALPHA", {5, 20}, 0xFF0000, 10, false, {20, 10});
    ASSERT_EQ(m_list.GetSize(), 3);
    EXPECT_EQ(m_list.ItemAt(0)->m_strText, "ALPHA");
    EXPECT_EQ(m_list.ItemAt(1)->m_nPointSize + m_list.ItemAt(2)->m_nPointSize, 24);
    EXPECT_EQ(image.GetCachedTextExtent("ALPHA", 10, false), (SImageSize{20, 10}));

    const CGDImage* rendered = image.GetTextImage("ALPHA", 10, false, {20, 10});
    ASSERT_NE(rendered, nullptr);
    EXPECT_EQ(rendered->GetWidth(), 20);
    EXPECT_EQ(rendered->GetHeight(), 11);
    EXPECT_EQ(rendered->GetTransparentColor(), 0);
    int red = 0;
    for (int y = 5; y < 5 + size.cy; ++y)
        for (int x = 5; x < 5 + size.cx; ++x)
            red += image.GetPixel(x, y) == 0xFF0000;
    EXPECT_GT(red, 10);

    CGDImage untouched(30, 30);
    untouched.DrawCachedText("KBFI", {-size.cx - 1, 0}, 0xFF0000, 10, false, size);
    untouched.DrawCachedText("KBFI", {0, -size.cy - 1}, 0xFF0000, 10, false, size);
    untouched.DrawCachedText("KBFI", {30, 0}, 0xFF0000, 10, false, size);
    EXPECT_EQ(untouched.CountColors(), 1);
    EXPECT_EQ(untouched.GetPixel(0, 0), 0);
}

// Map builds of several windows and the frames on the main thread draw
// labels through the one cache at once: each text, face and size is kept
// once, in order, and every thread gets its rendering.
TEST_F(ImageTextCache, ThreadsDrawCachedTextsAtTheSameTime)
{
    constexpr int kThreads = 4;
    constexpr int kTexts = 400;
    std::vector<std::thread> threads;
    std::vector<int> missing(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &missing] {
            CGDImage image(60, 20);
            for (int i = 0; i < kTexts; ++i) {
                // Half the idents every window draws, half this window's own.
                const std::string text = i % 2 == 0 ? "K" + std::to_string(i) : "W" + std::to_string(t * 1000 + i);
                const SImageSize size = image.GetCachedTextExtent(text, 9, true);
                image.DrawCachedText(text, {1, 1}, 0xFFFFFF, 9, true, size);
                missing[t] += image.GetTextImage(text, 9, true, size) == nullptr;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(missing, std::vector<int>(kThreads, 0));
    ASSERT_EQ(m_list.GetSize(), kTexts / 2 + kThreads * kTexts / 2);
    for (int i = 1; i < m_list.GetSize(); ++i)
        EXPECT_LT(m_list.ItemAt(i - 1)->m_strText, m_list.ItemAt(i)->m_strText);
}

TEST(ImageText, TextImagesBlendByCoverage)
{
    std::unique_ptr<CGDImage> text(MakeImage(3, 2, {0xFFFFFF, 0x808080, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    text->SetTransparentColor(0);
    CGDImage image(4, 2);
    image.FillAll(int(0x01000010));
    image.DrawTextImage(*text, 1, 0, 0x0000F0);
    // Full coverage takes the colour whole; 0x80 mixes 128/255 of it in.
    const int mixed = int(128 / 255.0 * 0xF0 + (1 - 128 / 255.0) * 0x10);
    EXPECT_EQ(Pixels(image), (std::vector<int>{0x01000010, 0x0000F0, 0x01000000 | mixed, 0x01000010,
                                               0x01000010, 0x0000F0, 0x0000F0, 0x0000F0}));
    CGDImage clipped(2, 2);
    clipped.DrawTextImage(*text, -1, -1, 0x0000F0);
    EXPECT_EQ(Pixels(clipped), (std::vector<int>{0x0000F0, 0x0000F0, 0, 0}));
}

} // namespace
