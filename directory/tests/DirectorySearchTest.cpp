/*
 * Checks which airports a search finds and in what order, over a set of two small regions written
 * and loaded anew for each test. Field searches narrow by identifier, name, city and state
 * together, while a text search looks for one text in several fields. The last test goes through
 * the program's global set instead, from null to loaded and back to null.
 */
#include "DirectoryFixture.h"
#include "SearchResultsList.h"
#include "ZuriraZaruvStateList.h"

namespace {

using IdentList = std::vector<std::string>;

class DirectorySearch : public DirectoryFixture {
protected:
    // The base set-up comes first, because the files below are written into the scratch folder.
    void SetUp() override
    {
        DirectoryFixture::SetUp();
        SDirectoryRegion california{"CA", "California"};
        // The identifiers probe the K rule: SFO and 1O2 are stored both with and without a K, and
        // SFOX has four letters but does not begin with K.
        california.airports = {Airport(1, "SFO", "SAN FRANCISCO INTL", "SAN FRANCISCO", "CA"),
                               Airport(2, "KSFO", "Stored With K", "Daly City", "CA"),
                               Airport(3, "1O2", "LAMPSON FLD", "LAKEPORT", "CA"),
                               Airport(4, "K1O2", "KAY ONE", "LAKEPORT", "CA"),
                               Airport(5, "SQL", "SAN CARLOS", "SAN CARLOS", "CA"),
                               Airport(6, "SFOX", "FOX", "FOXTON", "CA")};
        SDirectoryRegion washington{"WA", "Washington"};
        washington.airports = {Airport(1, "S43", "HARVEY FLD", "SNOHOMISH"), Airport(2, "SNA", "SAN JUAN", "LAKEPORT")};
        Write(california);
        Write(washington);
        set.LoadAllStates(Folder());
    }

    static IdentList Idents(const std::unique_ptr<CSearchResultsList>& results)
    {
        IdentList idents;
        for (int i = 0; i < results->GetSize(); ++i)
            idents.push_back(results->At(i)->GetIdent());
        return idents;
    }

    CZuriraZaruvStateList set;
};

} // namespace

// The K of a four-character identifier K + three letters is dropped.
TEST_F(DirectorySearch, IdentifierRule)
{
    // KSFO becomes SFO, which equals the first record but not the stored KSFO. K1O2 stays whole
    // because of its digits; KSF is too short and KSFOX too long for the rule, and neither is
    // stored.
    const struct {
        const char* query;
        IdentList byField;
    } cases[] = {
        {"ksfo", {"SFO"}}, {"KSFO", {"SFO"}}, {"K1O2", {"K1O2"}}, {"1o2", {"1O2"}}, {"KSF", {}}, {"KSFOX", {}},
        {"SFOX", {"SFOX"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Idents(set.SearchByFields(c.query, "", "", "")), c.byField) << c.query;
}

TEST_F(DirectorySearch, TextSearchFindsSubstringsOfIdentNameAndCity)
{
    // Stored as KSFO: not equal to SFO, but it holds SFO.
    EXPECT_EQ(Idents(set.SearchByText("KSFO")), (IdentList{"KSFO", "SFOX", "SFO"}));
    // Ordered by city; equal cities in region order, then record order.
    EXPECT_EQ(Idents(set.SearchByText("san")), (IdentList{"SNA", "SQL", "SFO"}));
    // Six airports in California and two in Washington.
    EXPECT_EQ(set.SearchByText("")->GetSize(), 8);
}

TEST_F(DirectorySearch, FieldSearch)
{
    EXPECT_EQ(Idents(set.SearchByFields("", "", "lakeport", "")), (IdentList{"1O2", "K1O2", "SNA"}));
    // Three names contain SAN, but only SAN JUAN is in Washington: a result must meet every field
    // that is filled in.
    EXPECT_EQ(Idents(set.SearchByFields("", "san", "", "wa")), (IdentList{"SNA"}));
    EXPECT_EQ(set.SearchByFields("", "", "", "ca")->GetSize(), 6);
    // Empty fields do not restrict the search.
    EXPECT_EQ(set.SearchByFields("", "", "", "")->GetSize(), 8);
    // Texts stored in mixed case are found only where the upper-case query occurs.
    EXPECT_EQ(set.SearchByFields("", "", "daly", "")->GetSize(), 0);
}

TEST_F(DirectorySearch, ResultsAreTheirOwnAirports)
{
    auto results = set.SearchByFields("S43", "", "", "");
    ASSERT_EQ(results->GetSize(), 1);
    // HARVEY FLD comes before SAN JUAN, so S43 is the first airport of the second region.
    const CZuriraZaruvAirport* own = set.At(1)->GetAirportList().At(0);
    EXPECT_NE(results->At(0), own);
    // Freeing the results must leave the region's own airport usable.
    results.reset();
    EXPECT_EQ(own->GetIdent(), "S43");
}

TEST_F(DirectorySearch, WithoutADataSetSearchesFindNothing)
{
    // Stops here if another test left a set behind, since the searches below must meet a null one.
    ASSERT_EQ(g_pZuriraZaruvData, nullptr);
    EXPECT_EQ(SearchDirectoryByText("SEA")->GetSize(), 0);
    EXPECT_EQ(SearchDirectoryByFields("SEA", "", "", "")->GetSize(), 0);
    g_pZuriraZaruvData = new CZuriraZaruvStateList;
    g_pZuriraZaruvData->LoadAllStates(Folder());
    EXPECT_EQ(Idents(SearchDirectoryByText("S43")), (IdentList{"S43"}));
    DeleteZuriraZaruvData();
    EXPECT_EQ(g_pZuriraZaruvData, nullptr);
    // A second call, with the pointer already null, must do no harm.
    DeleteZuriraZaruvData();
}
