#include "AirportDetailFixture.h"
#include "CoreList.h"
#include "RunwayItem.h"
#include "RunwayList.h"

namespace {

class RunwayList : public AirportDetailTest {};

TEST_F(RunwayList, OnlyRunwaysWithBothEndsSurveyedAreFound)
{
    Write("Nav/runway.dat", "runway",
          "ident,lat1,lon1,lat2,lon2\n"
          "BBB,0,-100,40.1,-100.1\n"
          "AAA,40,-100,40.1,-100.1\n"
          "AAA,40,0,40.1,-100.1\n"
          "AAA,40,-100,0,-100.1\n"
          "AAA,40,-100,40.1,0\n"
          "AAA,41,-101,41.1,-101.1\n"
          "CCC,42,-102,42.1,-102.1\n");
    const CRunwayList list(Root(), false, m_access.get());
    EXPECT_EQ(list.GetRecordCount(), 7);
    EXPECT_EQ(list.GetLeadingWord(), 7);
    EXPECT_EQ(list.GetCycle(), 290);

    CRunwayList::RecordNumbers found{99};
    EXPECT_TRUE(list.FindByAirport(found, "AAA"));
    EXPECT_EQ(found, (CRunwayList::RecordNumbers{99, 0, 4}));   // appended after what was there
    const SRunwayRecord runway = list.GetRecord(4);
    EXPECT_EQ(runway.airportIdent, "AAA");
    EXPECT_EQ(runway.firstEnd, CChartPoint(41, -101));
    EXPECT_EQ(runway.secondEnd, CChartPoint(41.1, -101.1));

    found.clear();
    EXPECT_FALSE(list.FindByAirport(found, "BBB"));   // its one runway has a first-end latitude of 0
    EXPECT_FALSE(list.FindByAirport(found, "ABC"));   // sorts between two airports
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(list.GetRecord(7).airportIdent, "");

    CCoreList* items = list.GetRunwayItems("AAA");
    ASSERT_EQ(items->GetSize(), 5);   // surveyed or not
    EXPECT_EQ(static_cast<const CRunwayItem*>(items->GetAt(1))->GetRecord().firstEnd, CChartPoint(40, 0));
    SafeDeleteList(items);
}

TEST_F(RunwayList, MissingOrBadFilesReadEmpty)
{
    const CRunwayList missing(Root(), false, m_access.get());
    EXPECT_EQ(missing.GetRecordCount(), 0);
    EXPECT_EQ(missing.GetLeadingWord(), -1);
    EXPECT_TRUE(LogLines().empty());

    Bytes content = Content("runway", "ident,lat1,lon1,lat2,lon2\nAAA,40,-100,40.1,-100.1\n");
    PutInt32(content, 8, 2);   // two records promised, one there
    WriteContent("Second/runway.dat", content);
    const CRunwayList bad(Root(), true, m_access.get());
    EXPECT_EQ(bad.GetRecordCount(), 0);
    EXPECT_EQ(bad.GetLeadingWord(), -1);
    CRunwayList::RecordNumbers found;
    EXPECT_FALSE(bad.FindByAirport(found, "AAA"));
    EXPECT_EQ(LogLines().size(), 1u);
}

} // namespace
