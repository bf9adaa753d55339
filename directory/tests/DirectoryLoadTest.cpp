/*
 * Checks how region files become airports: their order, details and pictures, what damaged files
 * lead to, and which regions a whole set takes in. Most tests start from one small region, change
 * it or its bytes, write it and load it again; two use the sample data instead. The thread tests
 * compare a region asked by several threads at once with a separately loaded one asked by a single
 * thread. Regions build their airports and row indexes on demand, so the order of first requests
 * matters in those tests.
 */
#include "DirectoryFixture.h"
#include "GDImage.h"
#include "QzPaths.h"
#include "SearchResultsList.h"
#include "ZuriraZaruvStateList.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Despite the name there are four airports. Record order is PAE, BFI, S43, AWO, while name order
// is BFI, AWO, S43, PAE, so a list left unsorted is noticed; BFI and AWO share a name to show how
// ties fall. Tests index into both orders, so a change here moves their expected positions.
SDirectoryRegion TwoAirports()
{
    SDirectoryRegion region{"WA", "Washington"};
    region.airports = {Airport(1, "PAE", "SNOHOMISH CO", "EVERETT"), Airport(2, "BFI", "BOEING FLD", "SEATTLE"),
                       Airport(3, "S43", "HARVEY FLD", "SNOHOMISH"), Airport(4, "AWO", "BOEING FLD", "ARLINGTON")};
    region.frequencies = {{1, 2, "132.95"}, {2, 1, "127.75"}};
    region.fuel = {{1, "Castle & Cooke", 39, 45, "2026-12-01", 6.5, 253, 2}};
    // This gives BFI, the second record, its single airspace graphic.
    region.airports[1].extraA = 24;
    return region;
}

// The cast is unchecked, so the list passed in must hold airports.
std::vector<std::string> Idents(const CCoreList& list)
{
    std::vector<std::string> idents;
    for (int i = 0; i < list.GetSize(); ++i)
        idents.push_back(static_cast<CZuriraZaruvAirport*>(list.GetAt(i))->GetIdent());
    return idents;
}

// Each airport's identifier, then the texts of its remarks, airport by airport.
std::vector<std::string> RemarkTexts(const CCoreList& list)
{
    // Identifiers stand between the remarks so that a remark given to the wrong airport changes
    // the result. With the remarks used below, the region's list gives BFI, b1, b2, AWO, d1, d2,
    // d3, S43, PAE, a1.
    std::vector<std::string> texts;
    for (int i = 0; i < list.GetSize(); ++i) {
        auto* airport = static_cast<CZuriraZaruvAirport*>(list.GetAt(i));
        texts.push_back(airport->GetIdent());
        const CZuriraZaruvRemarkList& remarks = airport->GetRemarks();
        for (int r = 0; r < remarks.GetSize(); ++r)
            texts.push_back(remarks.At(r)->GetRecord().text);
    }
    return texts;
}

// What look(t) gives on each of count threads t that start at once.
template <class Look>
auto LookedAtOnce(size_t count, Look look)
{
    // Threads wait on this flag because starting them takes time; without it the first could
    // finish before the last exists, and the calls would not overlap.
    std::atomic<bool> go{false};
    // Sized before any thread starts, so the vector never moves and each thread writes only its
    // own element without a lock. A look that returns bool would not suit, since vector<bool>
    // packs several elements into shared storage.
    std::vector<decltype(look(size_t(0)))> seen(count);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < count; ++t)
        threads.emplace_back([&, t] {
            // One look object serves all the threads, so it must stand being called from several
            // at once.
            while (!go.load())
                std::this_thread::yield();
            seen[t] = look(t);
        });
    go = true;
    // Joining comes before the results are read, and keeps the flag, the results and look alive
    // while threads still refer to them.
    for (std::thread& thread : threads)
        thread.join();
    return seen;
}

} // namespace

TEST_F(DirectoryFixture, RegionLoadsItsAirportsInNameOrderWithTheirDetails)
{
    Write(TwoAirports());
    const auto region = Load("WA");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(region->GetStateCode(), "WA");
    EXPECT_EQ(region->GetName(), "Washington");
    // Equal names keep record order.
    EXPECT_EQ(Idents(region->GetAirportList()), (std::vector<std::string>{"BFI", "AWO", "S43", "PAE"}));
    // Name order puts BFI first and PAE last, at index 3, though PAE is the first record in the
    // file.
    CZuriraZaruvAirport& boeing = *region->GetAirportList().At(0);
    EXPECT_EQ(boeing.GetFrequencies().GetSize(), 1);
    EXPECT_EQ(boeing.GetAirspaceCount(), 1);
    CZuriraZaruvAirport& paine = *region->GetAirportList().At(3);
    EXPECT_EQ(paine.GetFuelReports().GetSize(), 1);
    EXPECT_EQ(paine.GetFuelReports().At(0)->GetBusiness(), "Castle & Cooke");
    EXPECT_EQ(paine.GetFuelReports().At(0)->GetBrandName(), "Shell");
}

// A region's airports are made when first asked for; threads that ask at
// once all get the one list, whole, as a region asked from one thread does.
class DirectoryThreads : public DirectoryFixture {};

TEST_F(DirectoryThreads, TheAirportsAreMadeOnceForThreadsThatAskAtOnce)
{
    Write(TwoAirports());
    // The expected order comes from a region of its own, so that working it out does not already
    // make the airports of the region the threads share.
    const std::vector<std::string> expected = Idents(Load("WA")->GetAirportList());
    ASSERT_EQ(expected.size(), 4u);
    // Nothing may ask this region for its airports before the threads do, or the first request
    // would no longer be contested.
    const auto shared = Load("WA");

    std::vector<const CFGAirportList*> lists(4);
    const auto seen = LookedAtOnce(lists.size(), [&](size_t t) {
        // The address is kept as well as the contents: two equal lists would pass the comparison
        // of identifiers, but not that of addresses.
        lists[t] = &shared->GetAirportList();
        return Idents(*lists[t]);
    });
    for (size_t t = 0; t < lists.size(); ++t) {
        EXPECT_EQ(lists[t], lists[0]);
        EXPECT_EQ(seen[t], expected);
    }
}

// A region's detail rows are indexed by airport at the first look-up, not as
// the region is read: the airport list made on one thread and searches on
// others at once all find each airport's rows, in file order, as a region
// asked from one thread does.
TEST_F(DirectoryThreads, RowsIndexedAtTheFirstLookUpAnswerThreadsThatAskAtOnce)
{
    SDirectoryRegion region = TwoAirports();
    region.remarks = {{4, "", "d1"}, {2, "", "b1"}, {4, "", "d2"}, {1, "", "a1"}, {2, "", "b2"}, {4, "", "d3"}};
    Write(region);
    // An empty text matches every airport, so a search visits the rows of the whole region. The
    // remarks are copied into strings before the result list goes out of scope.
    const auto searched = [](const CZuriraZaruvData& from) {
        CSearchResultsList found;
        from.SearchByText("", found);
        return RemarkTexts(found);
    };
    const auto alone = Load("WA");
    const std::vector<std::string> expectedList = RemarkTexts(alone->GetAirportList());
    // A second fresh region is used so that the search itself makes the first look-up, not the
    // airport list asked for above. The temporary region lives until the end of the statement,
    // long enough for the search.
    const std::vector<std::string> expectedSearch = searched(*Load("WA"));
    // Four identifiers and six remarks; this guards against comparing two results that both lack
    // the rows.
    ASSERT_EQ(expectedList.size(), 4u + 6u);

    const auto shared = Load("WA");
    // Thread 0 asks for the airport list while threads 1 to 3 search, so both routes to the row
    // index compete for the first look-up.
    const auto seen = LookedAtOnce(4, [&](size_t t) {
        return t == 0 ? RemarkTexts(shared->GetAirportList()) : searched(*shared);
    });
    EXPECT_EQ(seen[0], expectedList);
    for (size_t t = 1; t < seen.size(); ++t)
        EXPECT_EQ(seen[t], expectedSearch) << t;
}

TEST_F(DirectoryFixture, DetailRowsOfInterleavedAirportsKeepTheirFileOrder)
{
    SDirectoryRegion region = TwoAirports();
    // The leading number is the airport's key: 4 is AWO, 2 is BFI and 1 is PAE. S43, key 3, has no
    // remark and must get an empty list, not a neighbour's rows.
    region.remarks = {{4, "", "d1"}, {2, "", "b1"}, {4, "", "d2"}, {1, "", "a1"}, {2, "", "b2"}, {4, "", "d3"}};
    Write(region);
    const auto loaded = Load("WA");
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"b1", "b2"}}, {1, {"d1", "d2", "d3"}}, {2, {}}, {3, {"a1"}}};   // BFI, AWO, S43, PAE
    for (const auto& [at, texts] : cases) {
        const CZuriraZaruvRemarkList& remarks = loaded->GetAirportList().At(at)->GetRemarks();
        std::vector<std::string> got;
        for (int i = 0; i < remarks.GetSize(); ++i)
            got.push_back(remarks.At(i)->GetRecord().text);
        EXPECT_EQ(got, texts) << at;
    }
}

TEST_F(DirectoryFixture, EmptyRegionAndMissingFuelFileStillLoad)
{
    // A region with no airports and no fuel rows, only a code and a name.
    Write({"DC", "District of Columbia"});
    auto region = Load("DC");
    EXPECT_TRUE(loaded);
    EXPECT_EQ(region->GetAirportCount(), 0);
    EXPECT_EQ(region->GetName(), "District of Columbia");
    // Confirms the premise: without fuel rows no fuel file is written, so the load above did run
    // without one.
    EXPECT_FALSE(std::filesystem::exists(At("FG/fgFuel_DC.dat")));
}

TEST_F(DirectoryFixture, MissingGraphicsBlockGivesNoExtraGraphics)
{
    SDirectoryRegion region = TwoAirports();
    Bytes content = DirectoryDataContent(region);
    // The graphics close the file with 24 bytes for each of the four airports, 96 in all. Dropping
    // 88 leaves 8. Unlike a cut before this block, such a file still loads, only without airspace
    // graphics.
    content.resize(content.size() - 4 * 24 + 8);   // the first record's extras only
    region.airports[0].extraA = 0;
    WriteContent("fg_WA.dat", content);
    const auto loadedRegion = Load("WA");
    ASSERT_TRUE(loaded);
    for (int i = 0; i < loadedRegion->GetAirportCount(); ++i)
        EXPECT_EQ(loadedRegion->GetAirportList().At(i)->GetAirspaceCount(), 0);
}

// Every count, pool size and record block is checked against what the file
// holds: a file cut anywhere before its graphics, or one whose count runs
// past its end, is refused whole.
TEST_F(DirectoryFixture, TruncatedAndOversizedFilesAreRefused)
{
    const Bytes whole = DirectoryDataContent(TwoAirports());
    const std::size_t graphics = whole.size() - 4 * 24;
    // A header of 12 bytes is followed by airport records of 152 bytes each. The cuts give an
    // empty file, half a header, one record of four, two bytes past the last record (12 + 608 + 2
    // = 622), a point halfway to the graphics, and five bytes short of them.
    for (std::size_t cut : {std::size_t(0), std::size_t(6), std::size_t(12 + 152), std::size_t(12 + 4 * 152 + 2),
                            graphics / 2, graphics - 5}) {
        Bytes content(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
        WriteContent("fg_WA.dat", content);
        const auto region = Load("WA");
        EXPECT_FALSE(loaded) << "cut at " << cut;
        // A refused file must leave no airports behind, even where some records were whole.
        EXPECT_EQ(region->GetAirportCount(), 0);
    }
    // The airport count is at byte 8. The values are a negative count, one more than the four
    // records present, and the largest 32-bit value, whose product with the record size of 152
    // does not fit in 32 bits.
    for (std::int32_t count : {-1, 5, 0x7fffffff}) {
        Bytes content = whole;
        PutInt32(content, 8, count);
        WriteContent("fg_WA.dat", content);
        Load("WA");
        EXPECT_FALSE(loaded) << "count " << count;
    }
}

TEST_F(DirectoryFixture, PoolOffsetsOutsideThePoolGiveEmptyTexts)
{
    Bytes content = DirectoryDataContent(TwoAirports());
    // Texts are stored as offsets into a pool. The three bad ones are far past its end, below
    // zero, and so close to the 32-bit limit that adding a little more would overflow.
    PutInt32(content, 0, 1 << 30);                  // region code
    PutInt32(content, 12 + 8, -7);                  // first airport's name
    PutInt32(content, 12 + 12, 0x7ffffff0);         // its city
    WriteContent("fg_WA.dat", content);
    const auto region = Load("WA");
    // A bad text offset costs only that text; the region still loads, unlike one with a bad count.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(region->GetStateCode(), "");
    CSearchResultsList found;
    // The identifier's offset was left alone, so the airport can still be found by it.
    region->SearchByFields("PAE", "", "", "", found);
    ASSERT_EQ(found.GetSize(), 1);
    EXPECT_EQ(found.At(0)->GetName(), "");
    EXPECT_EQ(found.At(0)->GetCity(), "");
}

TEST_F(DirectoryFixture, SetLoadsTheContiguousRegionsOnly)
{
    SDirectoryRegion region = TwoAirports();
    Write(region);
    // Alaska and Hawaii are valid files in the same folder, so their absence from the set comes
    // from the choice of regions and not from a failed read.
    for (const char* code : {"AK", "HI"}) {
        region.code = code;
        Write(region);
    }
    region.code = "OR";
    // OR is left without fuel rows, which must not keep it out of the set. It is written after WA
    // yet expected first, so the order is not that of writing.
    region.fuel.clear();
    Write(region);
    CZuriraZaruvStateList set;
    set.LoadAllStates(Folder());
    ASSERT_EQ(set.GetSize(), 2);
    EXPECT_EQ(set.At(0)->GetStateCode(), "OR");
    EXPECT_EQ(set.At(1)->GetStateCode(), "WA");

    CZuriraZaruvStateList empty;
    // With no region files the set stays empty, and a search still returns a list, with nothing in
    // it.
    empty.LoadAllStates(FolderAt("nothing"));
    EXPECT_EQ(empty.GetSize(), 0);
    EXPECT_EQ(empty.SearchByText("")->GetSize(), 0);
}

// The whole set lists the folder once instead of looking each file up; a
// name written in another case is still found, as a look-up finds it.
TEST_F(DirectoryFixture, SetFindsRegionAndFuelFilesWrittenInAnotherCase)
{
    SDirectoryRegion region = TwoAirports();
    Write(region);
    region.code = "OR";
    Write(region);
    std::filesystem::rename(At("FG/fg_WA.dat"), At("FG/FG_wa.DAT"));
    std::filesystem::rename(At("FG/fgFuel_WA.dat"), At("FG/FGFUEL_WA.dat"));
    // Without OR's fuel file, finding WA's renamed one shows as a difference: no fuel report
    // against one.
    std::filesystem::remove(At("FG/fgFuel_OR.dat"));
    CZuriraZaruvStateList set;
    set.LoadAllStates(Folder());
    ASSERT_EQ(set.GetSize(), 2);
    const std::pair<const char*, int> regions[] = {{"OR", 0}, {"WA", 1}};
    for (int r = 0; r < 2; ++r) {
        EXPECT_EQ(set.At(r)->GetStateCode(), regions[r].first);
        const CFGAirportList& airports = set.At(r)->GetAirportList();
        // PAE is last in name order, at index 3, and is the airport that the only fuel row belongs
        // to.
        ASSERT_EQ(Idents(airports).back(), "PAE");
        EXPECT_EQ(airports.At(3)->GetFuelReports().GetSize(), regions[r].second) << regions[r].first;
    }
}

TEST_F(DirectoryFixture, SampleDataSetHasItsWashingtonDirectory)
{
    CZuriraZaruvStateList set;
    set.LoadAllStates(DirectoryFolder(std::string(qz::SourceDir()) + "/data/", "US\\"));
    ASSERT_EQ(set.GetSize(), 1);
    EXPECT_GT(set.At(0)->GetAirportCount(), 100);
    // The K is dropped from the four-letter query, so KSEA finds the airport stored as SEA.
    const auto sea = set.SearchByFields("KSEA", "", "", "");
    ASSERT_EQ(sea->GetSize(), 1);
    CZuriraZaruvAirport& airport = *sea->At(0);
    EXPECT_EQ(airport.GetIdent(), "SEA");
    EXPECT_NE(airport.GetFrequenciesHtml().find("<U>ATIS</U></STRONG><BR>118.0 Hrs 24, Ph 206-241-6025"),
              std::string::npos);
    EXPECT_NE(airport.GetGeneralInfoHtml().find("16L/34R"), std::string::npos);
}

// Airports are packed in places of their own, taken again once freed: every
// airport alive at once keeps a place and texts of its own, however many
// were made and freed before it.
TEST_F(DirectoryFixture, AirportsMadeAndFreedInTurnKeepTheirOwnPlacesAndTexts)
{
    CZuriraZaruvStateList set;
    set.LoadAllStates(DirectoryFolder(std::string(qz::SourceDir()) + "/data/", "US\\"));
    ASSERT_EQ(set.GetSize(), 1);
    const auto texts = [](const CSearchResultsList& airports) {
        std::vector<std::string> out;
        for (int i = 0; i < airports.GetSize(); ++i)
            out.push_back(airports.At(i)->GetIdent() + "|" + airports.At(i)->GetName() + "|" + airports.At(i)->GetCity());
        return out;
    };
    std::unique_ptr<CSearchResultsList> kept = set.SearchByText("");
    ASSERT_GT(kept->GetSize(), 100);
    // Texts are copied into strings here because the airports they come from are freed in the
    // first round.
    const std::vector<std::string> expected = texts(*kept);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // These results are made while the previous ones are still alive, so they cannot share
        // places with them; the next search comes after those are freed and may reuse what they
        // left.
        std::unique_ptr<CSearchResultsList> again = set.SearchByText("");
        kept.reset();   // its places are taken by the next round
        std::unique_ptr<CSearchResultsList> more = set.SearchByText("");
        std::set<const void*> places;
        for (const CSearchResultsList* list : {again.get(), more.get()})
            for (int i = 0; i < list->GetSize(); ++i)
                places.insert(list->At(i));
        // The region's own airports count too, since search results must not take their places
        // either.
        const CFGAirportList& loaded = set.At(0)->GetAirportList();
        for (int i = 0; i < loaded.GetSize(); ++i)
            places.insert(loaded.At(i));
        // A set keeps one entry per address, so its size equals the sum only if no two living
        // airports share a place.
        EXPECT_EQ(places.size(), std::size_t(again->GetSize() + more->GetSize() + loaded.GetSize()));
        // Checked after the older results were freed and more were made, so a text overwritten by
        // that reuse would show.
        EXPECT_EQ(texts(*again), expected);
        EXPECT_EQ(texts(*more), expected);
        // Carries the newest results into the next round, while the others are freed as this round
        // ends.
        kept = std::move(more);
    }
}

TEST_F(DirectoryFixture, PicturesAreReadOnceAndBadOffsetsGiveNone)
{
    CGDImage picture;
    picture.Create(3, 2);
    std::vector<std::int32_t> offsets;
    // Fills offsets with where each picture's block begins: first a good 3 by 2 picture, then one
    // with an encoding number of 7. Both files get the same bytes, so the offsets hold in either.
    const Bytes pictures = DirectoryPictureContent({{0, picture.EncodeRawPixels()}, {7, Bytes{1, 2}}}, offsets);
    WriteContent("fg_WA.img", pictures);
    WriteContent("fg_WA.spc", pictures);
    SDirectoryRegion region = TwoAirports();
    region.airports[0].diagram = offsets[0];
    region.airports[0].airspace[0] = offsets[1];
    // Two bad offsets: one 100 bytes past the end, the other inside the file with only four bytes
    // left after it. Slot 1 is left unset.
    region.airports[0].airspace[2] = std::int32_t(pictures.size()) + 100;
    region.airports[0].airspace[3] = std::int32_t(pictures.size()) - 4;
    Write(region);
    const auto loadedRegion = Load("WA");
    CZuriraZaruvAirport& paine = *loadedRegion->GetAirportList().At(3);
    CGDImage* diagram = paine.GetDiagramImage();
    ASSERT_NE(diagram, nullptr);
    EXPECT_EQ(diagram->GetWidth(), 3);
    // The same pointer on a second request shows that the picture is kept, not read again.
    EXPECT_EQ(paine.GetDiagramImage(), diagram);
    // The unset slot is skipped, so graphics 0, 1 and 2 come from slots 0, 2 and 3.
    ASSERT_EQ(paine.GetAirspaceCount(), 3);
    ASSERT_NE(paine.GetAirspaceImage(0), nullptr);
    // An unknown encoding gives a picture without size, not null, so callers have to allow for
    // both.
    EXPECT_EQ(paine.GetAirspaceImage(0)->GetWidth(), 0);   // an unknown encoding
    EXPECT_EQ(paine.GetAirspaceImage(1), nullptr);          // beyond the file
    EXPECT_EQ(paine.GetAirspaceImage(2), nullptr);          // its block cut short
    EXPECT_EQ(paine.GetAirspaceImage(3), nullptr);
    EXPECT_EQ(paine.GetAirspaceImageIndex(5), -1);
    // AWO has no diagram offset, which gives null as well.
    EXPECT_EQ(loadedRegion->GetAirportList().At(1)->GetDiagramImage(), nullptr);
}
