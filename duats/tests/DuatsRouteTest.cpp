/*
 * Checks that a route file brings back the trip and the pending requests from its binary and its
 * XML form, and that damaged files are refused with a reason. Each test puts a file into a scratch
 * folder, has Load read it into new lists and looks at the result. Binary files are assembled from
 * a header, request records and the bytes of a separately written trip, so the header's count can
 * be made to disagree with the records.
 */
#include "BinaryRouteWriter.h"
#include "DuatsPrefs.h"
#include "DuatsRoute.h"
#include "DuatsTestSupport.h"
#include "EntireRouteList.h"
#include "File.h"
#include "FileNumbers.h"
#include "PendingList.h"
#include "RegistryProfile.h"
#include "RouteList.h"
#include "TestRequest.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

namespace {

// The header is four 32-bit values, 4 * 4 = 16 bytes. WriteBinary cuts this much off the trip
// file, and the long-string case seeks here to reach the first record.
constexpr std::uint64_t kBinaryHeaderBytes = 16;

class DuatsRouteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scratch = MakeScratchFolder("duats");
        m_profile = std::make_unique<CRegistryProfile>((m_scratch / "profile.ini").string());
    }
    void TearDown() override { RemoveScratchFolder(m_scratch); }

    std::string PathOf(const std::string& name) const { return (m_scratch / name).string(); }

    // A binary route file: the header with count, the records of the
    // requests, then the trip KSEA to KPAE.
    std::string WriteBinary(const std::string& name, std::vector<CTestRequest*> requests, std::int32_t count)
    {
        // The trip is first written as a whole route file; without its header the rest can follow
        // the records below.
        const std::string trip = PathOf("trip.bin");
        WriteBinaryRoute(trip);
        const std::string tripBytes = ReadText(trip).substr(kBinaryHeaderBytes);
        const std::string path = PathOf(name);
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        // The count goes in as given and is not taken from the requests, so a caller can claim 3
        // records and store two.
        for (const std::int32_t value : {CDuatsRoute::kBinaryMagic, 3, 1, count})
            WriteFileInt32(file, value);
        // This takes over the requests and deletes each once it is written, so callers must not
        // use them afterwards.
        for (CTestRequest* request : requests) {
            WriteFileInt32(file, request->GetTypeId());
            request->WriteBinary(file);
            delete request;
        }
        file.Write(tripBytes.data(), static_cast<unsigned>(tripBytes.size()));
        return path;
    }

    CDuatsRoute::ELoad Load(const std::string& path, std::string* problem = nullptr)
    {
        // New lists for each load keep requests and waypoints already in memory from passing for
        // data read from the file.
        m_trip = std::make_unique<CEntireRouteList>(*m_profile, nullptr);
        m_pending = std::make_unique<CPendingList>();
        CDuatsRoute route(m_trip.get(), m_pending.get());
        const CDuatsRoute::ELoad result = route.Load(path, "/app/", "/data/", m_prefs);
        if (problem)
            *problem = route.GetProblem();
        return result;
    }

    std::vector<std::string> Locations() const
    {
        std::vector<std::string> locations;
        for (int i = 0; i < m_pending->GetSize(); ++i)
            locations.push_back(static_cast<CTestRequest*>(m_pending->GetRequest(i))->GetLocation());
        return locations;
    }

    std::filesystem::path m_scratch;
    std::unique_ptr<CRegistryProfile> m_profile;
    CDuatsPrefs m_prefs;
    CTestRequestKinds m_kinds{{8, 9}};
    std::unique_ptr<CEntireRouteList> m_trip;
    std::unique_ptr<CPendingList> m_pending;
};

TEST_F(DuatsRouteTest, BinaryFileWithTwoPendingRequestsLoadsThemAndTheTrip)
{
    auto* second = new CTestRequest(9, "WA OR");
    // Zone 3 differs from the default 0, so the "P" expected below shows that the value came
    // through the file.
    second->GetZone().SetTimeZone(3);
    const std::string path = WriteBinary("two.dts", {new CTestRequest(8, "KSEA"), second}, 2);

    ASSERT_EQ(Load(path), CDuatsRoute::ELoad::Read);
    EXPECT_EQ(Locations(), (std::vector<std::string>{"KSEA", "WA OR"}));
    EXPECT_EQ(m_pending->GetRequest(1)->GetTypeId(), 9);
    EXPECT_EQ(static_cast<CTestRequest*>(m_pending->GetRequest(1))->GetZone().GetZoneLetter(), "P");
    ASSERT_EQ(m_trip->GetWaypointCount(), 2);
    EXPECT_EQ(m_trip->GetWaypointAt(1)->GetIdent(), "KPAE");
    EXPECT_EQ(m_trip->GetInsertIndex(), -1);
}

TEST_F(DuatsRouteTest, DamagedBinaryFilesAreRefusedWithTheReason)
{
    struct SCase {
        const char* name;
        std::int32_t count;
        const char* problem;
    };
    const SCase cases[] = {
        {"count-too-large.dts", 1000000, "does not fit the file"},
        {"count-negative.dts", -1, "does not fit the file"},
        // One record claimed beyond the two stored: the trip's bytes cannot be read as it.
        {"count-one-more.dts", 3, "pending DUATS command"},
    };
    // Each file stores two records. The counts 1000000 and -1 are refused as not fitting the file,
    // while 3 gets past that test and fails on the third record.
    for (const SCase& test : cases) {
        const std::string path = WriteBinary(test.name, {new CTestRequest(8, "KSEA"), new CTestRequest(8, "KBFI")},
                                             test.count);
        std::string problem;
        EXPECT_EQ(Load(path, &problem), CDuatsRoute::ELoad::Damaged) << test.name;
        EXPECT_NE(problem.find(test.problem), std::string::npos) << test.name << ": " << problem;
    }

    // A string whose stored length runs past the end of the file.
    const std::string path = WriteBinary("long-string.dts", {}, 1);
    {
        // The CFile has a block of its own so that it is closed before Load opens the same path.
        CFile file(path, CFile::modeWrite | CFile::modeNoTruncate);
        file.Seek(static_cast<std::int64_t>(kBinaryHeaderBytes), CFile::begin);
        // These 12 bytes overwrite the start of the trip, just where the one claimed request is
        // expected: its kind 8 first, the oversized length last.
        for (const std::int32_t value : {8, 1, 0x7FFFFFF0})
            WriteFileInt32(file, value);
    }
    EXPECT_EQ(Load(path), CDuatsRoute::ELoad::Damaged);
}

TEST_F(DuatsRouteTest, XmlSaveAndLoadKeepTheTripAndThePendingOrder)
{
    ASSERT_EQ(Load(WriteBinary("source.dts", {}, 0)), CDuatsRoute::ELoad::Read);
    // "WA" gets kind 9 and the others kind 8, so a load that grouped the requests by kind would
    // show up as a changed order.
    for (const char* location : {"KSEA", "WA", "KPAE", "KBFI"})
        m_pending->Add(new CTestRequest(location[0] == 'W' ? 9 : 8, location));
    const std::string saved = PathOf("saved.dts");
    ASSERT_TRUE(CDuatsRoute(m_trip.get(), m_pending.get()).Save(saved));

    ASSERT_EQ(Load(saved), CDuatsRoute::ELoad::Read);
    EXPECT_EQ(Locations(), (std::vector<std::string>{"KSEA", "WA", "KPAE", "KBFI"}));
    EXPECT_EQ(m_pending->GetRequest(1)->GetTypeId(), 9);
    EXPECT_EQ(m_trip->GetWaypointCount(), 2);
    // The layout is checked as well: lines end in CR LF and Type comes before Location.
    const std::string text = ReadText(saved);
    EXPECT_NE(text.find("<Command>\r\n<Type>8</Type>\r\n<Location>KSEA</Location>"), std::string::npos) << text;
}

TEST_F(DuatsRouteTest, EmptyPendingListIsWrittenAsAnEmptyElementAndReadsBack)
{
    ASSERT_EQ(Load(WriteBinary("source.dts", {}, 0)), CDuatsRoute::ELoad::Read);
    const std::string saved = PathOf("saved.dts");
    ASSERT_TRUE(CDuatsRoute(m_trip.get(), m_pending.get()).Save(saved));
    EXPECT_NE(ReadText(saved).find("<PendingCommands/>"), std::string::npos);
    ASSERT_EQ(Load(saved), CDuatsRoute::ELoad::Read);
    EXPECT_EQ(m_pending->GetSize(), 0);
}

TEST_F(DuatsRouteTest, UnreadableXmlFilesAreReportedNeverOpenedEmpty)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<DuatsRoute><RouteData>", "not well-formed"},
        {"<Other/>", "no \"DuatsRoute\""},
        {"<DuatsRoute><PendingCommands><Command><Type>77</Type></Command></PendingCommands></DuatsRoute>",
         "kind 77"},
        {"<DuatsRoute><PendingCommands><Command/></PendingCommands></DuatsRoute>", "kind -1"},
    };
    // One path serves all cases: trunc drops the previous text, and the temporary stream closes at
    // the end of its statement, before Load reads the file.
    for (const auto& [text, expected] : cases) {
        const std::string path = PathOf("bad.dts");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        std::string problem;
        EXPECT_EQ(Load(path, &problem), CDuatsRoute::ELoad::Damaged) << text;
        EXPECT_NE(problem.find(expected), std::string::npos) << text << ": " << problem;
    }
    // A missing file has a result of its own, distinct from a damaged one.
    EXPECT_EQ(Load(PathOf("missing.dts")), CDuatsRoute::ELoad::CannotOpen);
}

TEST_F(DuatsRouteTest, XmlWithoutPendingCommandsGivesAnEmptyList)
{
    const std::string path = PathOf("plain.dts");
    // An absent PendingCommands element counts as no requests, not as damage.
    std::ofstream(path, std::ios::binary) << "<?xml version=\"1.0\"?>\r\n<DuatsRoute><RouteData/></DuatsRoute>";
    ASSERT_EQ(Load(path), CDuatsRoute::ELoad::Read);
    EXPECT_EQ(m_pending->GetSize(), 0);
}

} // namespace
