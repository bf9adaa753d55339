// The pages the full-screen waypoint information offers for each kind of
// point, and where a page the point does not offer falls back to.

#include "FullInfoPages.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

using namespace fullinfo;

TEST(FullInfoPages, EachKindOfPointOffersItsPagesAndFallsBackToGeneral)
{
    struct SCase {
        int type;
        int current;
        bool comm, diagram, directoryPages, flightGuide;
        int page;
    };
    const SCase cases[] = {
        {CWaypoint::kAirport, kDiagram, true, true, true, true, kDiagram},
        {CWaypoint::kAirport, kFlightGuide, true, true, true, true, kFlightGuide},
        {CWaypoint::kVOR, kComm, true, false, false, false, kComm},
        {CWaypoint::kVOR, kDiagram, true, false, false, false, kGeneral},
        {CWaypoint::kNDB, kDirectoryPages, true, false, false, false, kGeneral},
        // A navaid keeps the flight guide, which searches for its identifier.
        {CWaypoint::kVOR, kFlightGuide, true, false, false, false, kFlightGuide},
        {CWaypoint::kFix, kComm, false, false, false, false, kGeneral},
        {CWaypoint::kUserPoint, kFlightGuide, false, false, false, false, kGeneral},
        {CWaypoint::kUserPoint, kMetars, false, false, false, false, kMetars},
    };
    for (const SCase& c : cases) {
        const SOffer offer = OfferFor(c.type, c.current);
        EXPECT_EQ(offer.comm, c.comm) << c.type << " on " << c.current;
        EXPECT_EQ(offer.diagram, c.diagram) << c.type << " on " << c.current;
        EXPECT_EQ(offer.directoryPages, c.directoryPages) << c.type << " on " << c.current;
        EXPECT_EQ(offer.flightGuide, c.flightGuide) << c.type << " on " << c.current;
        EXPECT_EQ(offer.page, c.page) << c.type << " on " << c.current;
    }
}
