/*
 * Collects the directory books whose index loads and searches them in load order by airport
 * identifier.
 */
#include "AFDBookList.h"

#include "ChartDataFolder.h"

void CAFDBookList::LoadBooks(const std::string& base, bool lookupAirports)
{
    ForEachBookIndex(base, "AFD", [&](const std::string& folder, const std::string& name) {
        auto book = std::make_unique<CAFDBook>();
        // A book that cannot be read is dropped, so book indexes count loaded books only.
        if (book->Load(folder, name, lookupAirports))
            m_books.push_back(std::move(book));
    });
}

void CAFDBookList::LookupAirports()
{
    for (const auto& book : m_books)
        book->LookupAirports();
}

int CAFDBookList::FindBookForAirport(const std::string& ident) const
{
    // The comparison is exact, case included.
    for (int i = 0; i < GetSize(); ++i)
        for (int a = 0; a < m_books[i]->GetAirportCount(); ++a)
            if (m_books[i]->GetAirportIdent(a) == ident)
                return i;
    return -1;
}
