// The trip edits of the Edit, Chart and emergency commands, on a small trip.

#include "EntireRouteList.h"
#include "RegistryProfile.h"
#include "ScratchFolder.h"
#include "TripEdits.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "Waypoint.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small trip from a list of idents, marks points by index, runs an edit of CTripEdits and
// compares the idents left, in order. The edits change the trip itself, so the tests read the
// outcome from it and may refill it under the same CTripEdits. Set the active index and the
// selection after Fill, which replaces the points.
class TripEditsTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        trip = std::make_unique<CEntireRouteList>(*profile, nullptr);
    }

    // One leg of the named points; a name starting with K is an airport.
    void Fill(const std::vector<std::string>& idents)
    {
        trip->Clear();
        double latitude = 47.0;
        for (const std::string& ident : idents) {
            const int type = ident[0] == 'K' ? CWaypoint::kAirport : CWaypoint::kVOR;
            // The count as index appends. The latitude grows before each use, so the first point
            // lies at 47.2 and the fourth at 47.8, on one meridian.
            trip->InsertWaypoint(trip->GetWaypointCount(),
                                 new CWaypoint(ident, ident, CChartPoint(latitude += 0.2, -122.3), type, 15, 0, 0));
        }
    }
    // Adds to the selection and clears nothing; the indexes must lie within the trip.
    void Select(std::initializer_list<int> indexes)
    {
        for (int index : indexes)
            trip->GetWaypointAt(index)->SetSelected(1);
    }
    std::vector<std::string> Idents() const
    {
        std::vector<std::string> idents;
        for (int i = 0; i < trip->GetWaypointCount(); ++i)
            idents.push_back(trip->GetWaypointAt(i)->GetIdent());
        return idents;
    }

    std::unique_ptr<CRegistryProfile> profile;
    // Declared after profile, so that it is destroyed before the profile it was built with.
    std::unique_ptr<CEntireRouteList> trip;
};

TEST_F(TripEditsTest, DeleteRemovesAdjacentSelectedPointsAndAnActivePointPastTheEnd)
{
    Fill({"KSEA", "SEA", "OLM", "KPDX"});
    trip->SetActiveIndex(3);
    // Neighbours, because taking out SEA moves OLM from 2 to 1, where a plain forward walk would
    // step over it.
    Select({1, 2});
    CTripEdits edits(*trip);
    ASSERT_EQ(edits.SelectedCount(), 2);
    edits.DeleteSelected();
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KPDX"}));
    EXPECT_EQ(trip->GetActiveIndex(), 1) << "the active point moves down with its index";

    Select({1});
    edits.DeleteSelected();
    EXPECT_EQ(Idents(), std::vector<std::string>{"KSEA"});
    EXPECT_EQ(trip->GetActiveIndex(), 0) << "one point left is the active one";
    // Here two points remain once the active last one is deleted. Index 2 is then past the end and
    // no waypoint is active, unlike the one-point trip above.
    Fill({"KSEA", "SEA", "KPDX"});
    trip->SetActiveIndex(2);
    Select({2});
    edits.DeleteSelected();
    EXPECT_EQ(trip->GetActiveWaypoint(), nullptr);
    EXPECT_FALSE(edits.HasSelection());

    edits.SelectAll();
    EXPECT_EQ(edits.SelectedCount(), 2);
}

TEST_F(TripEditsTest, LandAtMakesAndRemovesAStopAtTheSelectedAirport)
{
    Fill({"KSEA", "KOLM", "KPDX"});
    CTripEdits edits(*trip);
    EXPECT_EQ(edits.GetLandAtChoice(), CTripEdits::LandAtChoice::None);
    EXPECT_FALSE(edits.ToggleLandAt()) << "nothing selected";

    Select({1});
    EXPECT_EQ(edits.GetLandAtChoice(), CTripEdits::LandAtChoice::Land);
    ASSERT_TRUE(edits.ToggleLandAt());
    EXPECT_TRUE(trip->IsLegEndPoint(1));
    EXPECT_EQ(edits.GetLandAtChoice(), CTripEdits::LandAtChoice::DontLand);
    // Works only if KOLM is still selected after the first toggle.
    ASSERT_TRUE(edits.ToggleLandAt());
    EXPECT_FALSE(trip->IsLegEndPoint(1));
    // Taking the stop out must leave KOLM in the trip, and only once.
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "KOLM", "KPDX"}));

    // The first and last points never decide, nor does a navaid.
    Fill({"KSEA", "SEA", "KPDX"});
    Select({0, 1, 2});
    EXPECT_EQ(edits.GetLandAtChoice(), CTripEdits::LandAtChoice::None);
}

TEST_F(TripEditsTest, TheEmergencyTripIsTheFlownPartThenTheEmergencyPointThenTheAirport)
{
    const CWaypoint airport("KTIW", "TACOMA NARROWS", CChartPoint(47.27, -122.58), CWaypoint::kAirport, 15, 0, 0);
    const CChartPoint here(47.5, -122.4);
    constexpr std::time_t kNow = 1781870400; // 2026-06-19 12:00 UTC
    struct Case {
        int active;
        bool withAirport;
        std::vector<std::string> idents;
    };
    // The active index is the number of flown points kept: 2 keeps KSEA and SEA, 0 keeps none. The
    // emergency point therefore lands on that index, and without an airport the trip ends there.
    for (const Case& c : {Case{2, true, {"KSEA", "SEA", "EMERGENCY", "KTIW"}},
                          Case{0, true, {"EMERGENCY", "KTIW"}},
                          Case{1, false, {"KSEA", "EMERGENCY"}}}) {
        Fill({"KSEA", "SEA", "OLM", "KPDX"});
        trip->SetActiveIndex(c.active);
        std::filesystem::create_directories(root / "Local");
        CUserWaypointList userPoints(FolderAt(""));
        CTripEdits(*trip).MakeEmergencyTrip(here, c.withAirport ? &airport : nullptr, userPoints, FolderAt(""), kNow);

        EXPECT_EQ(Idents(), c.idents) << "active " << c.active;
        EXPECT_EQ(trip->GetSize(), 1) << "one leg";
        EXPECT_EQ(trip->GetActiveWaypoint(), nullptr);
        const CWaypoint* emergency = trip->GetWaypointAt(c.active);
        EXPECT_EQ(emergency->GetType(), CWaypoint::kUserPoint);
        EXPECT_EQ(emergency->GetName(), "EMERGENCY LANDING 202606191200");
        EXPECT_EQ(emergency->GetPosition().GetLatitude(), 47.5);

        // A second list opened on the same folder, so that the check sees what was saved and not
        // what userPoints holds in memory.
        const CUserWaypointList saved(FolderAt(""));
        // The cases share one folder, so points of earlier ones may be there too and the new one
        // is looked for at the end. An empty list would make that index -1.
        ASSERT_GE(saved.GetSize(), 1);
        const CUserWaypoint* kept = saved.GetUserWaypoint(saved.GetSize() - 1);
        EXPECT_EQ(kept->GetIdent(), "EMERGENCY");
        EXPECT_EQ(kept->GetComments(), "Emergency Landing Declared on Jun 19, 2026 at 12:00 GMT");
    }
}

} // namespace
