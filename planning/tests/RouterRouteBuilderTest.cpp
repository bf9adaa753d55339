#include "RouteTextFixture.h"
#include "RouterRouteBuilder.h"

#include <gtest/gtest.h>

namespace {

using Idents = std::vector<std::string>;

// Typed routes and rebuilds of a leg through the router's builders.
class RouterRouteBuilderTest : public RouteTextTest {
protected:
    void SetUp() override
    {
        RouteTextTest::SetUp();
        theRouteBuilder = &builder;
    }

    std::vector<std::string> told;
    CRouterRouteBuilder builder{[this](const std::string& text) { told.push_back(text); }};
};

TEST_F(RouterRouteBuilderTest, LegsGetTheRoutersPoints)
{
    // Victor airways along V004; FIXB is kept by the router's own search.
    leg->SetFromRouteString("KDEP *V KARR", nullptr);
    EXPECT_EQ(LegIdents(), (Idents{"KDEP", "FIXB", "FIXC", "FIXE", "KARR"}));
    // A rebuild VOR to VOR: DDD is the VOR on the way.
    leg->BuildRoute(IRouteBuilder::kVorToVor, -1);
    EXPECT_EQ(LegIdents(), (Idents{"KDEP", "DDD", "KARR"}));
    EXPECT_TRUE(told.empty());
    // No jet route here: the user is told why nothing was built.
    leg->SetFromRouteString("AAA *J DDD", nullptr);
    EXPECT_EQ(LegIdents(), (Idents{"AAA", "DDD"}));
    EXPECT_EQ(told, (std::vector<std::string>{CRouter::kNoDeparturePoint}));
}

} // namespace
