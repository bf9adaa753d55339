/*
 * Builds airway.dat files from segment records or raw bytes, opens them as a CAirwayList and
 * compares its answers with points and names worked out by hand. A test writes the file first and
 * opens it after, since Open() reads what then lies under the data root. Most tests share a
 * five-segment sample around junction B, while those on bad files, several read pieces and large
 * graphs make their own. The later tests turn on the graph being numbered at its first use: they
 * ask from several threads, measure pooled memory or starve a child process, so no graph query may
 * slip in before the step under test.
 */
#include "AirwayFileWriter.h"
#include "AirwayList.h"
#include "AirwaySegmentPoint.h"
#include "BlockPool.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "GreatCircle.h"
#include "NavLayoutTestSupport.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <thread>

namespace {

// A junction B where V004 (low, two segments), V010 (low) and J100 (high)
// meet; V0041 only shares V004's text.
const CChartPoint A(40.0, -100.0), B(40.5, -100.0), C(41.0, -100.0), D(40.5, -99.0), E(40.5, -101.0),
    F(39.0, -98.0), G(39.5, -98.0);

SAirwaySegmentSource Segment(const std::string& airway, std::int32_t segmentClass, const CChartPoint& from,
                             const CChartPoint& to, std::int32_t meaFt)
{
    return {airway, segmentClass, from.GetLatitude(), from.GetLongitude(), to.GetLatitude(), to.GetLongitude(),
            1, 0, meaFt};
}

// The order here is deliberately not that of latitude, so a list that merely kept file order would
// fail. Read back, the segments are numbered 0 F-G, 1 A-B, 2 B-C, 3 B-D and 4 B-E, and the tests
// below use these numbers. The points must stay defined above this vector, because objects at
// namespace scope in one file are initialised in order of definition.
const std::vector<SAirwaySegmentSource> kSegments = {
    Segment("V004", 1, B, C, 5500), Segment("V004", 1, A, B, 3000), Segment("J100", 2, B, D, 18000),
    Segment("V010", 1, B, E, 5000), Segment("V0041", 1, F, G, 2000),
};

// Takes over the list: its points are copied out and the list is then deleted, so a caller passes
// a fresh query result and must not touch it again.
std::vector<CChartPoint> ListPoints(CCoreList* list)
{
    std::vector<CChartPoint> points;
    for (int i = 0; i < list->GetSize(); ++i) {
        CObject* item = list->GetAt(i);
        // Neighbour queries and box queries hold different item types. Only the first is tested
        // for; whatever else comes is cast to CChartPoint unchecked, so a list with a third item
        // type must not be passed in.
        if (auto* neighbour = dynamic_cast<CAirwaySegmentPoint*>(item))
            points.push_back(neighbour->GetPosition());
        else
            points.push_back(*static_cast<CChartPoint*>(item));
    }
    SafeDeleteList(list);
    return points;
}

// Gives the tests two ways to a list: Open() reads whatever airway.dat holds at that moment, and
// OpenSample() first writes kSegments. Each call makes a separate list, so two lists on the same
// file share no numbered graph.
class AirwayList : public NavLayoutTest {
protected:
    std::unique_ptr<CAirwayList> Open() { return std::make_unique<CAirwayList>(DataRoot(), access.get()); }
    std::unique_ptr<CAirwayList> OpenSample()
    {
        WriteNav("airway.dat", AirwayFileBytes(3, 612, kSegments));
        auto list = Open();
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value, which a
        // function returning a list cannot do.
        EXPECT_EQ(list->GetSegmentCount(), 5);
        return list;
    }
    std::vector<std::string> Names(const CAirwayList& list, const CAirwayList::Numbers& segments)
    {
        std::vector<std::string> names;
        for (DWORD s : segments)
            names.push_back(list.GetAirwayName(static_cast<int>(s)) + "@" +
                            std::to_string(list.GetSegmentStartLatitude(static_cast<int>(s))));
        return names;
    }
};

TEST_F(AirwayList, SegmentsReadSortedByTheirFirstEnd)
{
    const auto list = OpenSample();
    EXPECT_EQ(list->GetCycle(), 612);
    EXPECT_EQ(list->GetLeadingWord(), 3);
    // Two ends for each of the five segments.
    EXPECT_EQ(list->GetSegmentPointCount(), 10);
    // F-G first, then A-B, then the three from B in file order.
    EXPECT_EQ(list->GetAirwayName(0), "V0041");
    EXPECT_EQ(list->GetAirwayName(1), "V004");
    // Segment 1 is A-B, so its far end is B.
    EXPECT_EQ(list->GetSegmentEndLatitude(1), 40.5);
    EXPECT_EQ(list->GetSegmentEndLongitude(1), -100.0);
    EXPECT_EQ(list->GetSegmentClass(3), 2);
    EXPECT_EQ(list->GetSegmentEndKinds(3), 0x100);
    // With five segments, 5 is one past the last and -1 lies before the first: both give an empty
    // or zero value instead of reading outside the list.
    EXPECT_EQ(list->GetAirwayName(5), "");
    EXPECT_EQ(list->GetSegmentStartLatitude(-1), 0);
    // The start latitudes are 39, 40, 40.5, 40.5, 40.5. For 40.2 the answer is the last segment
    // starting at or below it, number 1, and not the next one above.
    EXPECT_EQ(list->FindLatitudeIndex(40.2), 1);
    EXPECT_EQ(list->GetSegmentPointAt(10), nullptr);
    // The ends have an order of their own, also by latitude: F, G, A, then six at 40.5 (B four
    // times, D and E), then C. End 9 is therefore C, whose other end is B on the 5500 ft segment.
    const SAirwaySegmentEnd* end = list->GetSegmentPointAt(9);
    ASSERT_NE(end, nullptr);
    EXPECT_STREQ(end->airwayName, "V004");
    EXPECT_EQ(end->meaFt, 5500);
    EXPECT_EQ(end->otherLatitude, 40.5);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(AirwayList, AnAirwayIsFoundAsPilotsWriteIt)
{
    // The number is filled up with zeros to three digits after the letter. A name already that
    // long stays as it is, and an empty one becomes three zeros with no letter.
    const std::pair<const char*, const char*> names[] = {{"V4", "V004"}, {"J100", "J100"}, {"V", "V000"},
                                                         {"V04", "V004"}, {"", "000"}};
    for (const auto& [typed, stored] : names)
        EXPECT_EQ(CAirwayList::NormalizeAirwayName(typed), stored) << typed;

    // "V4" becomes "V004" and is matched against the beginning of the stored names, so V0041 is
    // found too. It comes last although its segment has number 0, because names are ordered before
    // segments.
    const auto list = OpenSample();
    using Found = std::vector<std::string>;
    // Airway by airway in name order, each in segment order.
    EXPECT_EQ(Names(*list, list->FindSegmentsOfAirway("V4")),
              (Found{"V004@40.000000", "V004@40.500000", "V0041@39.000000"}));
    EXPECT_EQ(Names(*list, list->FindSegmentsOfAirway("J100")), (Found{"J100@40.500000"}));
    // "V" is filled up to "V000", which no sample airway begins with, so a bare letter does not
    // list all the V airways.
    EXPECT_TRUE(list->FindSegmentsOfAirway("V").empty());
    // Letter case counts: the lower-case name finds nothing.
    EXPECT_TRUE(list->FindSegmentsOfAirway("v4").empty());
}

TEST_F(AirwayList, NeighboursAreTheFarEndsOfTheSegmentsAtThePoint)
{
    const auto list = OpenSample();
    using Found = std::vector<CChartPoint>;
    // Class flag 1 picks the segments stored with class 1 and flag 0 those stored with class 2; -1
    // sets no altitude limit. A is found although B is the second end of A-B, so both ends of a
    // segment are looked at.
    EXPECT_EQ(ListPoints(list->GetNeighbours(B, 1, -1)), (Found{A, C, E}));
    // The 5500 ft segment of V004 is above 5000 ft.
    EXPECT_EQ(ListPoints(list->GetNeighbours(B, 1, 5000)), (Found{A, E}));
    // The limit is inclusive: a 5500 ft segment can be used at 5500 ft.
    EXPECT_EQ(ListPoints(list->GetNeighbours(B, 1, 5500)), (Found{A, C, E}));
    EXPECT_EQ(ListPoints(list->GetNeighbours(B, 0, -1)), (Found{D}));
    // J100 is the only segment at D and needs 18000 ft, so at 17000 ft nothing is left.
    EXPECT_EQ(ListPoints(list->GetNeighbours(D, 0, 17000)), Found{});
    // The stored class 2 is no valid query flag; passing it finds nothing, not the high segments.
    EXPECT_EQ(ListPoints(list->GetNeighbours(B, 2, -1)), Found{});
    // The point must match exactly: an offset of 0.0000001 degrees in latitude, or in longitude
    // below, finds no neighbour. Callers have to pass a position taken from the list's own data.
    EXPECT_EQ(ListPoints(list->GetNeighbours(CChartPoint(40.5000001, -100.0), 1, -1)), Found{});
    EXPECT_EQ(ListPoints(list->GetNeighbours(CChartPoint(40.5, -100.0000001), 1, -1)), Found{});
}

TEST_F(AirwayList, PointsInABoxAreDistinctAndOfTheClass)
{
    // The box is given as west, east, north, south. A, B, E and C all lie on its edges or inside
    // it, and come in the order of the sorted ends: latitude 40, twice 40.5, then 41.
    const auto list = OpenSample();
    using Found = std::vector<CChartPoint>;
    // B ends four segments and comes once; the box edges count as inside.
    EXPECT_EQ(ListPoints(list->GetPointsInRect(CChartRect(-101, -99, 41, 40), 1)), (Found{A, B, E, C}));
    EXPECT_EQ(ListPoints(list->GetPointsInRect(CChartRect(-101, -99, 41, 40), 0)), (Found{B, D}));
    // Half a degree narrower to each side and 0.1 lower and higher, the box loses A, C and E and
    // keeps only B.
    EXPECT_EQ(ListPoints(list->GetPointsInRect(CChartRect(-100.5, -99.5, 40.9, 40.1), 1)), (Found{B}));
    EXPECT_EQ(ListPoints(list->GetPointsInRect(CChartRect(-101, -99, 41, 40), 2)), Found{});
}

TEST_F(AirwayList, SegmentEndsAtAPointLieInANarrowWindow)
{
    const auto list = OpenSample();
    // Looks up the ends by position and gives their airway names, in the order of the end numbers
    // returned.
    const auto at = [&](double latitude, double longitude, int classFlag) {
        std::vector<std::string> found;
        for (DWORD e : list->FindSegmentPointsAt(CChartPoint(latitude, longitude), classFlag))
            found.push_back(list->GetSegmentPointAt(static_cast<int>(e))->airwayName);
        return found;
    };
    using Found = std::vector<std::string>;
    EXPECT_EQ(at(40.5, -100.0, 1), (Found{"V004", "V004", "V010"}));
    EXPECT_EQ(at(40.5, -100.0, 0), (Found{"J100"}));
    // B lies 0.000005 south of the first point and 0.000005 north of the second.
    EXPECT_EQ(at(40.500005, -100.0, 1).size(), 3u);
    // The latitude window is one-sided: an end slightly south of the asked point is found, but one
    // the same distance north of it is not.
    EXPECT_TRUE(at(40.499995, -100.0, 1).empty());
    // In longitude an offset of 0.000009 degrees is still inside the window and 0.00001 is
    // outside, unlike the exact match that GetNeighbours asks for.
    EXPECT_EQ(at(40.5, -100.000009, 1).size(), 3u);
    EXPECT_TRUE(at(40.5, -100.00001, 1).empty());
}

TEST_F(AirwayList, AnEndKeepsItsAirwayNameUpToItsZeroOrAllEightBytes)
{
    const struct {
        // Eight bytes with no room for a terminator, as in the file. The field in memory is read
        // as nine bytes below, so that a name filling all eight still ends in a zero.
        const char stored[8];
        const char* name;
    } cases[] = {
        {{'V', '4', 0, 'X', 'Y', 'Z', 'W', 0x7F}, "V4"},
        {{'J', '1', '2', '3', '4', '5', '6', '7'}, "J1234567"},
        {{0, 'Q', 'Q', 'Q', 'Q', 'Q', 'Q', 'Q'}, ""},
        {{'V', '0', '0', '4', 0, 0, 0, 0}, "V004"},
    };
    Bytes ends;
    for (const auto& c : cases) {
        // A valid end record whose first eight bytes, the name, are then overwritten. All four
        // ends keep latitude 40, which satisfies the check on latitude order.
        Bytes end = AirwaySegmentEndBytes("V004", 40, -100, 40.5, -100, 3000, 1);
        std::copy(std::begin(c.stored), std::end(c.stored), end.begin());
        ends.insert(ends.end(), end.begin(), end.end());
    }
    const Bytes segment = AirwaySegmentBytes(Segment("V004", 1, A, B, 3000), 0);
    // One segment with four ends: the two counts are read independently, so the ends can be tested
    // without matching segments.
    WriteNav("airway.dat", AirwayFileFromParts(0, 1, 1, segment, {{"V004", {0}}}, std::size(cases), ends));
    const auto list = Open();
    ASSERT_EQ(list->GetSegmentPointCount(), int(std::size(cases)));
    for (size_t e = 0; e < std::size(cases); ++e) {
        // Past the name the field holds zeros, whatever the file held there.
        const char* const field = list->GetSegmentPointAt(int(e))->airwayName;
        EXPECT_EQ(std::string(field), cases[e].name) << e;
        // Checks from the end of the name through the ninth byte. For "V4" the stored X, Y, Z, W
        // and 0x7F must have become zeros.
        EXPECT_TRUE(std::all_of(field + std::strlen(cases[e].name), field + 9, [](char c) { return c == 0; })) << e;
    }
}

TEST_F(AirwayList, AMissingOrBadFileIsAnEmptyList)
{
    // Nothing has been written yet in this test, so there is no airway.dat. That counts as an
    // ordinary empty list and logs nothing, while a damaged file below logs exactly one line.
    const auto missing = Open();
    EXPECT_EQ(missing->GetSegmentCount(), 0);
    EXPECT_EQ(missing->FindLatitudeIndex(40), 0);
    EXPECT_EQ(missing->FindPointLatitudeIndex(40), 0);
    EXPECT_TRUE(missing->FindSegmentsOfAirway("V4").empty());
    EXPECT_EQ(ListPoints(missing->GetNeighbours(B, 1, -1)).size(), 0u);
    EXPECT_TRUE(LogLines().empty());

    const SAirwaySegmentSource ab = Segment("V004", 1, A, B, 3000), ba = Segment("V004", 1, B, A, 3000);
    const Bytes segment = AirwaySegmentBytes(ab, 0);
    const Bytes end = AirwaySegmentEndBytes("V004", 40, -100, 40.5, -100, 3000, 1);
    const auto twice = [](Bytes bytes) {
        bytes.insert(bytes.end(), bytes.begin(), bytes.end());
        return bytes;
    };
    // B at 40.5 before A at 40: each record is valid by itself and only their order is wrong.
    Bytes outOfOrder = AirwaySegmentBytes(ba, 0);
    outOfOrder.insert(outOfOrder.end(), segment.begin(), segment.end());
    Bytes endsOutOfOrder = AirwaySegmentEndBytes("V004", 40.5, -100, 40, -100, 3000, 1);
    endsOutOfOrder.insert(endsOutOfOrder.end(), end.begin(), end.end());
    const Bytes good = AirwayFileBytes(0, 1, {ab});
    const std::vector<SNameEntry> names = {{"V004", {0}}};
    // One name offset, scrambled, pointing past a one-byte name block.
    Bytes badOffset = IndexedNavFileBytes(0, 1, 1, segment, {});
    // The last eight bytes, the size of two 32-bit numbers, are cut off and the rest is rebuilt by
    // hand: one offset, its scrambled value, a block size of one, that byte, and no segment ends.
    badOffset.resize(badOffset.size() - 8);
    AppendInt32(badOffset, 1);
    const unsigned char offset40[] = {40, 0, 0, 0};
    // Each byte is mixed with 0xC3 and its own index: 40, 0, 0, 0 is written as 0xEB, 0xC2, 0xC1,
    // 0xC0.
    for (unsigned i = 0; i < 4; ++i)
        badOffset.push_back(static_cast<unsigned char>(offset40[i] ^ 0xC3 ^ i));
    AppendInt32(badOffset, 1);
    badOffset.push_back(0xC3);   // the block's one byte, a zero
    AppendInt32(badOffset, 0);

    struct Case {
        const char* name;
        Bytes content;
        const char* problem;   // a part of the log line
    };
    // Each case breaks one thing in an otherwise readable file and names the text its log line
    // must contain, so that a file refused for a different reason fails the test.
    const Case cases[] = {
        {"cut in the segment ends", Bytes(good.begin(), good.end() - 1), "segment ends count 2"},
        {"segment naming no entry", AirwayFileFromParts(0, 1, 1, AirwaySegmentBytes(ab, 1), names, 1, end),
         "names entry 1 of 1"},
        {"segment naming a negative entry", AirwayFileFromParts(0, 1, 1, AirwaySegmentBytes(ab, -2), names, 1, end),
         "names entry -2"},
        {"segments out of order", AirwayFileFromParts(0, 1, 2, outOfOrder, names, 1, end), "out of latitude order"},
        {"ends out of order", AirwayFileFromParts(0, 1, 1, segment, names, 2, endsOutOfOrder),
         "segment end 1 out of latitude order"},
        {"segment count beyond the file", AirwayFileFromParts(0, 1, 1000, segment, names, 1, end),
         "segments count 1000"},
        {"end count beyond the file", AirwayFileFromParts(0, 1, 1, segment, names, 3, twice(end)),
         "segment ends count 3"},
        {"name offset outside the block", badOffset, "outside the name block"},
        {"segment ending at no number",
         AirwayFileFromParts(0, 1, 1, AirwaySegmentBytes(Segment("V004", 1, A, CChartPoint(std::nan(""), -100), 3000), 0),
                             names, 1, end),
         "segment 0 lies off the earth"},
        {"segment starting past the pole",
         AirwayFileFromParts(0, 1, 1, AirwaySegmentBytes(Segment("V004", 1, CChartPoint(91, -100), B, 3000), 0), names,
                             1, end),
         "segment 0 lies off the earth"},
        {"end whose other end is infinite",
         AirwayFileFromParts(0, 1, 1, segment, names, 1,
                             AirwaySegmentEndBytes("V004", 40, -100, 40.5, -HUGE_VAL, 3000, 1)),
         "segment end 0 lies off the earth"},
        {"end past the antimeridian",
         AirwayFileFromParts(0, 1, 1, segment, names, 1, AirwaySegmentEndBytes("V004", 40, 400, 40.5, -100, 3000, 1)),
         "segment end 0 lies off the earth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is removed before each case, so the single line expected below can only come
        // from this file.
        std::filesystem::remove(At("QzLog.txt"));
        WriteNav("airway.dat", c.content);
        const auto list = Open();
        // A fault anywhere empties the whole list: even when only a segment end is bad, the good
        // segments before it are not kept.
        EXPECT_EQ(list->GetSegmentCount(), 0);
        EXPECT_EQ(list->GetSegmentPointCount(), 0);
        EXPECT_TRUE(list->FindSegmentsOfAirway("V4").empty());
        const auto lines = LogLines();
        // Must stop the test on failure, because lines[0] is read next.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("airway.dat"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.problem), std::string::npos) << lines[0];
    }
}

// The segments and their ends are read in pieces of 1,024: a file of several
// pieces reads every field of every one as written.
TEST_F(AirwayList, AFileOfSeveralPiecesReadsWhole)
{
    // More than one piece for both tables: 1,500 segments make two pieces and their 3,000 ends
    // make three, the last of each only partly filled.
    constexpr int kCount = 1500;
    const auto nameOf = [](int s) {
        char name[8];
        std::snprintf(name, sizeof name, "V%03d", s % 100);
        return std::string(name);
    };
    std::vector<SAirwaySegmentSource> segments;
    // Rising latitudes keep segment s at number s after sorting. Names repeat every hundred
    // segments, so the altitude 1000 + s is what identifies a segment.
    for (int s = 0; s < kCount; ++s)
        segments.push_back(Segment(nameOf(s), 1, CChartPoint(30 + s * 0.01, -100), CChartPoint(30.005 + s * 0.01, -100.5),
                                   1000 + s));
    WriteNav("airway.dat", AirwayFileBytes(3, 612, segments));
    const auto list = Open();
    ASSERT_EQ(list->GetSegmentCount(), kCount);
    ASSERT_EQ(list->GetSegmentPointCount(), 2 * kCount);
    // Mismatches are counted and checked once at the end, which keeps a broken read from printing
    // thousands of failures.
    int wrong = 0;
    for (int s = 0; s < kCount; ++s)
        wrong += list->GetSegmentStartLatitude(s) != 30 + s * 0.01 || list->GetSegmentEndLongitude(s) != -100.5 ||
                 list->GetAirwayName(s) != nameOf(s);
    for (int e = 0; e < 2 * kCount; ++e) {
        const SAirwaySegmentEnd* end = list->GetSegmentPointAt(e);
        // Sorting by latitude mixes the first and second ends of the segments, so the segment is
        // recovered from its altitude: 1007 ft belongs to segment 7. Either end may then be the
        // near one. The doubles are compared exactly, from the same expressions that wrote them.
        const int s = end->meaFt - 1000;
        const bool first = end->latitude == 30 + s * 0.01 && end->otherLatitude == 30.005 + s * 0.01;
        const bool second = end->latitude == 30.005 + s * 0.01 && end->otherLatitude == 30 + s * 0.01;
        wrong += s < 0 || s >= kCount || !(first || second) || end->airwayName != nameOf(s) || end->classFlags != 1;
    }
    EXPECT_EQ(wrong, 0);
}

// What look(list) gives on each of four threads that call it at once.
template <class Look>
auto LookedAtOnce(const CAirwayList& list, Look look)
{
    std::atomic<bool> go{false};
    // Sized before any thread starts, so the references the threads hold stay valid. Each thread
    // writes only its own element, and the vector is read after all have been joined.
    std::vector<decltype(look(list))> seen(4);
    std::vector<std::thread> threads;
    for (auto& result : seen)
        threads.emplace_back([&] {
            // Threads wait here until all four exist; otherwise the first could finish its call
            // before the last is started, and nothing would happen at once.
            while (!go.load())
                std::this_thread::yield();
            result = look(list);
        });
    go = true;
    for (std::thread& thread : threads)
        thread.join();
    return seen;
}

// The graph is numbered when first asked for; threads that ask at once all
// see it whole, as a list asked from one thread does.
TEST_F(AirwayList, TheGraphIsNumberedOnceForThreadsThatAskAtOnce)
{
    // The shared list must not be asked anything about its graph before the threads run, or the
    // numbering would already be done. The expected values come from a second list on the same
    // file.
    const auto shared = OpenSample();
    const auto alone = Open();
    const auto look = [](const CAirwayList& list) {
        const int b = list.FindGraphPoint(B);
        std::vector<int> seen = {list.GetGraphPointCount(), b, list.FindGraphPoint(D)};
        for (const SAirwayEdge& edge : list.GetGraphEdges(b, 1))
            seen.push_back(edge.toPoint);
        seen.push_back(static_cast<int>(ListPoints(list.GetPointsInRect(CChartRect(-101, -99, 41, 40), 1)).size()));
        return seen;
    };
    const std::vector<int> expected = look(*alone);
    // The seven distinct points A to G, although the segments have ten ends.
    ASSERT_EQ(expected[0], 7);

    for (const auto& result : LookedAtOnce(*shared, look))
        EXPECT_EQ(result, expected);
}

// The landmarks are worked out at the first route search, not with the
// graph; route searches that start at once on several threads all read the
// same bounds as a search on a list of its own.
TEST_F(AirwayList, TheLandmarksAreWorkedOutOnceForSearchesThatStartAtOnce)
{
    const auto shared = OpenSample();
    // Numbering the graph beforehand leaves only the landmarks to be worked out when the threads
    // start together.
    ASSERT_TRUE(shared->BuildGraph());
    const auto alone = Open();
    const auto look = [](const CAirwayList& list) {
        std::vector<double> seen;
        for (const int classFlag : {1, 0}) {
            const CAirwayLandmarks& landmarks = list.GetGraphLandmarks(classFlag);
            seen.push_back(landmarks.GetLandmarkCount());
            for (int from = 0; from < list.GetGraphPointCount(); ++from)
                for (int to = 0; to < list.GetGraphPointCount(); ++to)
                    seen.push_back(landmarks.LowerBoundNm(from, to));
        }
        return seen;
    };
    const std::vector<double> expected = look(*alone);
    // The low class must have landmarks, or the comparison could pass on bounds that say nothing.
    ASSERT_GT(expected[0], 0);

    for (const auto& result : LookedAtOnce(*shared, look))
        EXPECT_EQ(result, expected);
}

// The data loader numbers the graph before the first query; asked again, or
// after a query numbered it, it numbers nothing more.
TEST_F(AirwayList, TheGraphNumberedAheadIsNumberedOnce)
{
    const auto ahead = OpenSample();
    // True means that this call did the numbering, false that it was already there.
    EXPECT_TRUE(ahead->BuildGraph());
    EXPECT_FALSE(ahead->BuildGraph());
    EXPECT_EQ(ahead->GetGraphPointCount(), 7);

    const auto queried = OpenSample();
    // Asking for the count numbers the graph by itself, so the BuildGraph call after it has
    // nothing left to do.
    ASSERT_EQ(queried->GetGraphPointCount(), 7);
    EXPECT_FALSE(queried->BuildGraph());
    EXPECT_EQ(queried->GetGraphPointCount(), 7);
}

// Each segment is measured from its lower-numbered end, so that it is exactly
// as long both ways; the way back takes the length of the way out, also at a
// hub of more segments than are looked through for it, and in either class.
TEST_F(AirwayList, EverySegmentIsAsLongBothWaysAsItsGreatCircle)
{
    std::vector<SAirwaySegmentSource> segments = kSegments;
    segments.push_back(Segment("J200", 2, B, C, 18000));   // V004's segment, high as well
    const CChartPoint hub(45.0, -110.0);
    // The spokes alternate between the classes, giving the hub twenty low and twenty high
    // segments.
    for (int spoke = 0; spoke < 40; ++spoke)
        segments.push_back(Segment("V" + std::to_string(100 + spoke), 1 + spoke % 2, hub,
                                   CChartPoint(44.0 + spoke * 0.05, -109.0 - spoke * 0.01), 4000));
    WriteNav("airway.dat", AirwayFileBytes(3, 612, segments));
    const auto list = Open();
    ASSERT_EQ(list->GetSegmentCount(), int(segments.size()));
    int edges = 0;
    for (int from = 0; from < list->GetGraphPointCount(); ++from)
        for (const int classFlag : {1, 0})
            for (const SAirwayEdge& edge : list->GetGraphEdges(from, classFlag)) {
                const int to = edge.toPoint;
                // The distance is computed from the lower-numbered point whichever way the edge
                // runs, and passed through the same WholeGrainsNm, so lengths can be compared with
                // EXPECT_EQ rather than within a tolerance.
                const double expected = SAirwayEdge::WholeGrainsNm(GreatCircleDistanceNm(
                    list->GetGraphPoint(std::min(from, to)), list->GetGraphPoint(std::max(from, to))));
                EXPECT_EQ(edge.lengthNm, expected) << from << " -> " << to;
                int back = 0;
                for (const SAirwayEdge& reverse : list->GetGraphEdges(to, classFlag))
                    back += reverse.toPoint == from && reverse.lengthNm == edge.lengthNm;
                EXPECT_GE(back, 1) << from << " -> " << to;
                ++edges;
            }
    // Each of the 46 segments (five, J200 and forty spokes) must give one edge in each direction,
    // 92 in all. This catches missing edges, which the loop above could not notice.
    EXPECT_EQ(edges, 2 * int(segments.size()));
}

// The graph is numbered in a fresh process at the first route: its large
// blocks go in the pool of list blocks, in huge pages, rather than in small
// pages that fault one by one.
TEST_F(AirwayList, TheGraphsLargeBlocksAreKeptInThePool)
{
    constexpr int kCount = 20000;   // 40,000 points apart: their positions and vectors are large blocks
    std::vector<SAirwaySegmentSource> segments;
    for (int s = 0; s < kCount; ++s)
        segments.push_back(Segment("V001", 1, CChartPoint(20 + s * 0.001, -100), CChartPoint(20 + s * 0.001, -100.5),
                                   3000));
    WriteNav("airway.dat", AirwayFileBytes(3, 612, segments));
    const auto list = Open();
    // Read after the file is opened, so the difference below leaves out what the list itself took.
    // The point count on the next line is the call that numbers the graph and has to stay between
    // the two readings.
    const std::size_t before = GetPooledUsedBytes();
    ASSERT_EQ(list->GetGraphPointCount(), 2 * kCount);
    EXPECT_GE(GetPooledUsedBytes() - before, 2 * kCount * (sizeof(CChartPoint) + sizeof(SUnitVector)));
}

// A numbering cut short by want of memory (the data loader logs it and
// hands the list over) is done again whole at the first route: each point
// keeps one number and the position of that number.
TEST_F(AirwayList, AGraphCutShortByWantOfMemoryIsNumberedWholeAfter)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer's shadow memory needs more address space than this test allows";
#endif
#endif
    constexpr int kCount = 20000;
    std::vector<SAirwaySegmentSource> segments;
    for (int s = 0; s < kCount; ++s)
        segments.push_back(Segment("V001", 1, CChartPoint(20 + s * 0.001, -100), CChartPoint(20 + s * 0.001, -100.5),
                                   3000));
    WriteNav("airway.dat", AirwayFileBytes(3, 612, segments));
    // In a child, whose address space is held to a little more than it uses
    // while the graph is numbered, by steps, so that the numbering fails at
    // different places.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Expectations failing in the child would not reach the parent's test result, so the child
        // counts and reports through its exit code.
        int cutShort = 0, wrong = 0;
        // From nothing to 8 MiB in steps of 64 KiB, 129 rounds, each on a new list opened before
        // the limit is set.
        for (std::size_t extra = 0; extra <= (std::size_t(8) << 20); extra += 64 * 1024) {
            const auto list = Open();
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            const rlimit whole = limit;
            long pages = 0;
            // The first number in statm is the size of the process's address space in pages, the
            // quantity that RLIMIT_AS limits.
            if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
                if (std::fscanf(statm, "%ld", &pages) != 1)
                    pages = 0;
                std::fclose(statm);
            }
            // Only the soft limit is lowered; the hard one stays, so an unprivileged process can
            // raise it again afterwards.
            limit.rlim_cur = rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + extra;
            setrlimit(RLIMIT_AS, &limit);
            try {
                list->BuildGraph();
            } catch (const std::bad_alloc&) {
                ++cutShort;
            }
            // The limit has to be lifted before the second attempt, which must succeed. If the
            // first one got through, the second call changes nothing.
            setrlimit(RLIMIT_AS, &whole);
            list->BuildGraph();
            bool right = list->GetGraphPointCount() == 2 * kCount;
            // Looks each point's position up again and expects its own number back. A point
            // numbered twice, or a position left over from the cut attempt, breaks this round
            // trip.
            for (int p = 0; right && p < list->GetGraphPointCount(); ++p)
                right = list->FindGraphPoint(list->GetGraphPoint(p)) == p;
            wrong += right ? 0 : 1;
        }
        // Leaves at once, without running exit handlers or flushing output buffers copied from the
        // parent, and without going on to the remaining tests in the child. Code 2 keeps the test
        // from passing when no attempt ran out of memory.
        std::_Exit(cutShort == 0 ? 2 : wrong == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code means something only if the child ended by itself; a crash during the cut
    // numbering shows up here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a graph numbered wrongly after a cut; 2: no numbering was cut short";
}

} // namespace
