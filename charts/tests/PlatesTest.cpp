// The plates database: books found below the data root, identifiers looked
// up with or without their K, and an airport's plates sorted by kind.

#include "Plates.h"

#include "ChartFileWriter.h"
#include "ChartRect.h"
#include "FilledImage.h"
#include "InstalledAirportsFixture.h"
#include "Plate.h"

#include <algorithm>

namespace {

// Each test writes small plate books below a scratch data root, loads them into a CPlates and
// compares what its lookups return. One WriteBook call makes one book for one airport, so a test
// that needs several airports calls it several times, and must do so before LoadBooks scans the
// folders. Titles keeps the order of a result, so comparing its strings checks the sorting as well
// as the selection. Tests that look up by identifier load with false; the date line test searches
// by position, so it installs airports first and loads with true.
class Plates : public InstalledAirportsTest {
protected:
    // A version-5 book of plates titled as given, all of one airport.
    void WriteBook(const std::string& folder, const std::string& name, const std::string& ident,
                   const std::vector<std::string>& titles)
    {
        std::vector<SPlatePage> pages;
        for (const std::string& title : titles) {
            SPlatePage page;
            page.record.ident = ident;
            page.record.title = title;
            // A pointer, not a copy: every page shares the fixture's one picture, which outlives
            // this vector.
            page.image = &picture;
            pages.push_back(page);
        }
        WritePlateBook(FolderAt(folder), name, 5, "2026:01:22", pages, {});
    }

    std::vector<std::string> Titles(const std::vector<CPlate*>& plates) const
    {
        std::vector<std::string> titles;
        for (const CPlate* plate : plates)
            titles.push_back(plate->GetTitle());
        return titles;
    }

    CFilledImage picture{20, 20, 0x808080};
};

TEST_F(Plates, IdentifiersAreFoundWithOrWithoutTheirK)
{
    // NW1 stores its airport without a K, NW2 with one that belongs to the identifier. The two
    // titles differ, so they tell which book answered.
    WriteBook("US/TPPs/NW", "NW1", "ABC", {"VOR RWY 10"});
    WriteBook("US/TPPs/NW", "NW2", "K1BC", {"VOR RWY 28"});
    CPlates plates;
    plates.LoadBooks(FolderAt("US"), false);
    ASSERT_EQ(plates.GetBookCount(), 2);
    for (const char* ident : {"ABC", "KABC", "kabc", "abc", "K1BC", "k1bc"}) {
        SCOPED_TRACE(ident);
        EXPECT_TRUE(plates.HasPlates(ident));
        // Ends the test on a miss, before the title checks below dereference the result.
        ASSERT_NE(plates.FindFirstPlate(ident), nullptr);
    }
    EXPECT_EQ(plates.FindFirstPlate("KABC")->GetTitle(), "VOR RWY 10");
    EXPECT_EQ(plates.FindFirstPlate("K1BC")->GetTitle(), "VOR RWY 28");
    // A K may be dropped from the identifier asked for but is not added to it: KABC finds ABC,
    // while 1BC does not find K1BC. Part of an identifier is no match, and an empty one finds
    // nothing.
    for (const char* ident : {"1BC", "KAB", "AB", "XYZ", ""}) {
        SCOPED_TRACE(ident);
        EXPECT_FALSE(plates.HasPlates(ident));
        EXPECT_TRUE(plates.FindAirportPlates(ident).empty());
    }
}

TEST_F(Plates, OnlyIndexFilesInPlateFoldersAreBooks)
{
    WriteBook("TPPs", "NW1", "ABC", {"VOR RWY 10"});
    WriteBook("Other", "NW2", "DEF", {"VOR RWY 10"});
    WriteBook("TPPs/SW", "SW1", "GHI", {"VOR RWY 10"});
    // Only the extension changes, so the book is left out for its file name and not for its
    // content. An extension that merely begins with HDR is not enough.
    std::filesystem::rename(At("TPPs/SW/SW1.HDR"), At("TPPs/SW/SW1.HDR2"));
    CPlates plates;
    plates.LoadBooks(FolderAt(""), false);
    ASSERT_EQ(plates.GetBookCount(), 1);
    EXPECT_EQ(plates.GetBook(0).GetName(), "NW1");
    EXPECT_FALSE(plates.HasPlates("DEF"));
    EXPECT_FALSE(plates.HasPlates("GHI"));
}

TEST_F(Plates, PlatesAreSortedByKind)
{
    // The minimums pages are scattered among the procedures, so the expected order cannot be plain
    // book order. Within a kind, book order stays: TAKE-OFF comes before TAKEOFF.
    WriteBook("TPPs", "NW1", "ABC",
              {"RADAR MINIMUMS", "ILS RWY 16", "TAKE-OFF MINIMUMS", "HAROB FIVE DEPARTURE", "STONE DEPARTURE",
               "ONE WAY VISUAL", "ALTERNATE MINIMUMS", "TAKEOFF MINIMUMS", "SEVENTEEN ARRIVAL"});
    CPlates plates;
    plates.LoadBooks(FolderAt(""), false);
    // Number words count on their own only, after the title's first word:
    // STONE, ONE WAY and SEVENTEEN are not numbered procedures.
    EXPECT_EQ(Titles(plates.FindAirportPlatesByType("KABC", true, true, true, true, true)),
              (std::vector<std::string>{"ILS RWY 16", "HAROB FIVE DEPARTURE", "STONE DEPARTURE", "ONE WAY VISUAL",
                                        "SEVENTEEN ARRIVAL", "TAKE-OFF MINIMUMS", "TAKEOFF MINIMUMS",
                                        "ALTERNATE MINIMUMS", "RADAR MINIMUMS"}));
    // With every flag off, the approach, visual and arrival pages still come back; departures and
    // minimums each need a flag.
    EXPECT_EQ(Titles(plates.FindAirportPlatesByType("ABC", false, false, false, false, false)),
              (std::vector<std::string>{"ILS RWY 16", "ONE WAY VISUAL", "SEVENTEEN ARRIVAL"}));
    // The third flag lets in the radar minimums and the fourth the numbered departure, HAROB FIVE.
    // STONE DEPARTURE stays out because its number letters are only part of a word.
    EXPECT_EQ(Titles(plates.FindAirportPlatesByType("ABC", false, false, true, true, false)),
              (std::vector<std::string>{"ILS RWY 16", "HAROB FIVE DEPARTURE", "ONE WAY VISUAL", "SEVENTEEN ARRIVAL",
                                        "RADAR MINIMUMS"}));
}

TEST_F(Plates, AirportWithOnlyMinimumsPages)
{
    // Written in the reverse of the expected order, with no procedure pages to come first.
    WriteBook("TPPs", "NW1", "ABC", {"RADAR MINIMUMS", "ALTERNATE MINIMUMS", "TAKE-OFF MINIMUMS"});
    CPlates plates;
    plates.LoadBooks(FolderAt(""), false);
    EXPECT_EQ(Titles(plates.FindAirportPlatesByType("ABC", true, true, true, true, true)),
              (std::vector<std::string>{"TAKE-OFF MINIMUMS", "ALTERNATE MINIMUMS", "RADAR MINIMUMS"}));
    // The airport has plates, but the last two flags choose departures, so none of its minimums
    // pages qualifies.
    EXPECT_TRUE(plates.FindAirportPlatesByType("ABC", false, false, false, true, true).empty());
}

// A view reaching past the date line holds the plate airports on both sides
// of it: the map gives it in longitudes west of -180, the trip kit may give
// it east of 180.
TEST_F(Plates, AViewAcrossTheDateLineHoldsTheAirportsOnBothSides)
{
    // PASY at 174.114 is also -185.886, and PADK at -176.646 is also 183.354. The view from -186
    // to -178 therefore holds PASY alone.
    InstallAirports("PADK,ADK,ADAK,,51.878,-176.646,20,-5,7790,0\n"
                    "PASY,SYA,EARECKSON AS,,52.712,174.114,98,-5,10000,0\n"
                    "KSEA,SEA,SEATTLE-TACOMA INTL,,47.449,-122.309,433,16,11900,0\n");
    WriteBook("US/TPPs/AK", "AK1", "PADK", {"RNAV (GPS) RWY 23"});
    WriteBook("US/TPPs/AK", "AK2", "PASY", {"RNAV (GPS) RWY 28"});
    WriteBook("US/TPPs/NW", "NW1", "KSEA", {"ILS RWY 16L"});
    CPlates plates;
    plates.LoadBooks(FolderAt("US"), true);
    struct Case {
        CChartRect view;
        std::vector<std::string> idents;
    } cases[] = {
        {CChartRect(-188, -172, 55, 50), {"PADK", "PASY"}},
        {CChartRect(172, 188, 55, 50), {"PADK", "PASY"}},
        {CChartRect(-186, -178, 55, 50), {"PASY"}},
        {CChartRect(-178, -170, 55, 50), {"PADK"}},
        {CChartRect(-125, -120, 49, 46), {"KSEA"}},
        {CChartRect(-10, 10, 55, 50), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view.GetWest());
        std::vector<std::string> idents;
        for (const SPlateMap& marker : plates.GetPlateAirportsInRect(c.view))
            idents.push_back(marker.plate->GetIdent());
        // The expected lists are alphabetical, so the order of the markers is not tested here.
        std::sort(idents.begin(), idents.end());
        EXPECT_EQ(idents, c.idents);
    }
}

} // namespace
