#include "QtText.h"

#include <gtest/gtest.h>

namespace {

TEST(QtText, EveryProgramByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += static_cast<char>(byte);
    EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(QtText, ProgramTextIsWindows1252)
{
    struct Case {
        const char* bytes;
        QString text;
    };
    const Case cases[] = {
        {"N47\xB0" "30'", QStringLiteral("N47\u00B030'")},
        {"\x80" "5", QStringLiteral("\u20AC5")},
        {"\x93Okay\x94", QStringLiteral("\u201COkay\u201D")},
        {"Mapcrate\x99", QStringLiteral("Mapcrate\u2122")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToQString(c.bytes), c.text) << c.bytes;
        EXPECT_EQ(FromQString(c.text), c.bytes);
    }
    // Characters the code page lacks become one '?' each, astral ones included.
    EXPECT_EQ(FromQString(QStringLiteral("\u4E2D-\U0001F6E9")), "?-?");
}

TEST(QtText, CharactersWithoutAByteAreNamedOnceInTheirOrder)
{
    struct Case {
        QString text;
        std::vector<char32_t> lacking;
    };
    const Case cases[] = {
        {QStringLiteral("Z\u00FCrich \u20AC5 \"?\""), {}},
        {QStringLiteral("\u4E2D-\U0001F6E9-\u4E2D"), {0x4E2D, 0x1F6E9}},
        {QStringLiteral("\u0141\u00F3d\u017A"), {0x0141, 0x017A}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharactersWithoutAByte(c.text), c.lacking) << c.text.toStdString();
}

} // namespace
