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

// An airway stretch that cannot be built at the altitude typed is said as
// one typed without an altitude is, and its token is left unused, so that
// the planner keeps the route it had. The airways need 3000 ft.
TEST_F(RouterRouteBuilderTest, TypedAirwaysThatCannotBeBuiltAreSaidAtAnyAltitude)
{
    struct SCase {
        const char* text;
        Idents leg;
        std::vector<std::string> told;
        std::vector<std::string> unused;
    };
    const SCase cases[] = {
        {"AAA *J DDD", {"AAA", "DDD"}, {CRouter::kNoDeparturePoint}, {"*J"}},
        {"AAA *J-20000 DDD", {"AAA", "DDD"}, {CRouter::kNoDeparturePoint}, {"*J-20000"}},
        {"KDEP *V-2000 KARR", {"KDEP", "KARR"}, {CRouter::kRouteTooLong}, {"*V-2000"}},
        {"KDEP *V-4000 KARR", {"KDEP", "FIXB", "FIXC", "FIXE", "KARR"}, {}, {}},
    };
    for (const SCase& c : cases) {
        told.clear();
        EXPECT_EQ(leg->SetFromRouteString(c.text, nullptr), c.unused) << c.text;
        EXPECT_EQ(LegIdents(), c.leg) << c.text;
        EXPECT_EQ(told, c.told) << c.text;
    }
}

} // namespace
