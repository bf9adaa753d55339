// What the 3-D view leaves out of a frame's drawing: only what lies wholly
// beyond one face of the view.

#include "ViewVolume.h"

#include <gtest/gtest.h>

namespace {

// A view 90 degrees wide and high looking down -z, from 1 to 100 ahead.
CViewVolume::Matrix Perspective()
{
    constexpr double kNear = 1, kFar = 100;
    CViewVolume::Matrix m{};
    m[0] = m[5] = 1;
    m[10] = -(kFar + kNear) / (kFar - kNear);
    m[11] = -1;
    m[14] = -2 * kFar * kNear / (kFar - kNear);
    return m;
}

CViewVolume::Matrix Translation(double x, double y, double z)
{
    CViewVolume::Matrix m{};
    m[0] = m[5] = m[10] = m[15] = 1;
    m[12] = x;
    m[13] = y;
    m[14] = z;
    return m;
}

TEST(ViewVolume, LeavesOutOnlyWhatLiesWhollyBeyondOneFace)
{
    const struct {
        const char* box;
        CViewVolume::Point low, high;
        bool excluded;
    } cases[] = {
        {"ahead", {-1, -1, -11}, {1, 1, -9}, false},
        {"round the eye", {-2, -2, -2}, {2, 2, 2}, false},
        {"right of the view", {12, -1, -11}, {13, 1, -9}, true},
        {"straddling the right edge", {9, -1, -11}, {12, 1, -9}, false},
        {"left of the view", {-13, -1, -11}, {-12, 1, -9}, true},
        {"above the view", {-1, 12, -11}, {1, 13, -9}, true},
        // A mast whose foot is under the view's lower edge and its top in it.
        {"rising into the view from below", {-1, -30, -11}, {1, 5, -9}, false},
        {"below the view", {-1, -30, -11}, {1, -12, -9}, true},
        {"behind the eye", {-1, -1, 2}, {1, 1, 5}, true},
        {"nearer than the near plane", {-0.1, -0.1, -0.5}, {0.1, 0.1, -0.2}, true},
        {"beyond the far plane", {-1, -1, -150}, {1, 1, -120}, true},
        {"reaching from behind into the view", {5, -1, -10}, {6, 1, 5}, false},
        // Beside the view ahead and beside it behind, but on both sides.
        {"across the view", {-50, -1, -11}, {50, 1, -9}, false},
    };
    const CViewVolume view(Perspective(), Translation(0, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        EXPECT_EQ(view.Excludes(c.low, c.high), c.excluded);
    }
    // The model-view matrix places the box: moved 100 to the right, the
    // world's box 100 to its left is ahead.
    const CViewVolume moved(Perspective(), Translation(100, 0, 0));
    EXPECT_FALSE(moved.Excludes({-101, -1, -11}, {-99, 1, -9}));
    EXPECT_TRUE(moved.Excludes({-1, -1, -11}, {1, 1, -9}));
}

} // namespace
