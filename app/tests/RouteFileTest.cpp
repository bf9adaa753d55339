/*
 * Checks that CRouteFile reads and writes trips in its XML form and reads an older binary form. A
 * sample trip is built in memory, written under the fixture's folder and loaded into a second
 * trip, whose waypoints, first leg altitude and re-saved text are then compared. Queued commands
 * travel beside the trip as a plain string: Load fills it, and Save or GetXmlText puts it back.
 * Bad input is made by editing good text or by assembling binary headers by hand, and is judged by
 * the ELoad value that comes back.
 */
#include "AppTestSupport.h"
#include "BinaryRouteWriter.h"
#include "ElementMarkup.h"
#include "EntireRouteList.h"
#include "RegistryProfile.h"
#include "RouteFile.h"
#include "RouteList.h"
#include "Waypoint.h"

#include <limits>
#include <memory>

namespace {

// Walks the waypoints of the whole trip, not of one leg. A stop shared by two legs comes up once:
// the sample trip gives five identifiers, with KBFI in the middle.
std::vector<std::string> Idents(const CEntireRouteList& trip)
{
    std::vector<std::string> idents;
    for (int i = 0; i < trip.GetWaypointCount(); ++i)
        idents.push_back(trip.GetWaypointAt(i)->GetIdent());
    return idents;
}

class RouteFileTest : public AppFolderTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the profile's path is built from m_folder.
        AppFolderTest::SetUp();
        profile = std::make_unique<CRegistryProfile>((m_folder / "profile.ini").string());
    }

    // The null second argument means the trip has no aircraft list.
    std::unique_ptr<CEntireRouteList> NewTrip() { return std::make_unique<CEntireRouteList>(*profile, nullptr); }

    // Seattle to Everett with a stop at Boeing Field: two legs.
    std::unique_ptr<CEntireRouteList> SampleTrip()
    {
        auto trip = NewTrip();
        const struct {
            const char* ident;
            int type;
            double lat;
            double lon;
        } points[] = {{"KSEA", CWaypoint::kAirport, 47.448889, -122.309444},
                      {"SEA", CWaypoint::kVOR, 47.435278, -122.309722},
                      {"KBFI", CWaypoint::kAirport, 47.53, -122.301944},
                      {"PAE", CWaypoint::kVOR, 47.92, -122.277778},
                      {"KPAE", CWaypoint::kAirport, 47.906389, -122.281944}};
        // Inserting at the current count appends, so the trip keeps the order of the table.
        for (const auto& p : points)
            trip->InsertWaypoint(trip->GetWaypointCount(),
                                 new CWaypoint(p.ident, p.ident, CChartPoint(p.lat, p.lon), p.type, 15, 0, 0));
        // Index 2 counts from zero and is KBFI, so the legs become KSEA-SEA-KBFI and
        // KBFI-PAE-KPAE. The altitude is set after the split and so belongs to the first of these;
        // the tests look for 4500 on leg 0.
        trip->SplitLegAt(2);
        trip->GetLegAt(0)->SetAltitude(4500, false);
        trip->SetWinds(nullptr);   // the navigation log, as a read trip has it
        return trip;
    }

    std::string At(const char* name) const { return (m_folder / name).string(); }

    // The older binary form without queued commands: KSEA at 47.5 -122.3,
    // then KPAE at the given position.
    std::unique_ptr<CRegistryProfile> profile;
};

TEST_F(RouteFileTest, ASavedTripReadsBackTheSame)
{
    const auto trip = SampleTrip();
    ASSERT_EQ(trip->GetSize(), 2);
    ASSERT_TRUE(CRouteFile::Save(At("trip.dts"), *trip, ""));

    const std::string text = ReadWholeFile(At("trip.dts"));
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It also pins the CRLF after the declaration.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n", 0), 0u);
    EXPECT_LT(text.find("<RouteData>"), text.find("<PendingCommands/>")) << text;

    const auto read = NewTrip();
    // Starts non-empty to prove that Load clears the string when the file has no queued commands.
    std::string pending = "left over";
    ASSERT_EQ(CRouteFile::Load(At("trip.dts"), *read, pending), CRouteFile::ELoad::Read);
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(Idents(*read), (std::vector<std::string>{"KSEA", "SEA", "KBFI", "PAE", "KPAE"}));
    EXPECT_EQ(read->GetLegAt(0)->GetAltitude(), 4500);
    EXPECT_EQ(read->GetInsertIndex(), -1);
    EXPECT_EQ(CRouteFile::GetXmlText(*read, ""), text) << "saved again, the file is the same";
}

// Queued commands this build cannot read yet go back out byte for byte.
TEST_F(RouteFileTest, QueuedCommandsSurviveOpenAndSave)
{
    // The markup is awkward on purpose: a '>' inside a quoted attribute, and a comment holding an
    // empty PendingCommands tag. A scan that merely looked for the next bracket or tag name would
    // cut the block short.
    const std::string commands = "<PendingCommands>\r\n<Command Type=\"12\" note='a > b'>\r\n"
                                 "<Type>12</Type><!-- <PendingCommands/> -->\r\n<GraphicType>13</GraphicType>\r\n"
                                 "</Command>\r\n<Command><Route>KSEA PAE</Route></Command>\r\n</PendingCommands>";
    const auto trip = SampleTrip();
    std::string text = CRouteFile::GetXmlText(*trip, "");
    // 18 is the length of the empty PendingCommands tag, which the block replaces whole.
    text.replace(text.find("<PendingCommands/>"), 18, commands);
    WriteWholeFile(At("queued.dts"), text);

    auto read = NewTrip();
    std::string pending;
    ASSERT_EQ(CRouteFile::Load(At("queued.dts"), *read, pending), CRouteFile::ELoad::Read);
    // The string holds the outer PendingCommands tags too, not just what lies between them.
    EXPECT_EQ(pending, commands);

    ASSERT_TRUE(CRouteFile::Save(At("again.dts"), *read, pending));
    EXPECT_EQ(ReadWholeFile(At("again.dts")), text);
}

TEST_F(RouteFileTest, FindsOnlyTheRootsOwnChild)
{
    // An empty result means the root has no such child. A P deeper down, in a comment or in CDATA
    // does not count, nor does PX, which only begins with the name, nor a root that is itself P. A
    // match comes back with its own tags and any nested P inside it.
    const struct {
        const char* doc;
        const char* expected;
    } cases[] = {
        {"<R><A>1</A><P x=\"/>\">2</P></R>", "<P x=\"/>\">2</P>"},
        {"<?xml version=\"1.0\"?><!DOCTYPE R [<!ELEMENT R ANY>]><R><P/></R>", "<P/>"},
        {"<R><A><P>deep</P></A></R>", ""},
        {"<R><!-- <P>no</P> --><![CDATA[<P>no</P>]]><P><P>in</P></P></R>", "<P><P>in</P></P>"},
        {"<R><PX/><P >y</P></R>", "<P >y</P>"},
        {"<P/>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindRootChildMarkup(c.doc, "P"), c.expected) << c.doc;
}

TEST_F(RouteFileTest, ReadsTheOldBinaryFormWithNoQueuedCommands)
{
    WriteBinaryRoute(At("old.dts"));

    auto read = NewTrip();
    std::string pending;
    ASSERT_EQ(CRouteFile::Load(At("old.dts"), *read, pending), CRouteFile::ELoad::Read);
    EXPECT_EQ(Idents(*read), (std::vector<std::string>{"KSEA", "KPAE"}));
    EXPECT_EQ(read->GetLegAt(0)->GetAltitude(), 4500);
}

TEST_F(RouteFileTest, ReportsWhatKeptAFileFromBeingRead)
{
    std::filesystem::create_directories(m_folder / "folder.dts");
    std::string magic(4, '\0');
    magic[0] = '\x8B';
    magic[1] = '\xE7';
    magic[2] = '\x0E';
    magic[3] = '\x02';
    auto binary = [&](std::int32_t count, const std::string& rest) {
        // The explicit length 8 keeps the zero bytes; without it the string would end after the
        // first \1.
        std::string bytes = magic + std::string("\1\0\0\0\1\0\0\0", 8);
        // Writes the count low byte first: 17 becomes 11 00 00 00 in hex, and -1 becomes four FF
        // bytes.
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((count >> (8 * i)) & 0xFF);
        return bytes + rest;
    };
    const auto trip = SampleTrip();
    const std::string good = CRouteFile::GetXmlText(*trip, "");

    // The count decides between two failures: with the same 64 zero bytes behind it, 2 is reported
    // as UnreadableCommands but 17 as Damaged. In short.dts the literal is appended as a C string
    // and stops at its first zero, so that file is five bytes long.
    const struct {
        const char* name;
        std::string bytes;
        CRouteFile::ELoad expected;
    } cases[] = {
        {"missing.dts", "", CRouteFile::ELoad::CannotOpen},
        {"folder.dts", "", CRouteFile::ELoad::CannotOpen},
        {"empty.dts", "", CRouteFile::ELoad::Damaged},
        {"cut.dts", good.substr(0, good.size() / 2), CRouteFile::ELoad::Damaged},
        {"other.dts", "<Aircraft><Name>N123</Name></Aircraft>", CRouteFile::ELoad::Damaged},
        {"text.dts", "KSEA SEA PAE KPAE\n", CRouteFile::ELoad::Damaged},
        {"short.dts", magic + "\1\0", CRouteFile::ELoad::Damaged},
        {"nocount.dts", binary(-1, ""), CRouteFile::ELoad::Damaged},
        {"notrip.dts", binary(0, std::string("\1\0\0\0", 4)), CRouteFile::ELoad::Damaged},
        {"queued.dts", binary(2, std::string(64, '\0')), CRouteFile::ELoad::UnreadableCommands},
        {"noise.dts", magic + "\x5e\x91\x07\xc3\x2a\xd0\x4f\x11\x88\x3b\xe6\x70\x19\xa4\x5d\xcc",
         CRouteFile::ELoad::Damaged},
        {"overcount.dts", binary(17, std::string(64, '\0')), CRouteFile::ELoad::Damaged},
    };
    for (const auto& c : cases) {
        // missing.dts must not come into being, and folder.dts is already a directory.
        if (std::string(c.name) != "missing.dts" && std::string(c.name) != "folder.dts")
            WriteWholeFile(m_folder / c.name, c.bytes);
        auto read = NewTrip();
        std::string pending;
        EXPECT_EQ(CRouteFile::Load(At(c.name), *read, pending), c.expected) << c.name;
    }

    // The pending-list version is never examined: a whole trip behind any
    // version reads.
    WriteBinaryRoute(At("version.dts"), CChartPoint(47.9, -122.28));
    std::string bytes = ReadWholeFile(At("version.dts"));
    // Offset 8 lies past the four magic bytes and one four-byte field, the same layout the binary
    // lambda builds.
    bytes[8] = '\7';
    WriteWholeFile(At("version.dts"), bytes);
    auto read = NewTrip();
    std::string pending;
    EXPECT_EQ(CRouteFile::Load(At("version.dts"), *read, pending), CRouteFile::ELoad::Read);
}

// A position a file cannot mean is refused in both forms before anything
// (the navigation log, the map) computes with it.
TEST_F(RouteFileTest, RefusesPositionsOffTheEarth)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limits themselves are allowed: 90 and -180 read, while 90.000001 and 180.5 are refused.
    // Surrounding spaces and a plus sign are accepted in the text. 1e308 still fits a double and
    // so is tried in both forms; 1e999 does not and is tried only as text.
    const struct {
        const char* latitude;
        const char* longitude;
        double lat;
        double lon;
        bool good;
        bool textOnly;   // no binary form: the text is not a number
    } cases[] = {
        {"90.000000", "-180.000000", 90, -180, true, false},
        {" -89.5 ", "+180", -89.5, 180, true, false},
        {"inf", "-122.3", inf, -122.3, false, false},
        {"1e308", "-122.3", 1e308, -122.3, false, false},
        {"nan", "-122.3", nan, -122.3, false, false},
        {"47.5", "-inf", 47.5, -inf, false, false},
        {"90.000001", "-122.3", 90.000001, -122.3, false, false},
        {"47.5", "180.5", 47.5, 180.5, false, false},
        {"47.5", "-361", 47.5, -361, false, false},
        {"abc", "-122.3", 0, 0, false, true},
        {"47.5abc", "-122.3", 0, 0, false, true},
        {"1e999", "-122.3", 0, 0, false, true},
    };
    const auto trip = SampleTrip();
    const std::string text = CRouteFile::GetXmlText(*trip, "");
    for (const auto& c : cases) {
        std::string xml = text;
        // Both figures belong to KPAE, the last point, and 9 and 11 are their lengths in the file.
        // The edit works on a fresh copy of the text, so the original figures are there to be
        // found in the next case too.
        xml.replace(xml.find("47.906389"), 9, c.latitude);
        xml.replace(xml.find("-122.281944"), 11, c.longitude);
        WriteWholeFile(At("xml.dts"), xml);
        WriteBinaryRoute(At("binary.dts"), CChartPoint(c.lat, c.lon));
        const auto expected = c.good ? CRouteFile::ELoad::Read : CRouteFile::ELoad::Damaged;
        for (const char* name : {"xml.dts", "binary.dts"}) {
            // The binary file was written with the placeholder position 0, 0, which says nothing
            // about the text under test.
            if (c.textOnly && std::string(name) == "binary.dts")
                continue;
            auto read = NewTrip();
            std::string pending;
            EXPECT_EQ(CRouteFile::Load(At(name), *read, pending), expected) << name << " " << c.latitude << " "
                                                                            << c.longitude;
        }
    }
}

} // namespace
