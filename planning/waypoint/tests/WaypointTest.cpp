#include "FileNumbers.h"
#include "RadialDistanceSource.h"
#include "Waypoint.h"

#include "File.h"
#include "FileString.h"
#include "MarkupNode.h"
#include "ScratchFolder.h"
#include "XMLOutFile.h"
#include "XercesXMLParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// A VOR list with at most one answer.
class FakeVors : public IRadialDistanceSource {
public:
    explicit FakeVors(std::string ident = {}, int distanceNm = 7) : m_ident(std::move(ident)), m_distanceNm(distanceNm)
    {
    }
    void GetRadialDistance(std::string& ident, int& radial, int& distanceNm, const CChartPoint&,
                           int altitudeFt) const override
    {
        lastAltitudeFt = altitudeFt;
        ident = m_ident;
        radial = m_ident.empty() ? 0 : 45;
        distanceNm = m_ident.empty() ? 0 : m_distanceNm;
    }
    mutable int lastAltitudeFt = -1;

private:
    std::string m_ident;
    int m_distanceNm;
};

struct FlightPlanCase {
    int type;
    double latitude;
    double longitude;
    const char* expected;
};

class FlightPlanIdent : public ::testing::TestWithParam<FlightPlanCase> {};

TEST_P(FlightPlanIdent, PositionFormWithoutVor)
{
    const auto& c = GetParam();
    const CWaypoint point("USR1", "", CChartPoint(c.latitude, c.longitude), c.type, 0, 0, 0);
    const FakeVors none;
    EXPECT_EQ(point.GetFlightPlanIdent(5000, &none), c.expected);
    EXPECT_EQ(point.GetFlightPlanIdent(5000, nullptr), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Hemispheres, FlightPlanIdent,
    ::testing::Values(FlightPlanCase{CWaypoint::kUserPoint, 40.5, -75.25, "4030/07515"},
                      FlightPlanCase{CWaypoint::kGPSPoint, 40.0 + 17.0 / 60.0, -(75.0 + 59.0 / 60.0), "4017/07559"},
                      FlightPlanCase{CWaypoint::kPositionPoint, 5.999, -0.5, "0559/00030"},
                      FlightPlanCase{CWaypoint::kUserPoint, -33.9333333333, 151.1833333333, "3356S/15111E"},
                      FlightPlanCase{CWaypoint::kUserPoint, -12.5, -77.0, "1230S/07700W"},
                      FlightPlanCase{CWaypoint::kUserPoint, 51.5, 0.25, "5130N/00015E"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Waypoint, FlightPlanIdentNamesByVorOrIdent)
{
    const FakeVors vors("ETX");
    CWaypoint user("USR1", "", CChartPoint(40.5, -75.25), CWaypoint::kUserPoint, 0, 0, 0);
    EXPECT_EQ(user.GetFlightPlanIdent(9000, &vors), "ETX045007");
    EXPECT_EQ(vors.lastAltitudeFt, 9000);
    // A flight plan has three digits for the distance: a VOR farther away
    // cannot name the point, its position can.
    const FakeVors farthestNamed("ETX", 999), tooFar("ETX", 1000);
    EXPECT_EQ(user.GetFlightPlanIdent(9000, &farthestNamed), "ETX045999");
    EXPECT_EQ(user.GetFlightPlanIdent(9000, &tooFar), "4030/07515");

    for (int type : {CWaypoint::kAirport, CWaypoint::kVOR, CWaypoint::kNDB, CWaypoint::kFix, 20, -1}) {
        user.SetType(type);
        EXPECT_EQ(user.GetFlightPlanIdent(9000, &vors), "USR1") << type;
    }
}

TEST(Waypoint, TrimmedAirwayName)
{
    CWaypoint point;
    for (auto [stored, trimmed] : {std::pair{"", ""}, {"V004", "V4"}, {"J060", "J60"}, {"V000", "V"}, {"T1", "T1"}}) {
        point.SetAirwayName(stored);
        EXPECT_EQ(point.GetTrimmedAirwayName(), trimmed) << stored;
    }
}

TEST(Waypoint, IsSameNeedsIdentPositionAndType)
{
    const CWaypoint a("KABE", "", CChartPoint(40.65, -75.44), 1, -12, 0, -1);
    const CWaypoint same("KABE", "Other name", CChartPoint(40.65, -75.44), 1, 0, 3, 0);
    const CWaypoint otherType("KABE", "", CChartPoint(40.65, -75.44), 7, -12, 0, -1);
    const CWaypoint otherCase("kabe", "", CChartPoint(40.65, -75.44), 1, -12, 0, -1);
    const CWaypoint moved("KABE", "", CChartPoint(40.65, -75.4400001), 1, -12, 0, -1);
    EXPECT_TRUE(a.IsSame(same));
    EXPECT_FALSE(a.IsSame(otherType));
    EXPECT_FALSE(a.IsSame(otherCase));
    EXPECT_FALSE(a.IsSame(moved));
}

CWaypoint* MakeFullPoint()
{
    auto* point = new CWaypoint("KABE", "Lehigh Valley", CChartPoint(40.652, -75.4404), CWaypoint::kAirport, -12, 5, -1);
    point->SetThirdName("Allentown");
    point->SetIcao("KABE");
    point->SetAtaIdent("ABE");
    point->SetElevation(393);
    point->SetLongestRunway(7600);
    point->SetAirwayName("V039");
    point->SetAirwayMEA(3000);
    point->SetSelected(1);
    point->SetSegmentAltitude(6500);
    point->SetFuelUsed(3.5);
    point->SetTime(900);
    point->SetSegmentDistance(31.2);
    point->SetHeading(271.5);
    point->SetGroundSpeed(118);
    point->SetWind(270, 15);
    point->SetPlannedAltitude(6500.7);
    point->SetActualAltitude(2400.9);
    point->SetLastPoint(1);
    point->SetSidName("ABE1");
    point->SetStarName("LVY2");
    point->SetEta("14:05");
    return point;
}

TEST(Waypoint, CopyFromTakesIdentityNotSegmentValues)
{
    std::unique_ptr<CWaypoint> source(MakeFullPoint());
    CWaypoint copy;
    copy.SetSelected(1);
    copy.CopyFrom(*source);
    EXPECT_TRUE(copy.IsSame(*source));
    EXPECT_EQ(copy.GetName(), "Lehigh Valley");
    EXPECT_EQ(copy.GetThirdName(), "Allentown");
    EXPECT_EQ(copy.GetIcao(), "KABE");
    EXPECT_EQ(copy.GetAtaIdent(), "ABE");
    EXPECT_EQ(copy.GetElevation(), 393);
    EXPECT_EQ(copy.GetMagVar(), -12);
    EXPECT_EQ(copy.GetLongestRunway(), 7600);
    EXPECT_EQ(copy.GetAirportType(), 5);
    EXPECT_EQ(copy.GetAirwayName(), "V039");
    EXPECT_EQ(copy.GetAirwayMEA(), 3000);
    EXPECT_DOUBLE_EQ(copy.GetPlannedAltitude(), 6500.7);
    EXPECT_DOUBLE_EQ(copy.GetActualAltitude(), 2400.9);
    EXPECT_EQ(copy.GetSid(), "ABE1");
    EXPECT_EQ(copy.GetStar(), "LVY2");
    EXPECT_EQ(copy.GetRecordId(), -1);
    EXPECT_EQ(copy.IsSelected(), 0);
    // The outbound segment belongs to the point's place in its leg.
    EXPECT_EQ(copy.GetSegmentAltitude(), 0);
    EXPECT_EQ(copy.GetFuelUsed(), 0);
    EXPECT_EQ(copy.GetSegmentTime(), 0);
    EXPECT_EQ(copy.GetSegmentDistance(), 0);
    EXPECT_EQ(copy.GetHeading(), 0);
    EXPECT_EQ(copy.GetGroundSpeed(), 0);
    EXPECT_EQ(copy.GetWindDirection(), 0);
    EXPECT_EQ(copy.GetWindSpeed(), 0);
    EXPECT_EQ(copy.IsLastPoint(), 0);
    EXPECT_EQ(copy.GetEtaText(), "");
}

// Writes the point as the only "Waypoint" of a small document and parses it.
class WaypointXml : public ::testing::Test {
protected:
    CMarkupNode* RoundTrip(const CWaypoint& point)
    {
        CXMLOutFile writer("RouteLeg");
        CMarkupNode* root = writer.AddRootElem();
        point.WriteXml(&writer, writer.AddChildElem("Waypoint", root));
        text = writer.GetText();
        return Parse(text);
    }
    CMarkupNode* Parse(const std::string& document)
    {
        EXPECT_EQ(parser.SetDoc(document), 1);
        return parser.FindChildNode("Waypoint", parser.FindChildNode("RouteLeg", parser.GetRootNode()));
    }
    CXercesXMLParser parser;
    std::string text;
};

TEST_F(WaypointXml, RoundTripKeepsIdentityAndWholeAltitudes)
{
    std::unique_ptr<CWaypoint> source(MakeFullPoint());
    CWaypoint read;
    read.ReadXml(&parser, RoundTrip(*source));

    EXPECT_TRUE(read.IsSame(*source));
    EXPECT_EQ(read.GetName(), "Lehigh Valley");
    EXPECT_EQ(read.GetIcao(), "KABE");
    EXPECT_EQ(read.GetAtaIdent(), "ABE");
    EXPECT_EQ(read.GetMagVar(), -12);
    EXPECT_EQ(read.GetSid(), "ABE1");
    EXPECT_EQ(read.GetStar(), "LVY2");
    EXPECT_EQ(read.GetElevation(), 393);
    EXPECT_EQ(read.GetAirportType(), 5);
    EXPECT_EQ(read.GetPlannedAltitude(), 6500);
    EXPECT_EQ(read.GetActualAltitude(), 2400);
    EXPECT_EQ(read.GetRecordId(), -1);
    EXPECT_EQ(read.GetThirdName(), "");
    EXPECT_EQ(read.GetAirwayName(), "");
    EXPECT_EQ(read.GetAirwayMEA(), 0);
    EXPECT_EQ(read.GetSegmentDistance(), 0);
    EXPECT_EQ(read.GetFuelUsed(), 0);

    // The children stand in the file's order, segment values last.
    const auto at = [&](const char* tag) { return text.find(std::string("<") + tag + ">"); };
    EXPECT_LT(at("Type"), at("Ident"));
    EXPECT_LT(at("PlannedAlt"), at("Position"));
    EXPECT_LT(at("Position"), at("Elevation"));
    EXPECT_LT(at("AirwayName"), at("GS"));
    EXPECT_NE(text.find("<AirwayName>V039</AirwayName>"), std::string::npos);
    EXPECT_NE(text.find("<Distance>31.200000</Distance>"), std::string::npos);
}

TEST_F(WaypointXml, AirportValuesBelongToAirportsOnly)
{
    CWaypoint vor("ETX", "East Texas", CChartPoint(40.58, -75.68), CWaypoint::kVOR, -11, 0, 0);
    vor.SetElevation(500);
    vor.SetAirportType(3);
    RoundTrip(vor);
    EXPECT_EQ(text.find("<Elevation>"), std::string::npos);

    // A file that holds them anyway does not give them to a VOR.
    const std::string document = "<RouteLeg><Waypoint><Type>2</Type><Ident>ETX</Ident>"
                                 "<Elevation>500</Elevation><AirportType>3</AirportType></Waypoint></RouteLeg>";
    CWaypoint read;
    read.SetElevation(77);
    read.ReadXml(&parser, Parse(document));
    EXPECT_EQ(read.GetElevation(), 0);
    EXPECT_EQ(read.GetAirportType(), 0);
}

TEST_F(WaypointXml, MissingChildrenTakeTheirDefaults)
{
    CWaypoint read("OLD", "Old", CChartPoint(1, 2), 4, 3, 0, 0);
    read.ReadXml(&parser, Parse("<RouteLeg><Waypoint><Ident>X</Ident></Waypoint></RouteLeg>"));
    EXPECT_EQ(read.GetType(), -1);
    EXPECT_TRUE(read.IsRoutePoint());
    EXPECT_EQ(read.GetIdent(), "X");
    EXPECT_EQ(read.GetName(), "");
    EXPECT_EQ(read.GetMagVar(), -1);
    EXPECT_EQ(read.GetPosition(), CChartPoint(1, 2));   // no "Position": unchanged

    // An airport without its airport values reads -1 for both.
    read.ReadXml(&parser, Parse("<RouteLeg><Waypoint><Type>1</Type></Waypoint></RouteLeg>"));
    EXPECT_EQ(read.GetElevation(), -1);
    EXPECT_EQ(read.GetAirportType(), -1);

    // No element at all leaves the point as it was.
    read.ReadXml(&parser, nullptr);
    EXPECT_EQ(read.GetType(), 1);
}

class WaypointBinary : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        path = At("waypoint.bin");
    }
    std::string path;
};

TEST_F(WaypointBinary, RecordLayoutAndRoundTrip)
{
    std::unique_ptr<CWaypoint> source(MakeFullPoint());
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        source->WriteBinary(file);
    }
    // version, two strings with their zero bytes, 2 ints, 2 reals, 3 ints
    EXPECT_EQ(std::filesystem::file_size(path), 4u + (4 + 4 + 1) + (4 + 13 + 1) + 8 + 16 + 12);

    CFile file(path, CFile::modeRead);
    CWaypoint read;
    read.SetSelected(1);
    ASSERT_TRUE(read.ReadBinary(file));
    EXPECT_TRUE(read.IsSame(*source));
    EXPECT_EQ(read.GetName(), "Lehigh Valley");
    EXPECT_EQ(read.GetElevation(), 393);
    EXPECT_EQ(read.GetMagVar(), -12);
    EXPECT_EQ(read.GetAirportType(), 5);
    EXPECT_EQ(read.GetRecordId(), -1);
    EXPECT_EQ(read.IsSelected(), 0);
    EXPECT_EQ(read.GetIcao(), "");   // not part of the record
}

TEST_F(WaypointBinary, TruncatedOrDamagedRecordFails)
{
    const CWaypoint source("USR1", "Home", CChartPoint(40.5, -75.25), CWaypoint::kUserPoint, -11, 0, 0);
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        source.WriteBinary(file);
    }
    const auto size = std::filesystem::file_size(path);
    // Cut shorter and shorter: a record ending anywhere is incomplete.
    for (std::uintmax_t cut : {size - 1, std::uintmax_t{10}, std::uintmax_t{3}, std::uintmax_t{0}}) {
        std::filesystem::resize_file(path, cut);
        CFile file(path, CFile::modeRead);
        CWaypoint read;
        EXPECT_FALSE(read.ReadBinary(file)) << cut;
    }
    // A string length far past the end of the file.
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        WriteFileInt32(file, 1);
        WriteFileInt32(file, 0x7fffffff);
    }
    CFile file(path, CFile::modeRead);
    CWaypoint read;
    EXPECT_FALSE(read.ReadBinary(file));
}

} // namespace
