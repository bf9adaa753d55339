#pragma once
// The installed airport/facility directory books, found once at start-up: a
// file whose name holds ".HDR" in a folder whose path holds "AFD" names a
// book. Read-only once loaded; every book index given must be valid.

#include "AFDBook.h"

#include <memory>
#include <string>
#include <vector>

class CAFDBookList {
public:
    // Loads the books below base + the directory's data folder; see
    // CAFDBook::Load for lookupAirports.
    void LoadBooks(const std::string& base, bool lookupAirports = true);
    // Every book's airports looked up again in the installed airport list.
    void LookupAirports();

    int GetSize() const { return static_cast<int>(m_books.size()); }
    const CAFDBook& GetBook(int index) const { return *m_books.at(static_cast<std::size_t>(index)); }

    // The first book that lists the airport; -1 for none.
    int FindBookForAirport(const std::string& ident) const;
    int FindAirportInBook(int bookIndex, const std::string& ident) const
    {
        return GetBook(bookIndex).FindAirportPage(ident);
    }
    int GetAirportPage(int bookIndex, int airportIndex) const { return GetBook(bookIndex).GetAirportPage(airportIndex); }
    int GetPageCount(int bookIndex) const { return GetBook(bookIndex).GetPageCount(); }
    CGDImage* LoadPage(int bookIndex, int pageIndex) const { return GetBook(bookIndex).LoadPage(pageIndex); }

private:
    std::vector<std::unique_ptr<CAFDBook>> m_books;
};
