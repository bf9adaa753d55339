/*
 * Fills the list with the regions that load and searches them in list order. A search normalises
 * its query first, then lets each region add its hits to one shared result list. The free
 * functions at the end do the same for the run's global set and cope with its absence.
 */
#include "ZuriraZaruvStateList.h"

#include "Path.h"
#include "RegionFolderListing.h"
#include "SearchResultsList.h"

#include <algorithm>
#include <cctype>

CZuriraZaruvStateList* g_pZuriraZaruvData = nullptr;

// The order here becomes the order of the loaded regions and so of the search. The size is fixed
// at 49: with fewer codes the array would end in null pointers, from which LoadState's string
// cannot be built.
const char* const CZuriraZaruvStateList::kRegionCodes[49] = {
    "AL", "AR", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "IA", "ID", "IL", "IN", "KS", "KY", "LA",
    "MA", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH",
    "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VT", "WA", "WI", "WV", "WY"};

namespace {

std::string UpperCase(std::string text)
{
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

// A four-letter identifier K + three letters is searched without its K.
std::string IdentQuery(const std::string& text)
{
    // Upper case comes first, as the letter test knows only A to Z: "kpae" becomes "KPAE", then
    // "PAE". "K1S5" keeps its K because of the digits.
    std::string query = UpperCase(text);
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (query.size() == 4 && query[0] == 'K' && letter(query[1]) && letter(query[2]) && letter(query[3]))
        query.erase(0, 1);
    return query;
}

} // namespace

void CZuriraZaruvStateList::LoadAllStates(const std::string& folder)
{
    // One listing serves all 49 regions, so it is built once before the loop.
    const CRegionFolderListing listing(folder);
    for (const char* code : kRegionCodes)
        LoadState(folder, code, &listing);
}

void CZuriraZaruvStateList::LoadState(const std::string& folder, const std::string& code,
                                      const CRegionFolderListing* listing)
{
    // The list takes ownership only of a region that loaded; one that failed is freed here and
    // leaves no gap or empty entry.
    auto region = std::make_unique<CZuriraZaruvData>();
    if (region->Load(folder, code, listing))
        Add(region.release());
}

std::unique_ptr<CSearchResultsList> CZuriraZaruvStateList::SearchByFields(const std::string& ident,
                                                                          const std::string& name,
                                                                          const std::string& city,
                                                                          const std::string& state) const
{
    auto results = std::make_unique<CSearchResultsList>();
    const std::string identQuery = IdentQuery(ident);
    for (int i = 0; i < GetSize(); ++i)
        At(i)->SearchByFields(identQuery, UpperCase(name), UpperCase(city), UpperCase(state), *results);
    return results;
}

std::unique_ptr<CSearchResultsList> CZuriraZaruvStateList::SearchByText(const std::string& text) const
{
    auto results = std::make_unique<CSearchResultsList>();
    // The K rule looks at the whole text: "kpae" is searched as "PAE", but "KPAE WA" is longer
    // than four characters and keeps its K.
    const std::string query = IdentQuery(text);
    for (int i = 0; i < GetSize(); ++i)
        At(i)->SearchByText(query, *results);
    return results;
}

void DeleteZuriraZaruvData()
{
    // Clearing the pointer makes a second call harmless and lets later searches return an empty
    // list instead of using a deleted set.
    delete g_pZuriraZaruvData;
    g_pZuriraZaruvData = nullptr;
}

std::unique_ptr<CSearchResultsList> SearchDirectoryByFields(const std::string& ident, const std::string& name,
                                                            const std::string& city, const std::string& state)
{
    return g_pZuriraZaruvData ? g_pZuriraZaruvData->SearchByFields(ident, name, city, state)
                              : std::make_unique<CSearchResultsList>();
}

std::unique_ptr<CSearchResultsList> SearchDirectoryByText(const std::string& text)
{
    return g_pZuriraZaruvData ? g_pZuriraZaruvData->SearchByText(text) : std::make_unique<CSearchResultsList>();
}

std::string DirectoryFolder(const std::string& dataRoot, const std::string& catalogueFolder)
{
    // The folder is joined by plain concatenation, so a non-empty one must bring its own trailing
    // separator.
    return JoinPath(dataRoot, catalogueFolder + "US\\FG\\");
}
