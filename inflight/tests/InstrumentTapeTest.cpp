#include "InstrumentAltitudeTape.h"
#include "InstrumentCompassTape.h"
#include "InstrumentNumber.h"
#include "InstrumentSpeedTape.h"
#include "InstrumentVerticalTape.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

std::vector<int> ValuesOf(const std::vector<STapeMark>& marks)
{
    std::vector<int> values;
    for (const STapeMark& mark : marks)
        values.push_back(mark.value);
    return values;
}

std::vector<int> Range(int from, int to, int step)
{
    std::vector<int> values;
    for (int v = from; v <= to; v += step)
        values.push_back(v);
    return values;
}

}  // namespace

// 55 kt: the scale starts at -40 but marks only positive speeds, 3 pixels a
// knot, so 55 falls on the middle of the tape between the 50 and 60 marks.
TEST(InstrumentTapeTest, SpeedTapeMarksPositiveSpeedsAroundTheMiddle)
{
    CInstrumentSpeedTape tape(300, 90);
    const std::vector<STapeMark> marks = tape.Marks(55);
    EXPECT_EQ(ValuesOf(marks), Range(10, 150, 10));
    EXPECT_EQ(marks[4], (STapeMark{50, 165}));
    EXPECT_EQ(marks[5], (STapeMark{60, 135}));

    const CGDImage* image = tape.DrawTape(55);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), 90);
    EXPECT_EQ(image->GetHeight(), 300);
    // The value box's corner, in white on the black tape, level with 55.
    EXPECT_EQ(image->GetPixel(3, 150 - 15) & 0xFFFFFF, 0xFFFFFF);
    EXPECT_EQ(image->GetPixel(45, 100) & 0xFFFFFF, 0x000000);
    EXPECT_EQ(CInstrumentSpeedTape(300, 0).SizeAcross(55), 50);
    EXPECT_EQ(CInstrumentSpeedTape(300, 0).SizeAcross(150), 60);
    EXPECT_EQ(CInstrumentSpeedTape(300, 0).SizeAcross(1200), 75);
}

TEST(InstrumentTapeTest, AltitudeTapeWidthAndMarksFollowTheAltitude)
{
    CInstrumentAltitudeTape narrow(400, 0);
    EXPECT_EQ(narrow.SizeAcross(950), 65);
    EXPECT_EQ(narrow.SizeAcross(5000), 77);
    EXPECT_EQ(narrow.SizeAcross(12500), 90);
    EXPECT_EQ(CInstrumentAltitudeTape(400, 90).SizeAcross(950), 90);

    // From 0 every 100 ft, 0 itself unmarked; 6 pixels per 10 ft.
    const std::vector<STapeMark> marks = narrow.Marks(950);
    EXPECT_EQ(ValuesOf(marks), Range(100, 1900, 100));
    EXPECT_EQ(marks[8], (STapeMark{900, 230}));
    EXPECT_EQ(marks[9], (STapeMark{1000, 170}));
    EXPECT_EQ(narrow.DrawTape(950)->GetWidth(), 65);
}

TEST(InstrumentTapeTest, VerticalSpeedTapeMarksDescentsToo)
{
    CInstrumentVerticalTape tape(300, 90);
    const std::vector<STapeMark> marks = tape.Marks(-300);
    EXPECT_EQ(ValuesOf(marks), Range(-2500, 2000, 500));
    EXPECT_EQ(marks[5], (STapeMark{0, 105}));
    const CGDImage* image = tape.DrawTape(-300);
    // Black ink on white, the value box pointing left at the middle.
    EXPECT_EQ(image->GetPixel(3, 150) & 0xFFFFFF, 0x000000);
    EXPECT_EQ(image->GetPixel(30, 250) & 0xFFFFFF, 0xFFFFFF);
}

// North reads 360, never 0; 6 pixels a degree either side of the middle.
TEST(InstrumentTapeTest, CompassTapeLabelsHeadingsAroundNorth)
{
    CInstrumentCompassTape tape(600, 0);
    const std::vector<STapeMark> marks = tape.Marks(5);
    EXPECT_EQ(ValuesOf(marks), (std::vector<int>{300, 310, 320, 330, 340, 350, 360, 10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(marks[6], (STapeMark{360, 270}));
    EXPECT_EQ(marks[7], (STapeMark{10, 330}));
    EXPECT_EQ(ValuesOf(tape.Marks(355)).back(), 50);
    const CGDImage* image = tape.DrawTape(5);
    EXPECT_EQ(image->GetWidth(), 600);
    EXPECT_EQ(image->GetHeight(), 40);
}

// A tape fed the same value hands back its last picture; any new value,
// and a first value equal to the initial one, draws.
TEST(InstrumentTapeTest, SameValueReturnsTheLastPictureUnchanged)
{
    CInstrumentSpeedTape tape(200, 0);
    const CGDImage* first = tape.DrawTape(-1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->HasImage());
    const CGDImage* again = tape.DrawTape(-1);
    EXPECT_EQ(again, first);
    const CGDImage* next = tape.DrawTape(80);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(tape.DrawTape(80), next);
}

// A tape without its value keeps the scale of the last value it showed and
// changes only its value box, which reads dashes: no figure, 0 least of all.
TEST(InstrumentTapeTest, ATapeWithoutItsValueKeepsItsScaleAndShowsNoFigure)
{
    CInstrumentSpeedTape speed(300, 90);
    CInstrumentAltitudeTape altitude(300, 90);
    CInstrumentVerticalTape vertical(300, 90);
    const struct {
        const char* name;
        CInstrumentTape& tape;
        std::function<const CGDImage*(double)> draw;
    } tapes[] = {
        {"speed", speed, [&](double v) { return speed.DrawTape(v); }},
        {"altitude", altitude, [&](double v) { return altitude.DrawTape(static_cast<int>(v)); }},
        {"vertical speed", vertical, [&](double v) { return vertical.DrawTape(v); }},
    };
    const auto copy = [](const CGDImage* picture) {
        auto kept = std::make_unique<CGDImage>();
        kept->CopyFrom(*picture);
        return kept;
    };
    // The rows of the picture in and out of the value box that differ.
    const auto differingRows = [](const CGDImage& a, const CGDImage& b) {
        std::pair<int, int> inOut{0, 0};
        for (int y = 0; y < a.GetHeight(); ++y) {
            bool differs = false;
            for (int x = 0; x < a.GetWidth(); ++x)
                differs = differs || a.GetPixel(x, y) != b.GetPixel(x, y);
            const bool inBox = y >= a.GetHeight() / 2 - 15 && y < a.GetHeight() / 2 + 15;
            (inBox ? inOut.first : inOut.second) += differs ? 1 : 0;
        }
        return inOut;
    };
    for (const auto& tape : tapes) {
        const auto zero = copy(tape.draw(0));
        const auto atZeroNoValue = copy(tape.tape.DrawNoValue());
        EXPECT_GT(differingRows(*zero, *atZeroNoValue).first, 5) << tape.name;
        EXPECT_EQ(differingRows(*zero, *atZeroNoValue).second, 0) << tape.name;

        const auto shown = copy(tape.draw(450));
        const CGDImage* noValue = tape.tape.DrawNoValue();
        EXPECT_GT(differingRows(*shown, *noValue).first, 5) << tape.name;
        EXPECT_EQ(differingRows(*shown, *noValue).second, 0) << tape.name << ": the scale stays";
        EXPECT_EQ(tape.tape.DrawNoValue(), noValue) << tape.name << ": drawn once";
        EXPECT_EQ(differingRows(*shown, *tape.draw(450)), std::make_pair(0, 0)) << tape.name;
    }
}

TEST(InstrumentTapeTest, NumberBoxShowsTheValueInYellowInAGreyBorder)
{
    CInstrumentNumber box(60, 28, 20);
    const CGDImage* image = box.DrawNumber(300);
    EXPECT_EQ(image->GetWidth(), 60);
    EXPECT_EQ(image->GetPixel(0, 14) & 0xFFFFFF, 0x404040);
    int yellow = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 60; ++x)
            yellow += (image->GetPixel(x, y) & 0xFFFFFF) == 0xFFFF00;
    EXPECT_GT(yellow, 20);
}
