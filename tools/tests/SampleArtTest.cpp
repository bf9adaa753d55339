// The sample charts' airport idents keep clear of the labels already drawn:
// beside the airport on its right, or on the first free side.

#include "GDImage.h"
#include "SampleArt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool Overlap(const SImageRect& a, const SImageRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

SImageRect Around(SImagePoint centre, int halfWidth, int halfHeight)
{
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

} // namespace

TEST(SampleArt, AnAirportIdentIsDrawnWhereNoOtherLabelLies)
{
    const SImagePoint airport{200, 150};
    const struct {
        const char* what;
        std::vector<SImageRect> taken;
        SImagePoint expectedCentre;
    } cases[] = {
        {"nothing near: on the right", {}, {236, 150}},
        {"a fix's ident on the right: on the left", {Around({236, 152}, 20, 6)}, {164, 150}},
        {"both sides taken: above", {Around({236, 150}, 20, 6), Around({164, 150}, 20, 6)}, {200, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CGDImage chart(400, 300);
        std::vector<SImageRect> taken = c.taken;
        const SImageRect drawn = DrawLabelBeside(chart, "KBFI", airport, 36, 10, true, 0x8B3A8B, taken);
        ASSERT_GT(drawn.right, drawn.left);
        for (const SImageRect& other : c.taken)
            EXPECT_FALSE(Overlap(drawn, other));
        EXPECT_NEAR((drawn.left + drawn.right) / 2, c.expectedCentre.x, 1);
        if (c.expectedCentre.y != 0)
            EXPECT_NEAR((drawn.top + drawn.bottom) / 2, c.expectedCentre.y, 1);
        else
            EXPECT_LT(drawn.bottom, airport.y);
        ASSERT_EQ(taken.size(), c.taken.size() + 1);
        EXPECT_EQ(taken.back().left, drawn.left);
    }

    // Three idents at one spot, as KSEA, KBFI and KRNT at the enroute charts'
    // scale: none covers another.
    CGDImage chart(400, 300);
    std::vector<SImageRect> taken;
    std::vector<SImageRect> drawn;
    for (const char* ident : {"KSEA", "KBFI", "KRNT"})
        drawn.push_back(DrawLabelBeside(chart, ident, airport, 36, 10, true, 0x8B3A8B, taken));
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(Overlap(drawn[i], drawn[j])) << i << " and " << j;
}
