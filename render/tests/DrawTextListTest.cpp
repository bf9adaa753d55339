/*
 * Checks how labels find a place beside each other and beside reserved shapes, first one label
 * alone, then the bit mask, then the whole list. A label steps through candidate positions in a
 * growing square. The list places its labels in sorted order, each against what reservations and
 * earlier labels have taken. CTakenBits is compared pixel by pixel with a CGDImage used as the
 * reference mask. List tests add labels and reservations first, then call PlaceLabels, and only
 * then read positions, tries and mask pixels. Tests that place text run under a fixture that
 * supplies the global text item list.
 */
#include "DrawTextList.h"
#include "GDImage.h"
#include "GDTextItemList.h"
#include "TakenBits.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kTaken = CDrawTextList::kTaken;

// The tests never delete the picture themselves: it goes into a unique_ptr or straight into
// AddImage.
CGDImage* BlankPicture(int width, int height)
{
    auto* picture = new CGDImage(width, height);
    picture->FillAll(0x123456);
    return picture;
}

// Right and bottom are exclusive edges, so a label ending exactly at the width or height still
// counts as inside.
bool Inside(const RECT& rect, int width, int height)
{
    return rect.left >= 0 && rect.top >= 0 && rect.right <= width && rect.bottom <= height;
}

// Asks for a rectangle one pixel wide and high, because the mask answers only for rectangles.
bool Taken(const CDrawTextList& list, int x, int y)
{
    return list.GetMask().AnyTaken({x, y, x + 1, y + 1});
}

// An empty rectangle gives true, so callers must pass one with an area.
bool AllTaken(const CDrawTextList& list, const RECT& rect)
{
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (!Taken(list, x, y))
                return false;
    return true;
}

TEST(DrawTextItem, CandidatesWalkRowsLeftwardsThenGrowTheSquare)
{
    CGDImage mask(200, 200);
    CDrawTextItem item(false, "", {50, 50}, 0, 0, 8, 0);
    item.SetPicture(std::unique_ptr<CGDImage>(BlankPicture(10, 10)));
    item.Measure(mask);
    // With a start radius of 5 and steps of 8, the first row begins at the label's own place and
    // the second at 50 + 5 = 55, one step down. The next square has radius 13 and begins at its
    // top-right corner, (50 + 13, 50 - 13) = (63, 37).
    const std::vector<std::pair<int, int>> expected = {
        {50, 50}, {42, 50}, {34, 50}, {26, 50},
        {55, 58}, {47, 58}, {39, 58}, {31, 58}, {23, 58},
        {63, 37}, {55, 37},
    };
    for (const auto& [x, y] : expected) {
        EXPECT_EQ(item.GetPosition().x, x);
        EXPECT_EQ(item.GetPosition().y, y);
        ASSERT_TRUE(item.TryNextPosition());
    }
    // The starting position counts as the first try, so eleven successful moves give twelve.
    EXPECT_EQ(item.GetTries(), int(expected.size()) + 1);
}

TEST(DrawTextItem, SearchEndsOnceTheSquareOutgrowsTheMaximum)
{
    struct Case { int maximum, start; std::vector<int> radii; };
    // The radius grows by 8 as long as the current one is not above the maximum, so the last
    // square may exceed it: 93 still grows to 101 for a maximum of 100, and 5 grows to 13 for a
    // maximum of 5. With a maximum of 4 the start radius is already past it, and only that square
    // is searched.
    const Case cases[] = {
        {100, 5, {5, 13, 21, 29, 37, 45, 53, 61, 69, 77, 85, 93, 101}},
        {12, 5, {5, 13}},
        {5, 5, {5, 13}},
        {4, 5, {5}},
    };
    CGDImage mask(10, 10);
    for (const Case& c : cases) {
        CDrawTextItem item(false, "", {0, 0}, 0, 0, 8, 0);
        item.SetPicture(std::unique_ptr<CGDImage>(BlankPicture(6, 4)));
        item.SetSearch(c.maximum, c.start);
        item.Measure(mask);
        std::vector<int> radii{item.GetRadius()};
        // Many candidates share one radius, so a value is recorded only when it changes.
        while (item.TryNextPosition())
            if (item.GetRadius() != radii.back())
                radii.push_back(item.GetRadius());
        EXPECT_EQ(radii, c.radii) << "maximum " << c.maximum;
    }

    // A fixed label has no second candidate: the refused move leaves the count of tries at one.
    CDrawTextItem fixed(true, "", {0, 0}, 0, 0, 8, 0);
    EXPECT_FALSE(fixed.TryNextPosition());
    EXPECT_EQ(fixed.GetTries(), 1);
}

// The bit copy answers as the mask would, across word edges, at the mask's
// borders and for empty rectangles; marks stay inside the mask.
TEST(TakenBits, AnswersAsTheMaskDoes)
{
    CGDImage mask(150, 40);
    mask.FillAll(CDrawTextList::kFree);
    CTakenBits bits(150, 40);
    // The first two rectangles cross columns 64 and 128, where words of 32 or 64 bits meet. The
    // third runs past the right and bottom borders of the 150 x 40 mask and must be cut off there.
    for (const RECT& taken : {RECT{60, 5, 70, 8}, RECT{127, 30, 129, 31}, RECT{140, 35, 170, 50}}) {
        mask.DrawRectangle({taken.left, taken.top, taken.right, taken.bottom}, CDrawTextList::kTaken, true);
        bits.Take(taken);
    }
    // This pixel is set in the picture alone, so the bits can learn of it only through Paste.
    mask.SetPixel(3, 3, CDrawTextList::kTaken);
    bits.Paste(mask, 0, 0, CDrawTextList::kTaken);
    // The probes start outside the top and left borders and run past the right and bottom ones.
    // The widths 64, 70 and 140 make one query span several words, and a zero width or height
    // gives the empty rectangles.
    for (int top = -1; top < 40; top += 3)
        for (int left = -2; left < 150; left += 5)
            for (const auto& [width, height] : {std::pair{0, 2}, {3, 0}, {4, 3}, {64, 1}, {70, 6}, {140, 2}}) {
                const RECT rect{left, top, left + width, top + height};
                EXPECT_EQ(bits.AnyTaken(rect), mask.RectContainsColor({rect.left, rect.top, rect.right, rect.bottom},
                                                                      CDrawTextList::kTaken))
                    << left << "," << top << " " << width << "x" << height;
            }
}

// A shape reserved in the bits leaves them as pasting it into a mask picture
// leaves the picture: key pixels keep what is there, other colours free a
// taken pixel; the parts outside the mask are cut off, also of a shape
// larger than the mask.
TEST(TakenBits, PastesAShapeAsAPictureWouldTakeIt)
{
    struct SCase {
        int width, height, x, y;
    };
    // In turn: at the corner, cut at the left and top, cut at the right and bottom, fully inside,
    // wholly outside (-80 + 70 is still left of 0), and two shapes that overhang the mask on all
    // four sides.
    for (const SCase& c : {SCase{70, 5, 0, 0}, {70, 5, -30, -2}, {70, 5, 100, 37}, {70, 5, 45, 10},
                           {70, 5, -80, 0}, {171, 45, -13, -3}, {163, 43, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
        CGDImage shape(c.width, c.height);
        shape.FillAll(CDrawTextList::kFree);
        shape.SetTransparentColor(CDrawTextList::kFree);
        // The drawing order matters: the second rectangle covers part of the first with a colour
        // that is neither key nor taken, and the circle then takes some pixels again. In the
        // shapes 5 high the circle's centre lies above the picture, so only its lower tip shows.
        shape.DrawRectangle({0, 0, 40, 3}, CDrawTextList::kTaken, true);
        shape.DrawRectangle({20, 1, 50, 5}, 0x123456, true);
        shape.FillCircle(c.width - 40, c.height - 12, 9, CDrawTextList::kTaken);
        const int x = c.x;
        const int y = c.y;
        CGDImage mask(150, 40);
        mask.FillAll(CDrawTextList::kFree);
        CTakenBits bits(150, 40);
        // Pixels taken beforehand show the difference between keeping and freeing. With the shape
        // at (45, 10), mask pixel (90, 12) lies under the other colour and is freed, while (100,
        // 12) lies under the key colour and stays taken.
        for (const RECT& taken : {RECT{0, 0, 150, 2}, RECT{60, 10, 110, 14}, RECT{120, 36, 150, 40}}) {
            mask.DrawRectangle({taken.left, taken.top, taken.right, taken.bottom}, CDrawTextList::kTaken, true);
            bits.Take(taken);
        }
        mask.PasteImage(shape, x, y, 0, 0);
        bits.Paste(shape, x, y, CDrawTextList::kTaken);
        for (int row = 0; row < 40; ++row)
            for (int column = 0; column < 150; ++column)
                ASSERT_EQ(bits.AnyTaken({column, row, column + 1, row + 1}),
                          mask.GetPixel(column, row) == CDrawTextList::kTaken)
                    << column << "," << row;
    }
}

TEST(DrawTextList, OrdersByPriorityThenSecondKeyThenArrival)
{
    CDrawTextList list(100, 100);
    struct Add { int priority, secondKey; const char* name; };
    // The two entries with priority 1 and key 3 tie, so "c" stays before "d" by arrival. The key
    // -7 does not lift "f", because the second key counts only within one priority.
    const Add adds[] = {{5, 0, "e"}, {1, 3, "c"}, {1, -1, "a"}, {1, 3, "d"}, {1, 0, "b"}, {9, -7, "f"}};
    for (const Add& a : adds)
        list.AddText(false, a.name, {0, 0}, a.priority, a.secondKey, 8, 0);
    std::string order;
    for (int i = 0; i < list.GetSize(); ++i)
        order += list.ItemAt(i)->GetText();
    EXPECT_EQ(order, "abcdef");
}

// Once a build hands its mask back, late reservations and placing leave the
// placed labels as they are.
TEST(DrawTextList, ListWithoutItsMaskKeepsItsLabels)
{
    CDrawTextList list(100, 100);
    list.AddImage(false, BlankPicture(10, 10), {50, 50}, 0, 0, 8);
    ASSERT_EQ(list.PlaceLabels(), 1);
    list.DropMask();
    EXPECT_FALSE(list.HasMask());
    CGDImage shape(100, 100);
    shape.FillAll(kTaken);
    // Either reservation would cover the placed label completely if it still had an effect.
    list.ReserveRect(0, 0, 100, 100);
    list.ReserveMask(0, 0, shape);
    EXPECT_EQ(list.PlaceLabels(), 1);
    EXPECT_EQ(list.ItemAt(0)->GetPosition().x, 50);
}

TEST(DrawTextList, EarlierLabelTakesThePlaceAndLaterOnesSearchOn)
{
    CDrawTextList list(100, 100);
    // Added first but placed last, since its priority of 5 comes after the two labels with 1.
    CDrawTextItem* low = list.AddImage(false, BlankPicture(10, 10), {50, 50}, 5, 0, 8);
    CDrawTextItem* first = list.AddImage(false, BlankPicture(10, 10), {50, 50}, 1, 0, 8);
    CDrawTextItem* second = list.AddImage(false, BlankPicture(10, 10), {50, 50}, 1, 0, 8);
    list.ReserveRect(20, 60, 8, 4);     // a symbol in the way of the low label
    EXPECT_EQ(list.PlaceLabels(), 3);

    EXPECT_EQ(first->GetPosition().x, 50);
    EXPECT_EQ(first->GetPosition().y, 50);
    EXPECT_EQ(first->GetTries(), 1);
    EXPECT_EQ(second->GetPosition().x, 34);     // 42 overlaps the first
    EXPECT_EQ(second->GetPosition().y, 50);
    EXPECT_EQ(second->GetTries(), 3);
    // Every candidate of the first square overlaps a label or, at (23, 58),
    // the symbol: the square grows and starts at its top-right corner.
    EXPECT_EQ(low->GetPosition().x, 63);
    EXPECT_EQ(low->GetPosition().y, 37);
    EXPECT_EQ(low->GetRadius(), 13);

    // Placed labels are taken in the mask, and nothing else is.
    EXPECT_TRUE(AllTaken(list, {50, 50, 60, 60}));
    EXPECT_TRUE(AllTaken(list, {34, 50, 44, 60}));
    // Column 45 lies in the gap between the second label, which ends at 44, and the first, which
    // starts at 50. Column 33 is just left of the second.
    EXPECT_FALSE(Taken(list, 45, 55));
    EXPECT_FALSE(Taken(list, 33, 55));
}

TEST(DrawTextList, LabelsNearTheEdgeMoveInsideOrAreDropped)
{
    CDrawTextList list(100, 100);
    // A 20 x 10 label fits only with its left edge at 80 or less and its top at 90 or less, so
    // (95, 95) cannot be its final place.
    CDrawTextItem* corner = list.AddImage(false, BlankPicture(20, 10), {95, 95}, 1, 0, 8);
    CDrawTextItem* right = list.AddImage(false, BlankPicture(20, 10), {99, 10}, 1, 0, 8);
    list.AddImage(false, BlankPicture(120, 10), {0, 0}, 1, 0, 8);     // wider than the picture
    EXPECT_EQ(list.PlaceLabels(), 2);
    EXPECT_TRUE(Inside(corner->GetRect(), 100, 100));
    EXPECT_TRUE(Inside(right->GetRect(), 100, 100));
    EXPECT_GT(corner->GetTries(), 1);
}

TEST(DrawTextList, CollidingFixedLabelIsDroppedUnlessKeptByItsKey)
{
    for (int secondKey : {0, CDrawTextItem::kKeepAlways}) {
        SCOPED_TRACE(secondKey);
        CDrawTextList list(100, 100);
        // The reserved square shares columns 42 and 43 and rows 40 to 43 with the fixed label. The
        // free label at (10, 10) touches neither.
        list.ReserveRect(40, 40, 4, 4);
        CDrawTextItem* fixed = list.AddImage(true, BlankPicture(10, 6), {42, 38}, 1, secondKey, 8);
        CDrawTextItem* free = list.AddImage(false, BlankPicture(10, 6), {10, 10}, 2, 0, 8);
        const bool kept = secondKey == CDrawTextItem::kKeepAlways;
        EXPECT_EQ(list.PlaceLabels(), kept ? 2 : 1);
        // The free label sorts after the fixed one, so it is last whether or not the other was
        // dropped.
        EXPECT_EQ(list.ItemAt(list.GetSize() - 1), free);
        if (kept) {
            EXPECT_EQ(list.ItemAt(0), fixed);
            EXPECT_EQ(fixed->GetTries(), 1);
            EXPECT_EQ(fixed->GetPosition().x, 42);
            EXPECT_EQ(fixed->GetPosition().y, 38);
            EXPECT_TRUE(AllTaken(list, {42, 38, 52, 44}));
        }
    }
    // Kept where it stands even when that is outside the picture.
    CDrawTextList full(50, 50);
    full.ReserveRect(0, 0, 50, 50);
    // This label is not fixed, so it searches before it is kept. With every pixel reserved no
    // candidate fits, and the radius above 100 shows that the search ran to its end. The next
    // label has no such key and is dropped.
    CDrawTextItem* kept = full.AddImage(false, BlankPicture(10, 10), {45, 45}, 1, CDrawTextItem::kKeepAlways, 8);
    full.AddImage(false, BlankPicture(10, 10), {20, 20}, 1, 0, 8);
    EXPECT_EQ(full.PlaceLabels(), 1);
    EXPECT_EQ(full.ItemAt(0), kept);
    EXPECT_GT(kept->GetRadius(), 100);
}

TEST(DrawTextList, ReservedShapesTakeOnlyTheirGreyPixels)
{
    CDrawTextList list(40, 40);
    CGDImage rose(20, 20);
    rose.FillAll(CDrawTextList::kFree);
    rose.SetTransparentColor(CDrawTextList::kFree);
    rose.FillCircle(10, 10, 6, kTaken);
    // The disc's centre lands at (20, 20) with radius 6. Pixel (11, 11) is inside the shape's box
    // but has the key colour, so it stays free.
    list.ReserveMask(10, 10, rose);
    EXPECT_TRUE(Taken(list, 20, 20));
    EXPECT_FALSE(Taken(list, 11, 11));
    EXPECT_FALSE(Taken(list, 5, 5));

    // A label over the corner of the shape's box fits beside the disc.
    CDrawTextItem* label = list.AddImage(false, BlankPicture(3, 3), {10, 10}, 1, 0, 8);
    EXPECT_EQ(list.PlaceLabels(), 1);
    EXPECT_EQ(label->GetPosition().x, 10);
}

// Lends the program's global text item list to each test. The pointer is cleared before the items
// are deleted, so it never refers to a list that is being emptied.
class TextLabels : public testing::Test {
protected:
    void SetUp() override { g_pTextItems = &m_texts; }
    void TearDown() override
    {
        g_pTextItems = nullptr;
        m_texts.DeleteAll();
    }
    CGDTextItemList m_texts;
};

TEST_F(TextLabels, TextTakesItsBoldExtent)
{
    CDrawTextList list(200, 100);
    CDrawTextItem* label = list.AddText(false, "KSEA", {20, 20}, 1, 0, 10, 0x000080);
    EXPECT_EQ(list.PlaceLabels(), 1);
    CGDImage measure(1, 1);
    const SImageSize extent = measure.GetTextExtent("KSEA", 10, true);
    // Without this check, two empty extents would compare equal and prove nothing.
    ASSERT_GT(extent.cx, 0);
    EXPECT_EQ(label->GetSize().cx, extent.cx);
    EXPECT_EQ(label->GetSize().cy, extent.cy);
    EXPECT_EQ(label->GetPicture(), nullptr);
}

TEST_F(TextLabels, FixedRotatedLabelIsCentredOnItsGreyPicture)
{
    CDrawTextList list(200, 100);
    CDrawTextItem* airway = list.AddText(true, "V23", {100, 50}, 1, 0, 10, 0x000000);
    // Rotation and angle are set before PlaceLabels, and the picture and size are read only
    // afterwards.
    airway->SetRotated(true);
    airway->SetAngle(0);
    EXPECT_EQ(list.PlaceLabels(), 1);
    CGDImage measure(1, 1);
    const SImageSize extent = measure.GetTextExtent("V23", 10, true);
    const CGDImage* picture = airway->GetPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetWidth(), extent.cx + 4);
    EXPECT_EQ(picture->GetHeight(), extent.cy + 2);
    EXPECT_EQ(airway->GetSize().cx, picture->GetWidth());
    EXPECT_EQ(picture->GetPixel(0, 0), 0x8C8C8C);
    // The corner pixel shows the grey ground; finding some other colour as well shows that the
    // text was drawn on it.
    EXPECT_FALSE(picture->IsRectAllColor({0, 0, picture->GetWidth(), picture->GetHeight()}, 0x8C8C8C));
    // For a rotated fixed label the given point is the centre, so the position, its top-left
    // corner, lies half the picture's size up and left of (100, 50).
    EXPECT_EQ(airway->GetPosition().x, 100 - picture->GetWidth() / 2);
    EXPECT_EQ(airway->GetPosition().y, 50 - picture->GetHeight() / 2);

    // Turned a quarter, the picture stands on end.
    CDrawTextList turned(200, 100);
    CDrawTextItem* upright = turned.AddText(true, "V23", {100, 50}, 1, 0, 10, 0x000000);
    upright->SetRotated(true);
    upright->SetAngle(90);
    turned.PlaceLabels();
    EXPECT_GT(upright->GetSize().cy, upright->GetSize().cx);
}

} // namespace
