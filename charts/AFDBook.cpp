/*
 * Reads the index of a book of airport pages and finds and loads the page for an airport. Load
 * tries the newer index and falls back to the older one; after that the lookups work on two lists
 * in memory, the airports and the page offsets. With a page list, a page number is a position in
 * the offsets; without one, each airport is its own page. Page pictures stay in the .DAT file
 * until LoadPage fetches one by its offset.
 */
#include "AFDBook.h"

#include "AirportList.h"
#include "ByteOrder.h"
#include "ChartFileReader.h"
#include "ChartImageBlock.h"
#include "NavListGlobals.h"
#include "SecureFile.h"
#include "Waypoint.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Eight bytes of identifier followed by a four-byte page offset.
constexpr int kRawBytes = 12;
constexpr int kIdentBytes = 8;
// The new form's record version word, raw record and shortest name.
constexpr std::uint64_t kMinNewRecordBytes = 4 + kRawBytes + 5;
constexpr std::uint64_t kPageBytes = 8;

// The installed airport for a book's identifier; null when there is none.
std::unique_ptr<CWaypoint> FindInstalledAirport(const std::string& ident)
{
    // The shared pointer is loaded once, so the null test and the search use the same list.
    const CAirportList* airports = theAirportList.load();
    if (ident.empty() || !airports)
        return nullptr;
    return std::unique_ptr<CWaypoint>(airports->FindExact(ident));
}

} // namespace

bool CAFDBook::Load(const std::string& folder, const std::string& name, bool lookupAirports)
{
    m_strFolder = folder;
    m_strName = name;
    // Each index is read whole or not at all, so that a damaged new index
    // leaves nothing behind when the old one is read in its place.
    for (const bool newForm : {true, false}) {
        try {
            ReadIndex(folder + name + (newForm ? ".HDR2" : ".HDR"), newForm);
            // Set before the lookup, which reads it to decide whether names come from the airport
            // list.
            m_bNamesFromAirportList = !newForm;
            if (lookupAirports)
                LookupAirports();
            return true;
        } catch (const CFileException&) {
            // A failure can come halfway through the file, so the partly filled lists are emptied
            // before the older form is tried.
            m_airports.clear();
            m_pageOffsets.clear();
            m_bHasPageList = false;
        }
    }
    return false;
}

void CAFDBook::ReadIndex(const std::string& path, bool newForm)
{
    CSecureFile file;
    file.OpenDataFile(path, 1, 0);
    CChartFileReader reader(file);
    const std::int32_t version = reader.ReadInt32();
    // The count is read together with the least size of a record: 4 + 12 + 5 = 21 bytes in the new
    // form, 12 in the old.
    const std::int32_t count = reader.ReadCount(newForm ? kMinNewRecordBytes : kRawBytes);
    for (std::int32_t i = 0; i < count; ++i) {
        SAirport airport = ReadAirport(reader, newForm);
        // Blank identifiers are dropped from the old form only. Without a page list this also
        // shifts the page numbers after them.
        if (newForm || !airport.ident.empty())
            m_airports.push_back(std::move(airport));
    }
    if (version >= 2) {
        m_bHasPageList = true;
        const std::int32_t pages = reader.ReadCount(kPageBytes);
        for (std::int32_t i = 0; i < pages; ++i) {
            reader.ReadInt32();   // a word no one reads
            m_pageOffsets.push_back(reader.ReadInt32());
        }
    }
}

CAFDBook::SAirport CAFDBook::ReadAirport(CChartFileReader& reader, bool newForm)
{
    if (newForm)
        reader.ReadInt32();   // the record's version
    char raw[kRawBytes];
    reader.ReadBytes(raw, sizeof raw);
    SAirport airport;
    airport.bookIdent = FixedFieldText(raw, kIdentBytes);
    airport.ident = airport.bookIdent;
    airport.pageOffset = GetInt32(reinterpret_cast<const unsigned char*>(raw) + kIdentBytes);
    if (newForm)
        airport.name = reader.ReadString();
    return airport;
}

void CAFDBook::LookupAirports()
{
    for (SAirport& airport : m_airports)
        LookupAirport(airport);
}

void CAFDBook::LookupAirport(SAirport& airport) const
{
    // Starts again from the book's own identifier, so a repeated lookup does not build on an
    // earlier result.
    airport.ident = airport.bookIdent;
    const std::unique_ptr<CWaypoint> known = FindInstalledAirport(airport.bookIdent);
    if (known && !known->GetIdent().empty())
        airport.ident = known->GetIdent();
    // Old indexes carry no names, so an airport that is not installed ends up with an empty one.
    // Names read from a new index are kept.
    if (m_bNamesFromAirportList)
        airport.name = known ? known->GetName() : std::string();
}

int CAFDBook::PageAt(std::int32_t offset) const
{
    // With offsets 100, 250 and 400, offset 250 gives page 1. A repeated offset gives its first
    // position, an unknown one -1.
    const auto found = std::find(m_pageOffsets.begin(), m_pageOffsets.end(), offset);
    return found == m_pageOffsets.end() ? -1 : static_cast<int>(found - m_pageOffsets.begin());
}

int CAFDBook::FindAirportPage(const std::string& ident) const
{
    // Compares the identifier after the lookup, which may differ from the one in the book.
    const auto found = std::find_if(m_airports.begin(), m_airports.end(),
                                    [&](const SAirport& airport) { return airport.ident == ident; });
    if (found == m_airports.end())
        return -1;
    return m_bHasPageList ? PageAt(found->pageOffset) : static_cast<int>(found - m_airports.begin());
}

int CAFDBook::GetAirportPage(int airportIndex) const
{
    // Unlike FindAirportPage, this gives -1 when there is no page list.
    return m_bHasPageList ? PageAt(Airport(airportIndex).pageOffset) : -1;
}

int CAFDBook::GetPageCount() const
{
    return static_cast<int>(m_bHasPageList ? m_pageOffsets.size() : m_airports.size());
}

CGDImage* CAFDBook::LoadPage(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= GetPageCount())
        return nullptr;
    const std::size_t index = static_cast<std::size_t>(pageIndex);
    // The index was checked against GetPageCount, which measures the same list that is read here.
    const std::int32_t offset = m_bHasPageList ? m_pageOffsets[index] : m_airports[index].pageOffset;
    return LoadDataFileImage(m_strFolder + m_strName + ".DAT", offset);
}
