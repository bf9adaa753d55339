#include "FontList.h"
#include "FontObject.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FontCache : ::testing::Test {
    CFontList fonts;
    void TearDown() override { fonts.DeleteAll(); }
};

TEST_F(FontCache, OneFontPerDescription)
{
    QFont* arial = fonts.GetFont(15, 400, "Arial", 0, 0, 0);
    ASSERT_NE(arial, nullptr);
    EXPECT_EQ(fonts.GetFont(15, 400, "Arial", 0, 0, 0), arial);
    EXPECT_EQ(fonts.GetSize(), 1);

    // Each of the six values, the face's letter case included, makes a font of its own.
    EXPECT_NE(fonts.GetFont(15, 400, "arial", 0, 0, 0), arial);
    EXPECT_NE(fonts.GetFont(16, 400, "Arial", 0, 0, 0), arial);
    EXPECT_NE(fonts.GetFont(15, 800, "Arial", 0, 0, 0), arial);
    EXPECT_NE(fonts.GetFont(15, 400, "Arial", 1, 0, 0), arial);
    EXPECT_NE(fonts.GetFont(15, 400, "Arial", 0, 1, 0), arial);
    QFont* symbols = fonts.GetFont(15, 400, "Arial", 0, 0, 1);
    EXPECT_NE(symbols, arial);
    EXPECT_EQ(fonts.GetSize(), 7);
    EXPECT_EQ(fonts.GetFont(15, 400, "arial", 0, 0, 0), static_cast<CFontObject*>(fonts.GetAt(1))->GetFont())
        << "fonts stay in the order they were first asked for";

    // The symbol flag asks for the symbol character set, which only the symbol face has.
    EXPECT_TRUE(static_cast<CFontObject*>(fonts.GetAt(6))->IsSymbol());
    EXPECT_EQ(symbols->family(), InstalledFaceOf("Wingdings", false).family);
    EXPECT_NE(symbols->family(), arial->family());
}

TEST_F(FontCache, WindowsFacesResolveToInstalledStandIns)
{
    struct SCase {
        const char* face;
        int weight;
        const char* family;
        bool bold;
    };
    const SCase cases[] = {
        {"Arial", 400, "Liberation Sans", false},
        {"Arial", 800, "Liberation Sans", true},
        {"Arial Bold", 400, "Liberation Sans", true},
        {"Courier New", 400, "Liberation Mono", false},
        {"WingDings", 800, "DejaVu Sans", true},
    };
    for (const SCase& c : cases) {
        const unsigned symbol = std::string(c.face) == "WingDings" ? 1 : 0;
        const QFontInfo resolved(*fonts.GetFont(-20, c.weight, c.face, 0, 0, symbol));
        EXPECT_EQ(resolved.family().toStdString(), c.family) << c.face;
        EXPECT_EQ(resolved.bold(), c.bold) << c.face << " " << c.weight;
    }
}

TEST_F(FontCache, HeightsAndFlagsAsTheWindowsFontCallsTookThem)
{
    // Below 0 the em size; above 0 the whole character cell.
    EXPECT_EQ(fonts.GetFont(-20, 400, "Arial", 0, 0, 0)->pixelSize(), 20);
    const QFont* cell = fonts.GetFont(25, 400, "Arial", 0, 0, 0);
    EXPECT_NEAR(QFontMetricsF(*cell).height(), 25, 1.5);
    EXPECT_LT(cell->pixelSize(), 25);

    const QFont* flagged = fonts.GetFont(15, 0, "Arial", 1, 1, 0);
    EXPECT_TRUE(flagged->italic());
    EXPECT_TRUE(flagged->strikeOut());
    EXPECT_FALSE(flagged->underline());
    EXPECT_EQ(flagged->weight(), QFont::Normal) << "weight 0 leaves the choice to the system: normal";
    // The flags are bytes: 256 is no flag at all.
    EXPECT_FALSE(fonts.GetFont(15, 400, "Arial", 256, 0, 0)->italic());
}

TEST_F(FontCache, OddHeightsGiveFontsOfTheirSize)
{
    // Heights far beyond what a window asks for still give a font of about
    // that size, never one a pixel high.
    struct SCase {
        int height;
        int minPixels;
        int maxPixels;
    };
    const SCase cases[] = {
        {-50000, 50000, 50000},
        {50000, 40000, 50000},
        {std::numeric_limits<int>::min(), 1, std::numeric_limits<int>::max()},
        {1, 1, 1},
    };
    for (const SCase& c : cases) {
        const QFont* font = fonts.GetFont(c.height, 400, "Arial", 0, 0, 0);
        EXPECT_GE(font->pixelSize(), c.minPixels) << c.height;
        EXPECT_LE(font->pixelSize(), c.maxPixels) << c.height;
    }
}

} // namespace
