/*
 * Compares the sizes CGlyphMetrics gives with those gd measures for the same text, face and point
 * size. The shared object is asked by font file, gd by font pattern, and the sizes must agree to
 * the pixel. A second test expects Measure to answer false for entities, control characters, bytes
 * past ASCII and a missing font file.
 */
#include "FontFaces.h"
#include "GDImage.h"
#include "GlyphMetrics.h"

#include <gd.h>

#include <gtest/gtest.h>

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
    // No picture is passed, so gd only fills the box; an error message in return stands for size 0
    // by 0.
    if (gdImageStringFT(nullptr, box, 0, pattern.data(), pointSize, 0, 0, 0, utf8.data()) != nullptr)
        return {0, 0};
    // Width is the right edge plus one, and height is the distance from the top down to the
    // baseline at 0, plus one: a corner at (11, -7) gives 12 by 8.
    return {box[4] + 1, 1 - box[5]};
}

} // namespace

TEST(GlyphMetrics, MeasuresAsTheRendererDoes)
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
    // A fixed seed makes the 200 texts the same on each run.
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
                plainTexts += CGlyphMetrics::IsPlain(text);
                SImageSize measured;
                // A refusal is not reported here but shows as a gap between the counts below.
                if (!CGlyphMetrics::Shared().Measure(file, pointSize, text, measured))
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
    // Out of 3,255 tries; without a floor, two counts of zero would pass.
    EXPECT_GT(measuredTexts, 2000);
}

TEST(GlyphMetrics, LeavesToTheRendererWhatItReadsItself)
{
    const std::string file = CGDImage::FontFileOf(kFaceArial);
    SImageSize size;
    EXPECT_TRUE(CGlyphMetrics::Shared().Measure(file, 10, "KSEA 12", size));
    // Entities, line breaks and characters past ASCII.
    for (const std::string text : {"A&amp;B", "A\nB", "A\rB", "T\xC3\xB6", "\t"})
        EXPECT_FALSE(CGlyphMetrics::Shared().Measure(file, 10, text, size)) << text;
    EXPECT_FALSE(CGlyphMetrics::Shared().Measure("/no/such/font.ttf", 10, "KSEA", size));
}
