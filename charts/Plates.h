#pragma once
// The plates database: every installed plate book, in the order the folder
// walk found them, and the sorted identifiers of the airports that have
// plates. Built once on the loader thread, then only read.
//
// Every lookup by identifier normalises it first: upper case, and a
// four-letter identifier of letters only that starts with K loses the K
// ("kabc" and "KABC" find "ABC"; "K1BC" stays as it is).

#include "ChartRect.h"
#include "PlateBook.h"
#include "PlateMap.h"

#include <memory>
#include <string>
#include <vector>

class CPlates {
public:
    static std::string NormaliseIdent(const std::string& ident);

    // Loads every book below base + the plates' data folder: a file whose
    // name holds ".HDR" in a folder whose path holds "TPPs". Books that do
    // not load are left out.
    void LoadBooks(const std::string& base, bool lookupAirports);
    // Takes a loaded book, and its plates' identifiers.
    void AddBook(std::unique_ptr<CPlateBook> book);

    int GetBookCount() const { return static_cast<int>(m_books.size()); }
    const CPlateBook& GetBook(int index) const { return *m_books[static_cast<std::size_t>(index)]; }

    // The first plate of the airport in the first book that has one; null.
    CPlate* FindFirstPlate(const std::string& ident) const;
    // The plates of the airport in the first book that has any, in book
    // order; empty for none.
    std::vector<CPlate*> FindAirportPlates(const std::string& ident) const;
    // As FindAirportPlates, sorted: approaches and other pages, numbered
    // procedures and departures as asked, then the take-off, alternate and
    // radar minimums as asked. The first book that yields any answers.
    std::vector<CPlate*> FindAirportPlatesByType(const std::string& ident, bool includeAlternate,
                                                 bool includeTakeoff, bool includeRadar, bool includeNumbered,
                                                 bool includeDepartures) const;
    // One marker per run of an airport's plates in a book whose airport lies
    // in the box (edges included), sorted by text.
    std::vector<SPlateMap> GetPlateAirportsInRect(const CChartRect& box) const;
    bool HasPlates(const std::string& ident) const;

private:
    std::vector<std::unique_ptr<CPlateBook>> m_books;
    // The identifiers with plates, sorted byte-wise, each once.
    std::vector<std::string> m_airportIndex;
};
