// The route profile's winds: the barb of the wind's component along the
// route, pointing the way the wind pushes.

#include "GDImage.h"
#include "ProfileImage.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGrey = 0x606060;

// Runs of barb ink along a row between two columns.
int InkRuns(const CGDImage& barb, int y, int fromX, int toX)
{
    int runs = 0;
    bool inside = false;
    for (int x = fromX; x < toX; ++x) {
        const bool ink = barb.GetPixel(x, y) == kGrey;
        runs += ink && !inside ? 1 : 0;
        inside = ink;
    }
    return runs;
}

TEST(ProfileWindBarb, TailwindPointsRightHeadwindLeftWeakComponentsNone)
{
    // 270 degrees at 40 kt on a course of 090: a 40 kt tailwind, four long
    // feathers leaning back from the left end.
    const auto tail = CProfileImage::MakeAlongRouteBarb(270, 40, 90);
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->GetPixel(36, 22), kGrey);
    EXPECT_NE(tail->GetPixel(8, 27), kGrey);
    EXPECT_EQ(InkRuns(*tail, 20, 0, 30), 4);

    // The same wind on a course of 270: a headwind, arrowhead and feathers
    // mirrored.
    const auto head = CProfileImage::MakeAlongRouteBarb(270, 40, 270);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->GetPixel(8, 27), kGrey);
    EXPECT_EQ(InkRuns(*head, 30, 16, 45), 4);

    // 50 kt along: a pennant and nothing else.
    const auto pennant = CProfileImage::MakeAlongRouteBarb(270, 50, 90);
    ASSERT_TRUE(pennant);
    EXPECT_EQ(pennant->GetPixel(6, 21), kGrey);
    EXPECT_EQ(InkRuns(*pennant, 20, 11, 30), 0);

    const struct {
        int direction, speed;
        double course;
        bool drawn;
    } cases[] = {{270, 5, 90, false}, {270, 6, 90, true}, {315, 7, 90, false}, {270, 0, 90, false},
                 {180, 40, 90, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CProfileImage::MakeAlongRouteBarb(c.direction, c.speed, c.course) != nullptr, c.drawn)
            << c.direction << " at " << c.speed << " on " << c.course;
}

} // namespace
