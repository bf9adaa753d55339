#include "DirectToPrefs.h"
#include "Waypoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CWaypoint Point(const std::string& ident, double lat, double lon, int type)
{
    return CWaypoint(ident, ident + " name", CChartPoint(lat, lon), type, 0, 0, 0);
}

std::vector<std::string> Idents(const CDirectToPrefs& prefs)
{
    std::vector<std::string> idents;
    const CCoreList* list = prefs.GetList();
    for (int i = 0; i < list->GetSize(); ++i) {
        const auto* point = static_cast<const CWaypoint*>(list->GetAt(i));
        idents.push_back(point->GetIdent() + "/" + std::to_string(point->GetType()));
    }
    return idents;
}

TEST(DirectToPrefs, NewestFirstWithoutRepeats)
{
    CDirectToPrefs prefs;
    EXPECT_EQ(prefs.GetList()->GetSize(), 0);

    const CWaypoint denver = Point("KDEN", 39.86, -104.67, CWaypoint::kAirport);
    prefs.AddRecent(denver);
    prefs.AddRecent(Point("BJC", 39.9, -105.1, CWaypoint::kVOR));
    prefs.AddRecent(denver);
    EXPECT_EQ(Idents(prefs), (std::vector<std::string>{"KDEN/1", "BJC/2"}));
    EXPECT_NE(prefs.GetList()->GetAt(0), &denver) << "the list keeps its own copy";

    // Same identifier and position but another type, or another position: both kept.
    prefs.AddRecent(Point("KDEN", 39.86, -104.67, CWaypoint::kUserPoint));
    prefs.AddRecent(Point("KDEN", 39.87, -104.67, CWaypoint::kAirport));
    EXPECT_EQ(Idents(prefs), (std::vector<std::string>{"KDEN/1", "KDEN/7", "KDEN/1", "BJC/2"}));
}

TEST(DirectToPrefs, KeepsTheNewestDistinctTargetsUpToTheLimit)
{
    CDirectToPrefs prefs;
    for (int i = 0; i < 10; ++i)
        prefs.AddRecent(Point("P" + std::to_string(i), 40 + i * 0.1, -105, CWaypoint::kFix));
    ASSERT_EQ(prefs.GetList()->GetSize(), 10);
    EXPECT_EQ(Idents(prefs).front(), "P9/4");
    EXPECT_EQ(Idents(prefs).back(), "P0/4");

    for (int i = 10; i < CDirectToPrefs::kMaxRecent + 5; ++i)
        prefs.AddRecent(Point("P" + std::to_string(i), 40 + i * 0.1, -105, CWaypoint::kFix));
    ASSERT_EQ(prefs.GetList()->GetSize(), CDirectToPrefs::kMaxRecent) << "a long flight does not grow the list";
    EXPECT_EQ(Idents(prefs).front(), "P54/4");
    EXPECT_EQ(Idents(prefs).back(), "P5/4") << "the oldest entries went";
}

TEST(DirectToPrefs, ChoosingAnEntryOfTheListMovesItFirst)
{
    CDirectToPrefs prefs;
    prefs.AddRecent(Point("A", 1, 1, CWaypoint::kFix));
    prefs.AddRecent(Point("B", 2, 2, CWaypoint::kFix));
    prefs.AddRecent(Point("C", 3, 3, CWaypoint::kFix));
    prefs.AddRecent(*static_cast<const CWaypoint*>(prefs.GetList()->GetAt(2)));
    EXPECT_EQ(Idents(prefs), (std::vector<std::string>{"A/4", "C/4", "B/4"}));
}

TEST(DirectToPrefs, CopyIsDeepAndReplacesTheList)
{
    CDirectToPrefs source;
    source.AddRecent(Point("A", 1, 1, CWaypoint::kFix));
    source.AddRecent(Point("B", 2, 2, CWaypoint::kFix));
    CDirectToPrefs target;
    target.AddRecent(Point("Z", 9, 9, CWaypoint::kFix));

    target.CopyFrom(source);
    EXPECT_EQ(Idents(target), Idents(source));
    EXPECT_NE(target.GetList()->GetAt(0), source.GetList()->GetAt(0));

    source.AddRecent(Point("C", 3, 3, CWaypoint::kFix));
    EXPECT_EQ(target.GetList()->GetSize(), 2);

    target.CopyFrom(target);
    EXPECT_EQ(Idents(target), (std::vector<std::string>{"B/4", "A/4"}));
}

} // namespace
