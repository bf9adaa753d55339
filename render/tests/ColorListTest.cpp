/*
 * Checks how a colour ramp turns a value into a colour, and that its breakpoints survive copying
 * and storing. A value below the first breakpoint takes the first colour, one from there up to and
 * including the second takes the second colour flat, and later gaps are blended channel by
 * channel. From the last breakpoint on, or in an empty ramp, the default applies. The archive
 * tests write an object to a scratch file and read it back, then look at the list that results.
 */
#include "Archive.h"
#include "ColorList.h"
#include "File.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

constexpr int kDefault = 0xE0E0E0;

struct Ramp {
    explicit Ramp(std::initializer_list<std::pair<int, int>> breakpoints)
    {
        for (auto [value, color] : breakpoints)
            list.AddColor(value, color);
    }
    // Empties the list even when a failed assertion returns early from the test.
    ~Ramp() { list.DeleteAll(); }
    CColorList list;
};

TEST(ColorList, LooksUpFlatAndBlendedColours)
{
    const int a = 0x405060, b = 0x10FF01, c = 0x2000FF;
    Ramp ramp({{-1000, a}, {100, b}, {300, c}});
    struct Case { int value; int color; };
    // At 250 the blend is three quarters of the way from b to c: the channels, high to low, are 16
    // + 12, 255 - 191 and 1 + 190, giving 0x1C40BF, each change cut to a whole number before it is
    // added.
    const Case cases[] = {
        {INT_MIN, a}, {-1001, a},
        {-1000, b}, {0, b}, {99, b}, {100, b},     // the second colour, flat
        {200, 0x188080},    // halfway; a falling channel truncates toward zero (255 - 127.5 -> 128)
        {250, 0x1C40BF},
        {299, 0x1F02FD},
        {300, kDefault}, {5000, kDefault}, {INT_MAX, kDefault},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ramp.list.ColorForValue(k.value), k.color) << "value " << k.value;
}

TEST(ColorList, ShortRampsAndSharedValues)
{
    const int a = 0x112233, b = 0x808080, c = 0xFF00FF;
    struct Case { const char* ramp; int value; int color; };
    Ramp empty({});
    Ramp single({{50, a}});
    // Two breakpoints at 0 make the blend start at 0, as the route profile
    // builds its ramp; values at 0 take the second colour (x = 0).
    Ramp sharedFirst({{0, 0}, {0, b}, {100, c}});
    // Of the two breakpoints at 20, the first ends the blend below and the second starts the one
    // above: 19 is still nearly c, while 20 is exactly a.
    Ramp sharedLater({{0, a}, {10, b}, {20, c}, {20, a}, {30, b}});
    // Neighbours further apart than an int can count; colours carrying high
    // bits, which a blend drops and a flat lookup keeps.
    Ramp wide({{INT_MIN, b}, {-2000000000, int(0xFF000000u | a)}, {2000000000, c}});
    const std::pair<Ramp*, Case> cases[] = {
        {&empty, {"empty", INT_MIN, kDefault}}, {&empty, {"empty", 0, kDefault}},
        {&single, {"single", 49, a}}, {&single, {"single", 50, kDefault}},
        {&sharedFirst, {"shared first", -1, 0}}, {&sharedFirst, {"shared first", 0, b}},
        {&sharedFirst, {"shared first", 50, 0xBF40BF}},
        {&sharedLater, {"shared later", 19, 0xF20DF2}}, {&sharedLater, {"shared later", 20, a}},
        {&sharedLater, {"shared later", 25, 0x485159}}, {&sharedLater, {"shared later", 30, kDefault}},
        {&wide, {"wide", -2000000001, int(0xFF000000u | a)}},
        {&wide, {"wide", 0, 0x881199}},
    };
    for (const auto& [ramp, k] : cases)
        EXPECT_EQ(ramp->list.ColorForValue(k.value), k.color) << k.ramp << " at " << k.value;
}

TEST(ColorList, AddsInCallOrderAndCopiesDeeply)
{
    CColorList source;
    EXPECT_EQ(source.AddColor(300, 3), 0);
    EXPECT_EQ(source.AddColor(100, 1), 1);       // never sorted
    EXPECT_EQ(source.AddColor(200, 2), 2);

    CColorList copy;
    // This breakpoint must be gone after the copy, which replaces rather than appends: the size is
    // 3, not 4.
    copy.AddColor(7, 7);
    copy.CopyFrom(source);
    // Emptying the source first shows that the copy holds breakpoints of its own.
    source.DeleteAll();
    ASSERT_EQ(copy.GetSize(), 3);
    const int values[] = {300, 100, 200};
    for (int i = 0; i < 3; ++i) {
        const auto* breakpoint = static_cast<CColorObject*>(copy[i]);
        EXPECT_EQ(breakpoint->GetValue(), values[i]);
        EXPECT_EQ(breakpoint->GetColor(), values[i] / 100);
    }

    copy.CopyFrom(copy);                          // copying onto itself loses nothing
    EXPECT_EQ(copy.GetSize(), 3);
    copy.DeleteAll();
}

class ColorListFile : public ScratchFolderTest {
protected:
    // Writes with the function, then reads one object back.
    template <typename Write>
    CObject* RoundTrip(Write write)
    {
        {
            // The inner block ends before the file is opened for reading; the archive, declared
            // last, goes before the file it writes to.
            CFile file(At("colorlist.bin"), CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            write(ar);
        }
        CFile file(At("colorlist.bin"), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        return ar.ReadObject();
    }
};

TEST_F(ColorListFile, ArchiveKeepsTheBreakpoints)
{
    Ramp ramp({{-5, 0x010203}, {5, 0x040506}, {INT_MAX, int(0xFFFFFFFFu)}});
    CObject* read = RoundTrip([&](CArchive& ar) { ar.WriteObject(&ramp.list); });
    auto* list = dynamic_cast<CColorList*>(read);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetSize(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto* want = static_cast<CColorObject*>(ramp.list[i]);
        const auto* got = static_cast<CColorObject*>(list->GetAt(i));
        EXPECT_EQ(got->GetValue(), want->GetValue());
        EXPECT_EQ(got->GetColor(), want->GetColor());
    }
    // No int lies past this last breakpoint, and its own value already takes the default, not its
    // stored colour.
    EXPECT_EQ(list->ColorForValue(INT_MAX), kDefault);
    SafeDeleteList(list);
}

TEST_F(ColorListFile, ArrayOfOtherObjectsReadsAsEmptyRamp)
{
    CCoreObject stranger;
    CColorObject breakpoint(1, 2);
    CObject* read = RoundTrip([&](CArchive& ar) {
        // A ramp's stored form with something else among its breakpoints.
        ar << std::string("CColorList") << (VERSIONABLE_SCHEMA | 1u) << std::uint32_t(2);
        // The first object is a proper breakpoint, yet the list read back must be empty: one
        // stranger discards the whole ramp, not just itself.
        ar.WriteObject(&breakpoint);
        ar.WriteObject(&stranger);
    });
    auto* list = dynamic_cast<CColorList*>(read);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetSize(), 0);
    EXPECT_EQ(list->ColorForValue(0), kDefault);
    SafeDeleteList(list);
}

} // namespace
