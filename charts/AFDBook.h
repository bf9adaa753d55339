#pragma once
// One airport/facility directory book: the airports it lists, each with the
// offset of its page in the page file ("<name>.DAT"), and from version 2 on
// the list of the book's pages in order. The index is "<name>.HDR2", or for
// older books "<name>.HDR".

#include <cstdint>
#include <string>
#include <vector>

class CChartFileReader;
class CGDImage;

class CAFDBook {
public:
    struct SAirport {
        std::string ident;
        std::string name;
        std::int32_t pageOffset = 0;
        // The identifier as the book gives it (often the FAA code).
        std::string bookIdent;
    };

    // Reads folder + name + ".HDR2" or, when that cannot be read in full,
    // folder + name + ".HDR"; false when neither can. With lookupAirports,
    // identifiers the installed airport list knows become their ICAO
    // identifiers (and, from an old index, the airports' names).
    bool Load(const std::string& folder, const std::string& name, bool lookupAirports = true);
    // Looks every airport up again in the installed airport list, from the
    // identifier the book gives: for books read before the list was there.
    void LookupAirports();

    // The airport's page index: its airport index in a book without a page
    // list, else the page that starts at its offset; -1 when the book does
    // not list the airport (exactly as given) or no page matches.
    int FindAirportPage(const std::string& ident) const;
    // The page that starts at the airport's offset; -1 for none, and always
    // for a book without a page list.
    int GetAirportPage(int airportIndex) const;
    int GetPageCount() const;
    // The page, owned by the caller; null for an index outside the book.
    // Throws CFileException when the page file is missing, not a data file
    // or damaged at the page.
    CGDImage* LoadPage(int pageIndex) const;

    int GetAirportCount() const { return static_cast<int>(m_airports.size()); }
    const std::string& GetAirportIdent(int index) const { return Airport(index).ident; }
    const std::string& GetAirportName(int index) const { return Airport(index).name; }
    const std::string& GetName() const { return m_strName; }
    const std::string& GetFolder() const { return m_strFolder; }
    bool HasPageList() const { return m_bHasPageList; }

private:
    const SAirport& Airport(int index) const { return m_airports.at(static_cast<std::size_t>(index)); }
    // Reads one index; throws CFileException when it cannot be read whole.
    void ReadIndex(const std::string& path, bool newForm);
    static SAirport ReadAirport(CChartFileReader& reader, bool newForm);
    void LookupAirport(SAirport& airport) const;
    int PageAt(std::int32_t offset) const;

    std::string m_strName;
    std::string m_strFolder;
    std::vector<SAirport> m_airports;
    bool m_bHasPageList = false;
    // An old index holds no names: they come from the airport list.
    bool m_bNamesFromAirportList = false;
    std::vector<std::int32_t> m_pageOffsets;
};
