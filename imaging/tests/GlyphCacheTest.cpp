/*
 * Checks CGlyphCache against gd, which serves as the reference for both sizes and pixels. Each
 * comparison gives the same text to gd under a font pattern and to the shared cache under a font
 * file, then expects equal results. Other cases expect Measure or Draw to answer false for input
 * the cache does not take on. Random inputs come from generators with a fixed seed, so a failure
 * shows up again on the next run.
 */
#include "FontFaces.h"
#include "GDImage.h"
#include "GlyphCache.h"

#include <gd.h>

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

// The size the renderer itself measures, as the image takes it.
SImageSize RendererSize(const std::string& face, int pointSize, const std::string& text)
{
    std::string pattern = FontPatternOf(face);
    std::string utf8 = FontTextOf(face, text);
    int box[8];
    // A null picture makes gd measure without drawing; a non-null result is its error message,
    // answered here as size 0 by 0.
    if (gdImageStringFT(nullptr, box, 0, pattern.data(), pointSize, 0, 0, 0, utf8.data()) != nullptr)
        return {0, 0};
    // box[4] and box[5] are the upper right corner, with y negative above the baseline at 0. A
    // corner at (30, -9) gives 31 by 10, so what hangs below the baseline adds nothing to the
    // height.
    return {box[4] + 1, 1 - box[5]};
}

} // namespace

TEST(GlyphCache, MeasuresAsTheRendererDoes)
{
    // Kerned pairs, descenders, glyphs reaching left of their origin, spaces
    // at either end, every printable character, and texts made at random.
    std::vector<std::string> texts = {"",      " ",       "A",         "KSEA",       "AVAWATYA", "Ty.P,F.",
                                      "jgpq_y", "_",       "_,_",       " LAX ",      "W   ",     "   j",
                                      "f/j\\f", "A~|{}`", "VOR (BAL)", "113.70 KHZ"};
    std::string every;
    for (char c = ' '; c <= '~'; ++c)
        every += c;
    texts.push_back(every);
    // mt19937 yields the same numbers with each standard library, which the distributions do not
    // promise; hence the plain remainders. Lengths run from 1 to 14 and characters from 32 to 126.
    std::mt19937 random(70);
    for (int i = 0; i < 200; ++i) {
        std::string text(1 + random() % 14, ' ');
        for (char& c : text)
            c = static_cast<char>(' ' + random() % 95);
        texts.push_back(text);
    }
    int measuredTexts = 0;
    int plainTexts = 0;
    for (const char* face : {kFaceArial, kFaceArialBold, kFaceCourier}) {
        const std::string file = CGDImage::FontFileOf(face);
        ASSERT_FALSE(file.empty()) << face;
        for (const int pointSize : {7, 9, 10, 12, 24}) {
            for (const std::string& text : texts) {
                plainTexts += CGlyphCache::IsPlain(text);
                SImageSize measured;
                // A refused text is skipped here without a failure; the comparison of the two
                // counts after the loops is what catches a plain text that was refused.
                if (!CGlyphCache::Shared().Measure(file, pointSize, text, measured))
                    continue;
                ++measuredTexts;
                const SImageSize expected = RendererSize(face, pointSize, text);
                EXPECT_EQ(measured.cx, expected.cx) << face << " " << pointSize << " '" << text << "'";
                EXPECT_EQ(measured.cy, expected.cy) << face << " " << pointSize << " '" << text << "'";
            }
        }
    }
    // Every plain text of these faces is measured here.
    EXPECT_EQ(measuredTexts, plainTexts);
    // 217 texts at five sizes in three faces make 3,255 tries. The floor keeps the test from
    // passing when almost nothing was plain, as 0 equals 0 above.
    EXPECT_GT(measuredTexts, 2000);
}

TEST(GlyphCache, LeavesToTheRendererWhatItReadsItself)
{
    const std::string file = CGDImage::FontFileOf(kFaceArial);
    SImageSize size;
    EXPECT_TRUE(CGlyphCache::Shared().Measure(file, 10, "KSEA 12", size));
    // Entities, line breaks and characters past ASCII.
    for (const std::string text : {"A&amp;B", "A\nB", "A\rB", "T\xC3\xB6", "\t"})
        EXPECT_FALSE(CGlyphCache::Shared().Measure(file, 10, text, size)) << text;
    EXPECT_FALSE(CGlyphCache::Shared().Measure("/no/such/font.ttf", 10, "KSEA", size));
}

TEST(GlyphCache, DrawsAsTheRendererDoes)
{
    // Over a background of every kind of pixel (opaque, part and wholly
    // transparent), clipped at the picture's edges, in several colours.
    const std::string texts[] = {"KSEA",  "AVAWATYA 113.70", "jgpq_y|", "VOR (BAL)", "W",
                                 "Ty.P,F", "~!@#$%^*()",     " x ",     ""};
    std::mt19937 random(70);
    for (const char* face : {kFaceArial, kFaceArialBold, kFaceCourier}) {
        const std::string file = CGDImage::FontFileOf(face);
        ASSERT_FALSE(file.empty()) << face;
        const std::string pattern = FontPatternOf(face);
        for (const int pointSize : {9, 12, 16}) {
            for (const std::string& text : texts) {
                const int color = static_cast<int>(random() & 0xFFFFFF);
                // x runs from -8 to 11 and y, the baseline, from 2 to 31 in a picture 60 by 30, so
                // glyphs can be cut at the left, top and lower edges as well as the right.
                const int x = static_cast<int>(random() % 20) - 8;
                const int y = static_cast<int>(random() % 30) + 2;
                gdImagePtr expected = gdImageCreateTrueColor(60, 30);
                gdImagePtr drawn = gdImageCreateTrueColor(60, 30);
                for (int py = 0; py < 30; ++py)
                    for (int px = 0; px < 60; ++px) {
                        // gd's alpha goes from 0, opaque, to 127, transparent, so it fits above
                        // the colour without reaching the sign bit. Both pictures get the same
                        // value, so a difference afterwards must come from the drawing.
                        const int alpha = std::array{0, 0, 40, 127}[random() % 4];
                        expected->tpixels[py][px] = drawn->tpixels[py][px] =
                            static_cast<int>(random() & 0xFFFFFF) | alpha << 24;
                    }
                gdImageAlphaBlending(expected, 1);
                gdImageAlphaBlending(drawn, 1);
                int box[8];
                ASSERT_EQ(gdImageStringFT(expected, box, color, const_cast<char*>(pattern.c_str()), pointSize, 0, x, y,
                                          const_cast<char*>(text.c_str())),
                          nullptr);
                ASSERT_TRUE(CGlyphCache::Shared().Draw(drawn, color, file, pointSize, x, y, text)) << text;
                int differing = 0;
                for (int py = 0; py < 30; ++py)
                    for (int px = 0; px < 60; ++px)
                        differing += expected->tpixels[py][px] != drawn->tpixels[py][px];
                EXPECT_EQ(differing, 0) << face << " " << pointSize << " '" << text << "'";
                gdImageDestroy(expected);
                gdImageDestroy(drawn);
            }
        }
    }
}

TEST(GlyphCache, LeavesToTheRendererWhatItDrawsItself)
{
    const std::string file = CGDImage::FontFileOf(kFaceArial);
    gdImagePtr picture = gdImageCreateTrueColor(20, 20);
    gdImageAlphaBlending(picture, 1);
    // This call succeeds, and the refusals below on the same picture each change one argument of
    // it.
    EXPECT_TRUE(CGlyphCache::Shared().Draw(picture, 0x102030, file, 10, 2, 15, "A"));
    // An alpha in the colour, no smoothing, entities, a palette picture.
    EXPECT_FALSE(CGlyphCache::Shared().Draw(picture, 0x10102030, file, 10, 2, 15, "A"));
    // A negative colour is gd's way to ask for text without smoothing.
    EXPECT_FALSE(CGlyphCache::Shared().Draw(picture, -0x102030, file, 10, 2, 15, "A"));
    EXPECT_FALSE(CGlyphCache::Shared().Draw(picture, 0x102030, file, 10, 2, 15, "A&amp;"));
    // gdImageCreate makes a palette picture, whose pixels are index bytes and not the tpixels of a
    // true colour picture.
    gdImagePtr palette = gdImageCreate(20, 20);
    EXPECT_FALSE(CGlyphCache::Shared().Draw(palette, 0, file, 10, 2, 15, "A"));
    gdImageDestroy(palette);
    gdImageDestroy(picture);
}
