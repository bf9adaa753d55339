#include "AircraftList.h"
#include "Exception.h"
#include "File.h"
#include "FileNumbers.h"
#include "FileString.h"
#include "MarkupNode.h"
#include "TripFixture.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Idents = std::vector<std::string>;

TEST_F(TripTest, TripWideIndexesCountJointPointsOnce)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "DDD", "EEE", "KFFF"}});
    EXPECT_EQ(trip->GetWaypointCount(), 6);
    EXPECT_EQ(TripIdents(), (Idents{"KAAA", "BBB", "KCCC", "DDD", "EEE", "KFFF"}));
    EXPECT_EQ(trip->GetWaypointAt(3), trip->GetLegAt(1)->GetWaypointAt(1));

    struct Case { int index; int leg; bool legEnd; };
    for (const Case& c : {Case{0, 0, false}, Case{2, 0, true}, Case{3, 1, false}, Case{5, 1, true}, Case{6, -1, false}}) {
        EXPECT_EQ(trip->GetLegIndexOf(c.index), c.leg) << c.index;
        EXPECT_EQ(trip->IsLegEndPoint(c.index), c.legEnd) << c.index;
    }
    EXPECT_EQ(trip->GetWaypointAt(6), nullptr);
    EXPECT_THROW(trip->GetWaypointAt(-1), CInvalidArgException);

    // Computed points are no trip-wide points; the one-pass walk finds what
    // the index finds.
    for (int leg : {0, 1})
        trip->GetLegAt(leg)->InsertAt(1, new CWaypoint("", "** Top Of Climb **", CChartPoint(0, 0),
                                                       CWaypoint::kFirstComputed, 0, 0, 0));
    std::vector<CWaypoint*> byIndex;
    for (int i = 0; i < trip->GetWaypointCount(); ++i)
        byIndex.push_back(trip->GetWaypointAt(i));
    EXPECT_EQ(byIndex.size(), 6u);
    EXPECT_EQ(trip->GetWaypoints(), byIndex);
}

TEST_F(TripTest, GetLegAtAppendsEmptyLegs)
{
    MakeTrip({{"KAAA", "KBBB"}});
    trip->GetLegAt(3);
    EXPECT_EQ(trip->GetSize(), 4);
    EXPECT_EQ(trip->GetLegAt(3)->GetAircraft(), &aircraft);
}

TEST_F(TripTest, InsertKeepsTheActivePointOnItsPoint)
{
    struct Case { int at; int activeAfter; Idents idents; };
    const Case cases[] = {
        {4, 5, {"KAAA", "BBB", "KCCC", "DDD", "NEW", "EEE", "KFFF"}},
        {5, 4, {"KAAA", "BBB", "KCCC", "DDD", "EEE", "NEW", "KFFF"}},
        {0, 5, {"NEW", "KAAA", "BBB", "KCCC", "DDD", "EEE", "KFFF"}},
        {6, 4, {"KAAA", "BBB", "KCCC", "DDD", "EEE", "KFFF", "NEW"}},
    };
    for (const Case& c : cases) {
        trip->Clear();
        MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "DDD", "EEE", "KFFF"}});
        trip->SetActiveIndex(4);
        trip->GetLegAt(1)->SetAltitude(7500, true);
        CWaypoint* point = Vor("NEW", 1, 1);
        ASSERT_TRUE(trip->InsertWaypoint(c.at, point));
        EXPECT_EQ(TripIdents(), c.idents) << c.at;
        EXPECT_EQ(trip->GetActiveIndex(), c.activeAfter) << c.at;
        EXPECT_EQ(point->GetPlannedAltitude(), c.at >= 3 ? 7500 : 6000) << c.at;
    }
    std::unique_ptr<CWaypoint> beyond(Vor("FAR", 1, 1));
    EXPECT_FALSE(trip->InsertWaypoint(trip->GetWaypointCount() + 1, beyond.get()));
}

TEST_F(TripTest, InsertIntoAnEmptyTripMakesTheFirstLeg)
{
    ASSERT_TRUE(trip->InsertWaypoint(0, Airport("KAAA", 0, 0)));
    EXPECT_EQ(trip->GetSize(), 1);
    EXPECT_EQ(TripIdents(), (Idents{"KAAA"}));
}

TEST_F(TripTest, RemovingAStopJoinsItsLegs)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "DDD", "EEE", "KFFF"}});
    trip->SetActiveIndex(4);
    trip->RemoveWaypoint(2);
    EXPECT_EQ(trip->GetSize(), 1);
    EXPECT_EQ(TripIdents(), (Idents{"KAAA", "BBB", "DDD", "EEE", "KFFF"}));
    EXPECT_EQ(trip->GetActiveIndex(), 3);

    trip->RemoveWaypoint(1);
    EXPECT_EQ(TripIdents(), (Idents{"KAAA", "DDD", "EEE", "KFFF"}));
    trip->RemoveWaypoint(9);   // beyond the end: nothing
    EXPECT_EQ(trip->GetWaypointCount(), 4);
}

TEST_F(TripTest, RemovingOrJoiningAtAStopBeforeALegOfOnePointMergesTheLegs)
{
    struct Case { bool join; Idents idents; };
    for (const Case& c : {Case{false, {"KAAA", "BBB"}}, Case{true, {"KAAA", "BBB", "KCCC"}}}) {
        trip->Clear();
        MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "KDDD"}});
        trip->RemoveWaypoint(3);
        ASSERT_EQ(LegSizes(), (std::vector<int>{3, 1}));
        if (c.join)
            trip->JoinLegsAt(2);
        else
            trip->RemoveWaypoint(2);
        EXPECT_EQ(trip->GetSize(), 1) << c.join;
        EXPECT_EQ(TripIdents(), c.idents) << c.join;
    }
}

// Many random edits of every kind keep the legs joined: each leg after the
// first starts with a copy of the previous leg's last point.
TEST_F(TripTest, RandomEditsKeepTheLegsJoined)
{
    std::mt19937 random(55);
    const auto below = [&](int n) { return n > 0 ? static_cast<int>(random() % unsigned(n)) : 0; };
    int made = 0;
    const auto newPoint = [&]() {
        const std::string ident = std::to_string(++made);
        return below(2) ? Airport("K" + ident, below(10) * 0.3, below(10) * 0.3)
                        : Vor("V" + ident, below(10) * 0.3, below(10) * 0.3);
    };
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "KDDD"}});
    for (int step = 0; step < 3000; ++step) {
        const int count = trip->GetWaypointCount();
        const int edit = below(7);
        SCOPED_TRACE(testing::Message() << "step " << step << ", edit " << edit << ", points " << count);
        ASSERT_NO_THROW({
            if (edit == 0 || (edit == 1 && count < 4)) {
                if (!trip->InsertWaypoint(below(count + 1), newPoint()))
                    FAIL();
            } else if (edit <= 2 && count > 0) {
                trip->RemoveWaypoint(below(count));
            } else if (edit == 3) {
                trip->SplitLegAt(below(count));
            } else if (edit == 4) {
                trip->JoinLegsAt(below(count));
            } else if (edit == 5) {
                trip->Reverse();
            } else if (edit == 6 && count < 12) {
                trip->DirectTo(newPoint());
            }
        });
        int total = 0;
        for (int l = 0; l < trip->GetSize(); ++l) {
            CRouteList* leg = trip->GetLegAt(l);
            total += leg->GetWaypointCount() - (l > 0 ? 1 : 0);
            if (l == 0)
                continue;
            CRouteList* previous = trip->GetLegAt(l - 1);
            ASSERT_GE(leg->GetWaypointCount(), 1);
            ASSERT_GE(previous->GetWaypointCount(), 1);
            ASSERT_EQ(leg->GetWaypointAt(0)->GetIdent(),
                      previous->GetWaypointAt(previous->GetWaypointCount() - 1)->GetIdent());
        }
        ASSERT_EQ(trip->GetWaypointCount(), total);
        for (int i = 0; i < total; ++i)
            ASSERT_NE(trip->GetWaypointAt(i), nullptr);
    }
}

TEST_F(TripTest, SplitAndJoinAtStops)
{
    MakeTrip({{"KAAA", "BBB", "KCCC", "DDD", "KEEE"}});
    trip->SetWinds(nullptr);   // computed points to be removed first
    ASSERT_GT(trip->GetLegAt(0)->GetSize(), 5);

    trip->SplitLegAt(1);   // a VOR cannot be a stop
    EXPECT_EQ(LegSizes(), (std::vector<int>{5}));
    EXPECT_EQ(trip->GetLegAt(0)->GetSize(), 5);

    trip->SplitLegAt(2);
    EXPECT_EQ(LegSizes(), (std::vector<int>{3, 3}));
    EXPECT_EQ(TripIdents(), (Idents{"KAAA", "BBB", "KCCC", "DDD", "KEEE"}));
    EXPECT_NE(trip->GetLegAt(1)->GetPointAt(0), trip->GetLegAt(0)->GetPointAt(2));
    EXPECT_EQ(trip->GetLegAt(1)->GetPointAt(0)->GetIdent(), "KCCC");

    trip->SplitLegAt(4);   // already the end of its leg
    EXPECT_EQ(LegSizes(), (std::vector<int>{3, 3}));

    trip->JoinLegsAt(1);   // not a stop
    EXPECT_EQ(LegSizes(), (std::vector<int>{3, 3}));
    trip->JoinLegsAt(2);
    EXPECT_EQ(LegSizes(), (std::vector<int>{5}));
    EXPECT_EQ(TripIdents(), (Idents{"KAAA", "BBB", "KCCC", "DDD", "KEEE"}));
}

TEST_F(TripTest, ReverseFliesTheLegsBackwards)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "DDD", "KEEE"}});
    trip->SetActiveIndex(2);
    trip->SetInsertIndex(3);
    trip->Reverse();
    EXPECT_EQ(TripIdents(), (Idents{"KEEE", "DDD", "KCCC", "BBB", "KAAA"}));
    EXPECT_EQ(LegSizes(), (std::vector<int>{3, 3}));
    EXPECT_EQ(trip->GetActiveIndex(), -1);
    EXPECT_EQ(trip->GetInsertIndex(), -1);
    EXPECT_EQ(trip->GetWinds(), nullptr);
    EXPECT_EQ(trip->GetLegAt(0)->GetPointAt(1)->GetName(), "** Top Of Climb **");
}

TEST_F(TripTest, CopyIsEqualUntilEitherChanges)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "DDD", "KEEE"}});
    trip->SetActiveIndex(3);
    CEntireRouteList copy(*profile, nullptr);
    copy.CopyFrom(*trip);
    EXPECT_TRUE(copy.IsEqual(*trip));
    EXPECT_EQ(copy.GetAircraft(), &aircraft);
    EXPECT_NE(copy.GetWaypointAt(1), trip->GetWaypointAt(1));

    copy.SetActiveIndex(4);
    EXPECT_FALSE(copy.IsEqual(*trip));
    copy.CopyFrom(*trip);
    copy.GetLegAt(1)->GetPointAt(1)->SetIdent("XXX");
    EXPECT_FALSE(copy.IsEqual(*trip));
}

class TripFileTest : public TripTest {
protected:
    std::string Write(const CEntireRouteList& source)
    {
        CXMLOutFile writer("RouteData");
        source.WriteXml(writer, writer.AddRootElem());
        return writer.GetText();
    }

    // Reads "RouteData" text into a new trip over an aircraft list.
    std::unique_ptr<CEntireRouteList> Read(const std::string& text, const CAircraftList* list = nullptr)
    {
        auto read = std::make_unique<CEntireRouteList>(*profile, list);
        read->SetClock(FixedClock);
        CXercesXMLParser parser;
        EXPECT_TRUE(parser.SetDoc(text));
        read->ReadXml(parser, parser.FindChildNode("RouteData", parser.GetRootNode()));
        return read;
    }

    void WriteAircraft(const std::string& name, const std::string& registration)
    {
        WriteWholeFile(At("docs/Aircraft/" + name),
                       "<Aircraft><BasicData><Registration>" + registration + "</Registration></BasicData></Aircraft>");
    }
};

TEST_F(TripFileTest, XmlRoundTripKeepsLegsAndPoints)
{
    MakeTrip({{"KAAA", "BBB", "KCCC"}, {"KCCC", "DDD", "KEEE"}});
    trip->GetLegAt(1)->SetAltitude(8500, false);
    trip->GetLegAt(1)->SetRemarks("second");
    trip->SetWinds(nullptr);   // computed points are not saved
    const std::string text = Write(*trip);
    EXPECT_NE(text.find("<Globals>\r\n<AircraftFile>" + aircraft.GetFilePath() + "</AircraftFile>"), std::string::npos);

    std::filesystem::create_directories(At("docs/Aircraft"));
    ASSERT_TRUE(aircraft.Save());
    const CAircraftList list(At("docs"));
    auto read = Read(text, &list);
    EXPECT_EQ(read->GetAircraft()->GetFilePath(), aircraft.GetFilePath());
    EXPECT_EQ(LegSizes(), (std::vector<int>{3, 3}));
    ASSERT_EQ(read->GetSize(), 2);
    EXPECT_EQ(read->GetWaypointCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(read->GetWaypointAt(i)->IsSame(*trip->GetWaypointAt(i))) << i;
        EXPECT_EQ(read->GetWaypointAt(i)->GetSegmentDistance(), 0) << i;
    }
    EXPECT_EQ(read->GetLegAt(1)->GetAltitude(), 8500);
    EXPECT_EQ(read->GetLegAt(1)->GetRemarks(), "second");
    EXPECT_EQ(read->GetWaypointAt(4)->GetPlannedAltitude(), 8500);
    // Reading puts the aircraft on the departure, flying to the second point.
    EXPECT_EQ(read->GetActiveIndex(), 1);
    EXPECT_EQ(read->GetCurrentPosition().GetLongitude(), 0);
    EXPECT_EQ(read->GetAutoSequencing(), 1);
    read->SetWinds(nullptr);
    EXPECT_EQ(Write(*read), text);
}

TEST_F(TripFileTest, AircraftComesFromTheIdOrTheFileName)
{
    WriteAircraft("a.acft", "N1");
    WriteAircraft("b.acft", "N2");
    const CAircraftList list(At("docs"));
    CAircraft* first = list.FindByRegistration("N1");
    CAircraft* second = list.FindByRegistration("N2");
    const std::string byFile = "<RouteData><Globals><AircraftFile>" + At("DOCS/aircraft/B.ACFT") +
                               "</AircraftFile></Globals></RouteData>";
    EXPECT_EQ(Read(byFile, &list)->GetAircraft(), second);

    const std::string byId = "<RouteData><Aircraft>" + std::to_string(first->GetId()) +
                             "</Aircraft><Globals><AircraftFile>" + second->GetFilePath() +
                             "</AircraftFile></Globals></RouteData>";
    EXPECT_EQ(Read(byId, &list)->GetAircraft(), first);

    // Nothing known: the trip keeps the aircraft it had (the list's first).
    const std::string unknown = "<RouteData><Aircraft>12345</Aircraft><Globals/></RouteData>";
    auto read = Read(unknown, &list);
    EXPECT_EQ(read->GetAircraft(), list.GetAircraft(0));
}

TEST_F(TripFileTest, ATripOfOnePointHasNoActivePoint)
{
    const std::string text = "<RouteData><Globals/><RouteLeg><Version>2</Version><Waypoint><Type>1</Type>"
                             "<Ident>KAAA</Ident></Waypoint></RouteLeg></RouteData>";
    auto read = Read(text);
    EXPECT_EQ(read->GetWaypointCount(), 1);
    EXPECT_EQ(read->GetActiveIdent(), "");
}

// A leg with no point (a damaged or hand-made file) is nothing to fly: it is
// not taken, so it cannot hide the departure or a point of the next leg; nor
// can a leg that does not begin with the point the one before ends at.
TEST_F(TripFileTest, ALegWithoutPointsHidesNoPointOfTheOthers)
{
    const auto point = [](const char* ident, int lon) {
        return std::string("<Waypoint><Type>1</Type><Ident>") + ident +
               "</Ident><Position><Latitude>0</Latitude><Longitude>" + std::to_string(lon) +
               "</Longitude></Position></Waypoint>";
    };
    const std::string empty = "<RouteLeg><Version>2</Version></RouteLeg>";
    const std::string first = "<RouteLeg><Version>2</Version>" + point("AAA", 0) + point("BBB", 1) + point("CCC", 2) +
                              "</RouteLeg>";
    const std::string second = "<RouteLeg><Version>2</Version>" + point("CCC", 2) + point("DDD", 3) +
                               point("EEE", 4) + "</RouteLeg>";
    const struct {
        std::string legs;
        Idents expected;
    } cases[] = {
        {first + empty + second, {"AAA", "BBB", "CCC", "DDD", "EEE"}},
        {empty + second, {"CCC", "DDD", "EEE"}},
        {first + second + empty, {"AAA", "BBB", "CCC", "DDD", "EEE"}},
        // A leg that does not begin where the one before ends begins there.
        {first + "<RouteLeg><Version>2</Version>" + point("DDD", 3) + point("EEE", 4) + "</RouteLeg>",
         {"AAA", "BBB", "CCC", "DDD", "EEE"}},
    };
    for (const auto& c : cases) {
        auto read = Read("<RouteData><Globals/>" + c.legs + "</RouteData>");
        Idents idents;
        for (int i = 0; i < read->GetWaypointCount(); ++i)
            idents.push_back(read->GetWaypointAt(i)->GetIdent());
        EXPECT_EQ(idents, c.expected) << c.legs;
        EXPECT_EQ(read->GetWaypoints().size(), c.expected.size()) << c.legs;
        EXPECT_TRUE(read->IsLegEndPoint(read->GetWaypointCount() - 1)) << c.legs;
    }
}

class BinaryTripTest : public TripFileTest {
protected:
    // The trip of an older route file: header, then the points.
    std::string WriteBinaryTrip(int pointCount, int aircraftId)
    {
        const std::string path = At("old.dts");
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        WriteFileInt32(file, 1);
        WriteFileString(file, "1430");
        WriteFileString(file, "KALT");
        WriteFileDouble(file, 0);
        WriteFileInt32(file, 4500);
        WriteFileInt32(file, 0);
        WriteFileInt32(file, aircraftId);
        WriteFileInt32(file, pointCount);
        for (int i = 0; i < pointCount; ++i) {
            std::unique_ptr<CWaypoint> point(Airport("K" + std::to_string(i), 0, i * 0.5));
            point->WriteBinary(file);
        }
        return path;
    }
};

TEST_F(BinaryTripTest, ReadsTheOldTripIntoTheFirstLeg)
{
    CFile file(WriteBinaryTrip(3, 77), CFile::modeRead);
    ASSERT_TRUE(trip->ReadBinary(file));
    EXPECT_EQ(TripIdents(), (Idents{"K0", "K1", "K2"}));
    CRouteList* leg = trip->GetLegAt(0);
    EXPECT_EQ(leg->GetDepartTime(), "1430");
    EXPECT_EQ(leg->GetAlternate(), "KALT");
    EXPECT_EQ(leg->GetAltitude(), 4500);
    EXPECT_EQ(trip->GetWaypointAt(1)->GetPlannedAltitude(), 4500);
    EXPECT_EQ(trip->GetActiveIndex(), 1);
    EXPECT_EQ(leg->GetPointAt(0)->GetEtaText(), "14:30");   // the log was computed
}

TEST_F(BinaryTripTest, ATruncatedTripChangesNothing)
{
    const std::string path = WriteBinaryTrip(3, 77);
    WriteWholeFile(path, ReadWholeFile(path).substr(0, ReadWholeFile(path).size() - 10));
    CFile file(path, CFile::modeRead);
    EXPECT_FALSE(trip->ReadBinary(file));
    EXPECT_EQ(trip->GetSize(), 0);

    // A count far beyond what the file holds is refused before reading.
    const std::string huge = WriteBinaryTrip(0, 77);
    std::string bytes = ReadWholeFile(huge);
    bytes[bytes.size() - 1] = 0x7f;
    WriteWholeFile(huge, bytes);
    CFile hugeFile(huge, CFile::modeRead);
    EXPECT_FALSE(trip->ReadBinary(hugeFile));
    EXPECT_EQ(trip->GetSize(), 0);
}

} // namespace
