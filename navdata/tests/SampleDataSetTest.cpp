// The Washington data set in data/ reads through the data-file access, holds
// as many records as its sources and finds their points where the sources
// put them.

#include "AirportList.h"
#include "ChartPoint.h"
#include "CoreList.h"
#include "DataSetSources.h"
#include "HTMLBlockList.h"
#include "NDBList.h"
#include "NavListGlobals.h"
#include "NavTestSupport.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <memory>
#include <set>

namespace {

int CountRows(const std::string& source, const std::string& column, const std::set<std::string>& values)
{
    const SCsvTable table = ReadDataSetSource(source);
    int count = 0;
    for (const auto& row : table.rows)
        count += values.count(Field(table, row, column)) ? 1 : 0;
    return count;
}

TEST(SampleDataSet, HoldsEveryRecordOfItsSources)
{
    const CDataFileAccess access(kDataSetRoot);
    EXPECT_EQ(access.GetDataFileFolder(CAirportList::kFileId), "US\\");
    EXPECT_EQ(access.GetSubscriptionName(1), "US Navigation Data");

    const CAirportList airports(kDataSetRoot, &access);
    const CVORList vors(kDataSetRoot, &access);
    const CNDBList ndbs(kDataSetRoot, &access);
    const CWPTList fixes(kDataSetRoot, &access);
    EXPECT_EQ(airports.GetRecordCount(),
              CountRows("faa-nasr-csv-2025-03-20/LID.csv", "LID_GROUP", {"LANDING FACILITY"}));
    EXPECT_EQ(vors.GetRecordCount(), CountRows(kNavaidSource, "NAV_TYPE", {"VOR", "VOR/DME", "VORTAC", "TACAN"}));
    EXPECT_EQ(ndbs.GetRecordCount(), CountRows(kNavaidSource, "NAV_TYPE", {"NDB", "NDB/DME", "MARINE NDB"}));
    std::set<std::string> fixIdents;
    const SCsvTable charted = ReadDataSetSource("faa-nasr-csv-2025-03-20/FIX_CHRT.csv");
    for (const auto& row : charted.rows)
        fixIdents.insert(Field(charted, row, "FIX_ID"));
    EXPECT_EQ(fixes.GetRecordCount(), static_cast<int>(fixIdents.size()));
    EXPECT_GT(airports.GetRecordCount(), 500);   // the whole state, not a sample
    EXPECT_EQ(airports.GetCycle(), 290);
    EXPECT_EQ(fixes.GetCycle(), 290);
}

TEST(SampleDataSet, FindsPointsWhereTheSourcesPutThem)
{
    const CDataFileAccess access(kDataSetRoot);
    CAirportList airports(kDataSetRoot, &access);
    const CVORList vors(kDataSetRoot, &access);
    const CWPTList fixes(kDataSetRoot, &access);
    theAirportList = &airports;
    std::vector<std::string> told;
    const auto tell = [&](const std::string& text) { told.push_back(text); };

    const auto airportPlaces = SourcePlaces(kAirportBaseSource, "ARPT_ID", "LAT_DECIMAL", "LONG_DECIMAL");
    // Typed as a pilot would: the ICAO identifier or the location identifier;
    // Portland and Lewiston lie in the border strips.
    const std::vector<std::pair<std::string, std::string>> typed{
        {"KSEA", "SEA"}, {"S43", "S43"}, {"KGEG", "GEG"}, {"0S9", "0S9"}, {"KPDX", "PDX"}, {"KLWS", "LWS"}};
    for (const auto& [ident, location] : typed) {
        CCoreList* found = airports.LookupIdent(ident, tell);
        ASSERT_NE(found, nullptr) << ident;
        const SSourcePlace place = airportPlaces.at(location);
        bool atSource = false;
        for (int i = 0; i < found->GetSize(); ++i) {
            const CChartPoint position = static_cast<CWaypoint*>(found->GetAt(i))->GetPosition();
            atSource = atSource || (std::abs(position.GetLatitude() - place.latitude) < 1e-6 &&
                                    std::abs(position.GetLongitude() - place.longitude) < 1e-6);
        }
        SafeDeleteList(found);
        EXPECT_TRUE(atSource) << ident;
    }
    theAirportList = nullptr;
    EXPECT_TRUE(told.empty());

    const auto fixPlaces = SourcePlaces(kPositionSource, "ident", "latitude_deg", "longitude_deg");
    for (const char* ident : {"ALKIA", "SUMMA"}) {
        const std::unique_ptr<CWaypoint> fix(fixes.FindExact(ident));
        ASSERT_NE(fix, nullptr) << ident;
        EXPECT_NEAR(fix->GetPosition().GetLatitude(), fixPlaces.at(ident).latitude, 1e-6) << ident;
        EXPECT_NEAR(fix->GetPosition().GetLongitude(), fixPlaces.at(ident).longitude, 1e-6) << ident;
    }

    // The VOR, not the test signal of the same identifier at the airport.
    const std::unique_ptr<CWaypoint> seattle(vors.FindExact("SEA"));
    ASSERT_NE(seattle, nullptr);
    EXPECT_EQ(seattle->GetName(), "SEATTLE");
    const int record = vors.FindRecordAt(seattle->GetPosition());
    EXPECT_NEAR(vors.GetFrequency(record), 116.80, 1e-9);
    // Sea-Tac's variation is the magnetic model's for the set's date, 15.4 E
    // (its FAA record still says 16).
    EXPECT_EQ(airports.GetNearestMagVar(seattle->GetPosition()), 15);

    // Every VOR the source gives a service volume has its altitude class, so
    // that it is listed at the altitudes it serves.
    const std::map<std::string, int> classes{{"H", CVORList::kHigh}, {"VH", CVORList::kHigh},
                                             {"L", CVORList::kLow},  {"VL", CVORList::kLow},
                                             {"T", CVORList::kTerminal}};
    const SCsvTable navaids = ReadDataSetSource(kNavaidSource);
    for (const auto& row : navaids.rows) {
        const auto altitudeClass = classes.find(Field(navaids, row, "ALT_CODE"));
        const std::unique_ptr<CWaypoint> vor(vors.FindExact(Field(navaids, row, "NAV_ID")));
        if (altitudeClass == classes.end() || !vor)
            continue;
        const int flags = vors.GetClassFlags(vors.FindRecordAt(vor->GetPosition()));
        EXPECT_EQ(flags & (CVORList::kHigh | CVORList::kLow | CVORList::kTerminal), altitudeClass->second)
            << vor->GetIdent();
    }
}

TEST(SampleDataSet, HtmlBlocksLoad)
{
    CHTMLBlockList blocks;
    ASSERT_TRUE(blocks.Load(kDataSetRoot + "Services/ZuriraZaruv/"));
    ASSERT_NE(blocks.GetBlockText("Footer"), nullptr);
    EXPECT_NE(std::string(blocks.GetBlockText("Footer")).find("not for navigation"), std::string::npos);
    blocks.DeleteAll();
}

} // namespace
