// Typed routes over the Washington data set in data/: airways expand through
// their real points.

#include "EntireRouteList.h"
#include "GreatCircle.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "ScratchFolder.h"
#include "WashingtonLists.h"
#include "Waypoint.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

class WashingtonRoute : public ScratchFolderTest {
protected:
    std::vector<std::string> Read(const std::string& text)
    {
        CRegistryProfile profile((root / "profile.ini").string());
        CRouteList leg(profile, nullptr);
        leg.SetAltitude(6000, false);
        unused = leg.SetFromRouteString(text, nullptr);
        std::vector<std::string> idents;
        for (int i = 0; i < leg.GetSize(); ++i)
            idents.push_back(leg.GetPointAt(i)->GetIdent());
        return idents;
    }

    WashingtonLists lists;
    std::vector<std::string> unused;   // the words of the last text that added nothing
};

TEST_F(WashingtonRoute, VictorAirwaysExpandThroughTheirPoints)
{
    using Idents = std::vector<std::string>;
    // Seattle to Paine is one segment of V23. North of Paine it runs by four
    // fixes to Whidbey in a straight line, which the leg keeps as one; it
    // turns at Paine.
    EXPECT_EQ(Read("KSEA SEA V23 PAE KPAE"), (Idents{"KSEA", "SEA", "PAE", "KPAE"}));
    EXPECT_EQ(unused, Idents{}) << "one segment of V23 is followed, though it adds no point";
    EXPECT_EQ(Read("KSEA SEA V23 HUH KBLI"), (Idents{"KSEA", "SEA", "PAE", "HUH", "KBLI"}));
    EXPECT_EQ(unused, Idents{});
    // A high airway across the state: J70 from Seattle east to Ephrata, by two fixes in line.
    EXPECT_EQ(Read("KSEA SEA J70 EPH KEPH"), (Idents{"KSEA", "SEA", "EPH", "KEPH"}));
    EXPECT_EQ(unused, Idents{});
}

// Blanks typed twice (or at either end) read as one.
TEST_F(WashingtonRoute, ExtraBlanksChangeNothing)
{
    for (const char* text : {"KSEA V23 BLI KBLI", "KSEA SEA V23 HUH KBLI"}) {
        const std::vector<std::string> single = Read(text);
        ASSERT_TRUE(unused.empty()) << text;
        std::string spaced;
        for (const char* c = text; *c; ++c)
            spaced += *c == ' ' ? std::string("  ") : std::string(1, *c);
        EXPECT_EQ(Read(" " + spaced + " "), single) << spaced;
        EXPECT_TRUE(unused.empty()) << spaced;
    }
}

// Seattle is the name of a VOR; the other words name nothing a route can
// use, and each is answered. A city many airports serve (Bellingham: the
// international field, seaplane bases, hospital pads, a private island
// strip) names none of them: the pilot types the one meant.
TEST_F(WashingtonRoute, WordsOfAPlainSentenceAreAnswered)
{
    using Idents = std::vector<std::string>;
    EXPECT_EQ(Read("fly from Seattle to Bellingham at 5500"), (Idents{"SEA"}));
    EXPECT_EQ(unused, (Idents{"FLY", "FROM", "TO", "BELLINGHAM", "AT", "5500"}));
    const struct {
        const char* text;
        Idents idents;
    } cases[] = {
        {"SEA BELLINGHAM", {"SEA"}},         // a city of eight airports
        {"SEA KBLI", {"SEA", "KBLI"}},      // its identifiers
        {"SEA BLI", {"SEA", "KBLI"}},
        {"SEA EVERETT", {"SEA"}},
        {"SEA GOSHEN", {"SEA", "58WT"}},    // the strip by its name
        {"SEA ELIZA ISLAND", {"SEA"}},      // two words, each naming nothing
        {"KSEA WA93", {"KSEA", "WA93"}},    // the private strip by its identifier
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.text), c.idents) << c.text;
}

// Boeing Field to Paine Field direct passes the seaplane bases of Lake Union,
// whose records once gave 20 and 21 E where the variation is about 15.5 E:
// the course to Paine the cockpit shows stays within a degree from end to end.
TEST_F(WashingtonRoute, ADirectLegKeepsItsMagneticCourseFromEndToEnd)
{
    CRegistryProfile profile((root / "trip.ini").string());
    CEntireRouteList trip(profile, nullptr);
    const CChartPoint boeing(47.52997222, -122.30194444), paine(47.90731805, -122.28209388);
    trip.GetLegAt(0)->Add(new CWaypoint("KBFI", "BOEING FIELD", boeing, CWaypoint::kAirport, 0, 0, 0));
    trip.GetLegAt(0)->Add(new CWaypoint("KPAE", "PAINE FIELD", paine, CWaypoint::kAirport, 0, 0, 0));
    trip.SetActiveIndex(1);
    double legNm = 0;
    GreatCircleCourse(boeing, paine, legNm);
    double first = -1, lowest = 0, highest = 0;
    for (double flownNm = 0; flownNm < legNm - 2; flownNm += 0.25) {
        trip.SetCurrentPosition(GreatCirclePointAtDistance(boeing, paine, flownNm));
        ASSERT_EQ(trip.GetActiveIndex(), 1);
        if (first < 0)
            first = trip.GetCourseToActive();
        const double turn = std::remainder(trip.GetCourseToActive() - first, 360);
        lowest = std::min(lowest, turn);
        highest = std::max(highest, turn);
    }
    EXPECT_LE(highest - lowest, 1.0) << "from " << first + lowest << " to " << first + highest;
}

} // namespace
