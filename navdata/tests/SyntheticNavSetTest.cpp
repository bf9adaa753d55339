// The made-up nation-sized set the benchmarks read: it opens through the
// data-file access, its identifiers have the real shapes and never repeat, it
// stays over the continental United States, and a seed always gives the same
// files. Its realistic spread also checks the box scan against every record.

#include "AirportList.h"
#include "ChartPoint.h"
#include "ChartRect.h"
#include "DataFileAccess.h"
#include "NDBList.h"
#include "NavTestSupport.h"
#include "SyntheticNavSet.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <cmath>
#include <memory>
#include <random>
#include <regex>
#include <set>

namespace {

class SyntheticNavSetTest : public NavScratchTest {
protected:
    // A fiftieth of the nation: 400 airports, 60 VORs and NDBs, 1400 fixes.
    const SSyntheticNavCounts m_counts = SSyntheticNavCounts::Nation(0.02);

    void Write(const std::string& folder, std::uint64_t seed = kSyntheticNavSeed)
    {
        std::string error;
        ASSERT_TRUE(WriteSyntheticNavDataSet(FolderAt(folder), m_counts, error, seed)) << error;
    }
};

// Every record's identifier matches the shape, no two records share one, and
// every record lies inside the lower 48 states' box.
template <typename List, typename Ident>
std::set<std::string> CheckIdents(const List& list, const std::regex& shape, Ident ident)
{
    std::set<std::string> seen;
    for (int r = 0; r < list.GetRecordCount(); ++r) {
        const std::string text = ident(r);
        EXPECT_TRUE(std::regex_match(text, shape)) << text;
        EXPECT_TRUE(seen.insert(text).second) << text << " repeats";
        const CChartPoint p = list.GetRecordPosition(r);
        EXPECT_TRUE(p.GetLatitude() > 24 && p.GetLatitude() < 50 && p.GetLongitude() > -125 &&
                    p.GetLongitude() < -66)
            << text << " at " << p.GetLatitude() << ", " << p.GetLongitude();
    }
    return seen;
}

TEST_F(SyntheticNavSetTest, OpensWithUniqueIdentifiersOfTheRealShapes)
{
    Write("set");
    const CDataFileAccess access(FolderAt("set"));
    const CAirportList airports(FolderAt("set"), &access);
    const CVORList vors(FolderAt("set"), &access);
    const CNDBList ndbs(FolderAt("set"), &access);
    const CWPTList fixes(FolderAt("set"), &access);
    EXPECT_EQ(airports.GetRecordCount(), 400);
    EXPECT_EQ(vors.GetRecordCount(), 60);
    EXPECT_EQ(ndbs.GetRecordCount(), 60);
    EXPECT_EQ(fixes.GetRecordCount(), 1400);
    EXPECT_TRUE(LogLines().empty());

    // Larger airports: "K" and the three letters of their location
    // identifier; the others letters and digits, with no ICAO identifier.
    int larger = 0;
    CheckIdents(airports, std::regex("[A-Z]{3}|(?=.*[0-9])[0-9A-Z]{3,4}"), [&](int r) {
        const std::string& location = airports.GetLocationIdent(r);
        const bool letters = std::regex_match(location, std::regex("[A-Z]{3}"));
        larger += letters;
        EXPECT_EQ(airports.GetIcaoIdent(r), letters ? "K" + location : "") << location;
        return location;
    });
    EXPECT_GT(larger, 50);
    EXPECT_LT(larger, 150);

    const std::regex threeLetters("[A-Z]{3}");
    const std::set<std::string> vorIdents = CheckIdents(vors, threeLetters, [&](int r) { return vors.GetIdent(r); });
    for (const std::string& ident : CheckIdents(ndbs, threeLetters, [&](int r) { return ndbs.GetIdent(r); }))
        EXPECT_EQ(vorIdents.count(ident), 0u) << ident << " is both a VOR and an NDB";
    CheckIdents(fixes, std::regex("[A-Z]{5}"), [&](int r) { return fixes.GetIdent(r); });

    // A name lookup finds what the set holds.
    const std::unique_ptr<CWaypoint> fix(fixes.FindExact(fixes.GetIdent(700)));
    ASSERT_NE(fix, nullptr);
    EXPECT_EQ(fixes.FindRecordAt(fix->GetPosition()), 700);
}

// The box scan reads records in place from where the latitude search puts
// it; over boxes of every size on a realistic spread it must take exactly the
// records that a check of every record takes, in record order.
template <typename List, typename Inside>
void CheckBoxScan(const List& list, Inside inside)
{
    std::mt19937_64 random(3);
    const auto uniform = [&](double low, double high) { return low + (high - low) * double(random() >> 11) * 0x1.0p-53; };
    for (int i = 0; i < 200; ++i) {
        const double lat = uniform(25, 49), lon = uniform(-125, -67), h = uniform(0, 3);
        const CChartRect box(lon - h, lon + h, lat + h, lat - h);
        CNavInfoData::RecordNumbers scanned, checked;
        list.CollectInRect(box, scanned);
        for (int r = 0; r < list.GetRecordCount(); ++r)
            if (inside(r, box))
                checked.push_back(DWORD(r));
        ASSERT_EQ(scanned, checked) << "box " << h << " around " << lat << ", " << lon;
    }
}

TEST_F(SyntheticNavSetTest, BoxScanTakesWhatEveryRecordCheckTakes)
{
    Write("set");
    const CDataFileAccess access(FolderAt("set"));
    // Airports compare micro-degrees with the edges truncated; the others
    // compare degrees.
    const CAirportList airports(FolderAt("set"), &access);
    const auto micro = [](double degrees) { return std::int32_t(std::trunc(degrees * 1e6)); };
    CheckBoxScan(airports, [&](int r, const CChartRect& box) {
        const std::int32_t lat = airports.GetRecordInt(r, 16), lon = airports.GetRecordInt(r, 20);
        return lat >= micro(box.GetSouth()) && lat <= micro(box.GetNorth()) && lon >= micro(box.GetWest()) &&
               lon <= micro(box.GetEast());
    });
    const CWPTList fixes(FolderAt("set"), &access);
    CheckBoxScan(fixes, [&](int r, const CChartRect& box) {
        const CChartPoint p = fixes.GetRecordPosition(r);
        return p.GetLatitude() >= box.GetSouth() && p.GetLatitude() <= box.GetNorth() &&
               p.GetLongitude() >= box.GetWest() && p.GetLongitude() <= box.GetEast();
    });
}

TEST_F(SyntheticNavSetTest, SameSeedSameFiles)
{
    Write("a");
    Write("b");
    Write("c", kSyntheticNavSeed + 1);
    for (const char* file : {"US/Nav/airport.dat", "US/Nav/vor.dat", "US/Nav/ndb.dat", "US/Nav/wpt.dat"}) {
        EXPECT_EQ(ReadFile(std::string("a/") + file), ReadFile(std::string("b/") + file)) << file;
        EXPECT_NE(ReadFile(std::string("a/") + file), ReadFile(std::string("c/") + file)) << file;
    }
}

} // namespace
