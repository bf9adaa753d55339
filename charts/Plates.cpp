/*
 * Answers which plates an airport has, from books searched in the order they were added. AddBook
 * feeds both the book list and a sorted identifier index; HasPlates asks only the index, while the
 * plate lookups walk the books and stop at the first that yields something. The returned plate
 * pointers belong to the books held here. Titles alone decide how a plate is classed, and map
 * markers come from the airports the plates have been linked to.
 */
#include "Plates.h"

#include "ChartText.h"
#include "ChartDataFolder.h"
#include "GreatCircle.h"
#include "Waypoint.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kNumberWords[] = {"ONE", "TWO",   "THREE", "FOUR",   "FIVE",   "SIX",
                                        "SEVEN", "EIGHT", "NINE", "TEN", "ELEVEN", "TWELVE"};

bool IsLetter(char c)
{
    // isalpha is undefined for negative values, which a plain char above 127 can be.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Whether the word stands on its own somewhere after the title's first
// character: "STONE" or "TENMILE" hold no number word.
bool HasWordAfterStart(const std::string& title, const std::string& word)
{
    // Starting at 1 guarantees a character before each hit. In "STONE ONE" the hit at 2 follows a
    // T and is passed over; the next, at 6, follows a space and ends the title, so it counts.
    for (std::size_t at = title.find(word, 1); at != std::string::npos; at = title.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if (!IsLetter(title[at - 1]) && (end == title.size() || !IsLetter(title[end])))
            return true;
    }
    return false;
}

bool IsNumberedProcedure(const std::string& title)
{
    return std::any_of(std::begin(kNumberWords), std::end(kNumberWords),
                       [&](const char* word) { return HasWordAfterStart(title, word); });
}

bool ContainsAfterStart(const std::string& text, const std::string& part)
{
    // Only the first occurrence is looked at: a title that begins with the part gives false even
    // if the part comes again later.
    const std::size_t at = text.find(part);
    return at != std::string::npos && at > 0;
}

} // namespace

std::string CPlates::NormaliseIdent(const std::string& ident)
{
    std::string key = UpperText(ident);
    // The signed comparison makes bytes from 0x80 up negative, so they fail the test just as
    // digits do and the K stays.
    if (key.size() == 4 && key[0] == 'K' &&
        std::all_of(key.begin(), key.end(), [](char c) { return static_cast<signed char>(c) >= 'A'; }))
        key.erase(0, 1);
    return key;
}

void CPlates::LoadBooks(const std::string& base, bool lookupAirports)
{
    ForEachBookIndex(base, "TPPs", [&](const std::string& folder, const std::string& name) {
        // A book that fails to load is destroyed here. The order of the walk matters, as earlier
        // books win in the lookups.
        auto book = std::make_unique<CPlateBook>();
        if (book->Load(folder, name, lookupAirports))
            AddBook(std::move(book));
    });
}

void CPlates::LookupAirports()
{
    for (const auto& book : m_books)
        for (int i = 0; i < book->GetSize(); ++i)
            book->GetAt(i)->LookupAirport();
}

void CPlates::AddBook(std::unique_ptr<CPlateBook> book)
{
    for (int i = 0; i < book->GetSize(); ++i) {
        const std::string& ident = book->GetAt(i)->GetIdent();
        // Inserting at the lower bound keeps the index sorted and without duplicates; the binary
        // search in HasPlates depends on that order.
        const auto at = std::lower_bound(m_airportIndex.begin(), m_airportIndex.end(), ident);
        if (at == m_airportIndex.end() || *at != ident)
            m_airportIndex.insert(at, ident);
    }
    // Moved only now, because the loop above still reads the identifiers through it.
    m_books.push_back(std::move(book));
}

CPlate* CPlates::FindFirstPlate(const std::string& ident) const
{
    const std::vector<CPlate*> plates = FindAirportPlates(ident);
    return plates.empty() ? nullptr : plates.front();
}

std::vector<CPlate*> CPlates::FindAirportPlates(const std::string& ident) const
{
    const std::string key = NormaliseIdent(ident);
    std::vector<CPlate*> plates;
    for (const auto& book : m_books) {
        for (int i = 0; i < book->GetSize(); ++i)
            if (book->GetAt(i)->GetIdent() == key)
                plates.push_back(book->GetAt(i));
        // Tested after the whole book has been read, so all of the airport's plates in it are
        // gathered; later books are then ignored, even if they hold the airport too.
        if (!plates.empty())
            break;
    }
    return plates;
}

std::vector<CPlate*> CPlates::FindAirportPlatesByType(const std::string& ident, bool includeAlternate,
                                                      bool includeTakeoff, bool includeRadar, bool includeNumbered,
                                                      bool includeDepartures) const
{
    const std::string key = NormaliseIdent(ident);
    for (const auto& book : m_books) {
        // Collected afresh for each book. If the first book has only radar minimums for the
        // airport and these are not wanted, its result stays empty and the next book is tried,
        // where FindAirportPlates would have stopped.
        std::vector<CPlate*> result;
        std::vector<CPlate*> alternate;
        std::vector<CPlate*> takeoff;
        std::vector<CPlate*> radar;
        for (int i = 0; i < book->GetSize(); ++i) {
            CPlate* plate = book->GetAt(i);
            if (plate->GetIdent() != key)
                continue;
            const std::string& title = plate->GetTitle();
            if (title == "ALTERNATE MINIMUMS")
                alternate.push_back(plate);
            else if (title == "TAKE-OFF MINIMUMS" || title == "TAKEOFF MINIMUMS")
                takeoff.push_back(plate);
            else if (title == "RADAR MINIMUMS")
                radar.push_back(plate);
            else if (IsNumberedProcedure(title)) {
                // Number words are tested before "DEPARTURE", so "RIVER TWO DEPARTURE" follows
                // includeNumbered, whatever includeDepartures says.
                if (includeNumbered)
                    result.push_back(plate);
            } else if (ContainsAfterStart(title, "DEPARTURE")) {
                if (includeDepartures)
                    result.push_back(plate);
            } else {
                result.push_back(plate);
            }
        }
        // The minimums go last in this fixed order, wherever they stood in the book; within each
        // group the book's order holds.
        for (const auto& [include, pages] : {std::pair{includeTakeoff, &takeoff}, std::pair{includeAlternate, &alternate},
                                            std::pair{includeRadar, &radar}})
            if (include)
                result.insert(result.end(), pages->begin(), pages->end());
        if (!result.empty())
            return result;
    }
    return {};
}

std::vector<SPlateMap> CPlates::GetPlateAirportsInRect(const CChartRect& box) const
{
    std::vector<SPlateMap> markers;
    const double middle = box.GetCenter().GetLongitude();
    for (const auto& book : m_books) {
        std::string lastIdent;
        for (int i = 0; i < book->GetSize(); ++i) {
            const CPlate* plate = book->GetAt(i);
            // Only neighbouring plates are compared: ABC, ABC, DEF, ABC gives three markers. As
            // lastIdent starts empty for each book, an airport found in two books is marked once
            // for each.
            if (!plate->GetAirport() || plate->GetIdent() == lastIdent)
                continue;
            lastIdent = plate->GetIdent();
            // A box across the date line meets the airports on its far side.
            const CChartPoint position = WithinHalfATurnOf(plate->GetAirport()->GetPosition(), middle);
            // With the box centred on longitude 180, an airport at -175 is tested as 185.
            if (box.ContainsPoint(position))
                markers.push_back({plate, plate->GetCity() + "/" + plate->GetAirportName()});
        }
    }
    // Stable, so markers with equal text stay in book order.
    std::stable_sort(markers.begin(), markers.end(),
                     [](const SPlateMap& a, const SPlateMap& b) { return a.text < b.text; });
    return markers;
}

bool CPlates::HasPlates(const std::string& ident) const
{
    return std::binary_search(m_airportIndex.begin(), m_airportIndex.end(), NormaliseIdent(ident));
}
