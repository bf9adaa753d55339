#include "EntireRouteList.h"
#include "FakeRouteBuilder.h"
#include "RouteTextFixture.h"

#include <gtest/gtest.h>

namespace {

using Idents = std::vector<std::string>;

class SidStarRoute : public RouteTextTest {
protected:
    void SetUp() override
    {
        RouteTextTest::SetUp();
        leg->Add(Find("KDEP"));
        leg->Add(Find("KARR"));
    }

    // Each point as ident, then "/" and its SID or STAR name when it has one.
    Idents Marked() const
    {
        Idents marked;
        for (int i = 0; i < leg->GetSize(); ++i) {
            const CWaypoint& point = *leg->GetPointAt(i);
            marked.push_back(point.GetIdent() + (point.GetSid().empty() ? "" : "/" + point.GetSid()) +
                             (point.GetStar().empty() ? "" : "/" + point.GetStar()));
        }
        return marked;
    }
    const CWaypoint& PointNamed(const std::string& ident) const
    {
        for (int i = 0; i < leg->GetSize(); ++i)
            if (leg->GetPointAt(i)->GetIdent() == ident)
                return *leg->GetPointAt(i);
        throw std::runtime_error("no point " + ident);
    }

    // KDEP AAA FIXB MISSA (DEP1) SSS FIXE DDD (ARR1) KARR as the trip's first leg.
    void FlyBothProcedures(CEntireRouteList& trip) const
    {
        CRouteList* first = trip.GetLegAt(0);
        for (const char* ident : {"KDEP", "SSS", "KARR"})
            first->Add(Find(ident));
        trip.SetLegProcedure(0, CEntireRouteList::Procedure::Sid, "DEP1");
        trip.SetLegProcedure(0, CEntireRouteList::Procedure::Star, "ARR1");
    }

    FakeRouteBuilder builder;
};

TEST_F(SidStarRoute, ProcedureFixesGoInAfterTheDepartureAndBeforeTheDestination)
{
    leg->SetSid("DEP1");
    leg->SetStar("ARR1");
    EXPECT_EQ(Marked(), (Idents{"KDEP", "AAA/DEP1", "FIXB/DEP1", "MISSA/DEP1", "FIXE/ARR1", "DDD/ARR1", "KARR"}));
    EXPECT_EQ(leg->GetSidName(), "DEP1");
    EXPECT_EQ(leg->GetStarName(), "ARR1");
    EXPECT_EQ(PointNamed("AAA").GetType(), CWaypoint::kVOR);
    EXPECT_EQ(PointNamed("FIXB").GetType(), CWaypoint::kFix);
    // A fix the data lacks takes the variation of the airport nearest it.
    const CWaypoint& missing = PointNamed("MISSA");
    EXPECT_EQ(missing.GetType(), CWaypoint::kFix);
    EXPECT_EQ(missing.GetMagVar(), 5);
    EXPECT_EQ(missing.GetPlannedAltitude(), 8000);
    EXPECT_EQ(missing.GetSegmentAltitude(), 8000);

    // Another SID replaces the first; an unknown one leaves none.
    leg->SetSid("DEP2");
    EXPECT_EQ(Marked(), (Idents{"KDEP", "FIXC/DEP2", "FIXE/ARR1", "DDD/ARR1", "KARR"}));
    leg->SetSid("NOPE");
    EXPECT_EQ(Marked(), (Idents{"KDEP", "FIXE/ARR1", "DDD/ARR1", "KARR"}));
    EXPECT_EQ(leg->GetSidName(), "");

    leg->InsertAt(1, new CWaypoint("", "** Top Of Climb **", CChartPoint(0, 0), CWaypoint::kFirstComputed, 0, 0, 0));
    leg->RemoveStar();
    EXPECT_EQ(Marked(), (Idents{"KDEP", "KARR"}));
    EXPECT_EQ(leg->GetStarName(), "");
}

TEST_F(SidStarRoute, RebuildKeepsTheProcedures)
{
    theRouteBuilder = &builder;
    leg->SetSid("DEP1");
    leg->SetStar("ARR1");
    leg->InsertWaypointAt(4, Find("NNN"));
    leg->BuildRoute(IRouteBuilder::kLowAirways, -1);
    // The SID's last and the STAR's first fix end the en-route part unmarked.
    EXPECT_EQ(Marked(),
              (Idents{"KDEP", "AAA/DEP1", "FIXB/DEP1", "MISSA", "MID", "FIXE", "DDD/ARR1", "KARR"}));
    EXPECT_EQ(builder.calls, (std::vector<std::string>{"Build MISSA FIXE 3 -1"}));
    EXPECT_EQ(leg->GetFlightType(), CRouteList::kFlightTypeIFR);
    // Made during the rebuild, a missing fix takes the departure's variation.
    EXPECT_EQ(PointNamed("MISSA").GetMagVar(), PointNamed("KDEP").GetMagVar());
    for (int i = 0; i < leg->GetSize(); ++i)
        EXPECT_EQ(leg->GetPointAt(i)->GetPlannedAltitude(), 8000);
}

TEST_F(SidStarRoute, RouteTypeSetsTheFlightType)
{
    theRouteBuilder = &builder;
    struct Case {
        int routeType;
        int flightType;
    };
    // Other types leave it, here still unset.
    for (const Case c : {Case{7, -1}, Case{3, 1}, Case{4, 1}, Case{2, 0}, Case{0, 0}}) {
        leg->BuildRoute(c.routeType, 6000);
        EXPECT_EQ(leg->GetFlightType(), c.flightType) << c.routeType;
        EXPECT_EQ(builder.calls.back(), "Build KDEP KARR " + std::to_string(c.routeType) + " 6000");
        EXPECT_EQ(Marked(), (Idents{"KDEP", "MID", "KARR"}));
    }
}

TEST_F(SidStarRoute, WithoutBuildersTheRouteIsDirect)
{
    leg->InsertWaypointAt(1, Find("AAA"));
    leg->BuildRoute(IRouteBuilder::kGpsDirect, -1);
    EXPECT_EQ(Marked(), (Idents{"KDEP", "KARR"}));
    leg->DeleteWaypointAt(1);
    theRouteBuilder = &builder;
    leg->BuildRoute(IRouteBuilder::kGpsDirect, -1);
    EXPECT_EQ(Marked(), (Idents{"KDEP"}));
    EXPECT_TRUE(builder.calls.empty());
}

// In flight the pilot changes a procedure: the aircraft keeps flying to the
// point it flew to, or to the next one left when that point went.
TEST_F(SidStarRoute, ActivePointStaysOnItsPointAcrossProcedureChanges)
{
    using Procedure = CEntireRouteList::Procedure;
    struct Case {
        Procedure procedure;
        std::string name;
        int activeBefore;
        int activeAfter;
        std::string activeIdent;
    };
    // Before: KDEP AAA FIXB MISSA (DEP1) SSS FIXE DDD (ARR1) KARR | KDEP.
    const Case cases[] = {
        {Procedure::Sid, "", 2, 1, "SSS"},     // a SID fix goes: the next point left
        {Procedure::Sid, "", 4, 1, "SSS"},     // past the SID: the same point
        {Procedure::Sid, "", 0, 0, "KDEP"},
        {Procedure::Sid, "", 8, 5, "KDEP"},    // on the next leg
        {Procedure::Star, "", 5, 5, "KARR"},
        {Procedure::Star, "", 3, 3, "MISSA"},
        {Procedure::Sid, "DEP2", 2, 2, "SSS"}, // the new SID's FIXC lies behind
        {Procedure::Sid, "DEP2", 4, 2, "SSS"},
        {Procedure::Sid, "DEP2", 0, 0, "KDEP"},
        {Procedure::Star, "ARR1", 6, 6, "DDD"}, // the same STAR again
        {Procedure::Sid, "NOPE", 3, 1, "SSS"},
    };
    for (const Case& c : cases) {
        CEntireRouteList trip(*profile, nullptr);
        FlyBothProcedures(trip);
        CRouteList* first = trip.GetLegAt(0);
        auto* joint = new CWaypoint;
        joint->CopyFrom(*first->GetPointAt(first->GetUpperBound()));
        trip.GetLegAt(1)->Add(joint);
        trip.GetLegAt(1)->Add(Find("KDEP"));
        ASSERT_EQ(trip.GetWaypointCount(), 9);
        trip.SetActiveIndex(c.activeBefore);

        trip.SetLegProcedure(0, c.procedure, c.name);
        EXPECT_EQ(trip.GetActiveIndex(), c.activeAfter) << c.name << " from " << c.activeBefore;
        EXPECT_EQ(trip.GetActiveIdent(), c.activeIdent) << c.name << " from " << c.activeBefore;
        EXPECT_EQ(trip.GetAutoSequencing(), 1);
    }
}

// Cleared direct to a fix of a procedure, the pilot picks a procedure again:
// the line from where direct-to was pressed still leads to that fix, and the
// route never turns back to that place after it.
TEST_F(SidStarRoute, ADirectToLineStaysWithItsFixWhenTheProcedureIsPickedAgain)
{
    using Procedure = CEntireRouteList::Procedure;
    struct Case {
        Procedure procedure;
        std::string name;
        int activeBefore;   // direct to the point after it
        std::string route;  // every point after, the active one marked with '*'
    };
    // Before: KDEP AAA FIXB MISSA (DEP1) SSS FIXE DDD (ARR1) KARR.
    const Case cases[] = {
        {Procedure::Sid, "DEP1", 1, "KDEP AAA D> FIXB *FIXB MISSA SSS FIXE DDD KARR"},
        {Procedure::Sid, "DEP2", 1, "KDEP FIXC D> FIXB *SSS FIXE DDD KARR"},   // without the fix
        {Procedure::Sid, "", 1, "KDEP D> FIXB *SSS FIXE DDD KARR"},
        {Procedure::Star, "ARR1", 5, "KDEP AAA FIXB MISSA SSS FIXE D> DDD *DDD KARR"},
    };
    for (const Case& c : cases) {
        CEntireRouteList trip(*profile, nullptr);
        FlyBothProcedures(trip);
        trip.SetActiveIndex(c.activeBefore);
        auto* target = new CWaypoint;
        target->CopyFrom(*trip.GetWaypointAt(c.activeBefore + 1));
        trip.DirectTo(target);

        trip.SetLegProcedure(0, c.procedure, c.name);
        std::string route;
        const std::vector<CWaypoint*> points = trip.GetWaypoints();
        for (size_t i = 0; i < points.size(); ++i)
            route += (i ? " " : "") + std::string(int(i) == trip.GetActiveIndex() ? "*" : "") + points[i]->GetIdent();
        EXPECT_EQ(route, c.route) << c.name;
    }
}

} // namespace
