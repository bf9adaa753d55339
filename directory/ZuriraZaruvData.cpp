/*
 * Reads a region's two files into raw rows, a text pool and master tables, and makes airports from
 * them. Load must come first, as it fills all that the const methods read. CreateAirport decodes
 * one row, takes its texts from the pool and has each master table add its items to the new
 * airport. The airport list does this for all rows once, on first request and under a lock; the
 * searches decode only the fields they compare and make a separate airport for each hit.
 */
#include "ZuriraZaruvData.h"

#include "DataBlockReader.h"
#include "DataFileLog.h"
#include "FileException.h"
#include "Path.h"
#include "RegionFolderListing.h"
#include "SearchResultsList.h"
#include "SecureFile.h"

#include <algorithm>

namespace {

// Opens a data file of the region and reads it through read; false when it
// is missing, no data file, or fails a check (logged).
template <class Read>
bool ReadRegionFile(const std::string& path, Read read)
{
    CSecureFile file;
    try {
        file.OpenDataFile(NativePath(path), 1, CFile::modeRead | CFile::shareDenyNone);
    } catch (const CFileException&) {
        // A file that cannot be opened counts as missing and is not logged; only trouble after the
        // opening is.
        return false;
    }
    // The region is read field by field.
    file.EnableReadAhead();
    CDataBlockReader in(file);
    try {
        read(file, in);
    } catch (const CFileException& e) {
        // An exception in mid-read becomes the reader's own problem, so both kinds of failure are
        // logged and reported by the one check below. That check asks the reader alone: whatever
        // read returns is ignored.
        in.Fail(e.what());
    }
    if (!in.Good())
        LogBadDataFile(path, in.Problem());
    return in.Good();
}

} // namespace

bool CZuriraZaruvData::Load(const std::string& folder, const std::string& code, const CRegionFolderListing* listing)
{
    m_strCode = code;
    m_strFolder = folder;
    const auto mayHold = [listing](const std::string& name) { return !listing || listing->MayHold(name); };
    const std::string dataFile = "fg_" + code + ".dat", fuelFile = "fgFuel_" + code + ".dat";
    if (!mayHold(dataFile) ||
        !ReadRegionFile(folder + dataFile, [&](CFile& file, CDataBlockReader& in) { ReadDataFile(file, in); })) {
        // A region that failed is left out by its caller; nothing of it is shown.
        m_airportRows.clear();
        // The airport count is derived from the rows, so with none left the list and the searches
        // find nothing, even if some tables were filled before the failure.
        m_graphics.clear();
        return false;
    }
    // Without its fuel file the region shows no fuel reports.
    if (mayHold(fuelFile))
        ReadRegionFile(folder + fuelFile, [&](CFile&, CDataBlockReader& in) { m_fuel.Read(in, "the fuel reports"); });
    return true;
}

const CFGAirportList& CZuriraZaruvData::GetAirportList() const
{
    // The acquire load pairs with the release store below: a thread that sees true also sees the
    // finished list, and takes no lock.
    if (!m_airportsMade.load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> lock(m_airportsLock);
        // Asked again because another thread may have made the list while this one waited. Relaxed
        // is enough here, as the flag is only set under this same lock.
        if (!m_airportsMade.load(std::memory_order_relaxed)) {
            // From nothing: a making cut short (out of memory) left some.
            m_airports.DeleteAll();
            for (int i = 0; i < GetAirportCount(); ++i)
                m_airports.Add(CreateAirport(i));
            // Set last: if the loop is left by an exception, the flag stays false and the next
            // caller starts over.
            m_airportsMade.store(true, std::memory_order_release);
        }
    }
    return m_airports;
}

bool CZuriraZaruvData::ReadDataFile(CFile& file, CDataBlockReader& in)
{
    std::int32_t count = 0;
    // The calls follow the order of the blocks in the file, each starting where the one before
    // ended, so they cannot be rearranged. The chain stops at the first failure.
    if (!(in.Int(m_nCodeText, "the region code") && in.Int(m_nNameText, "the region name") &&
          in.Block(count, SFGAirportRecord::kBytes, m_airportRows, false, "the airports")))
        return false;
    if (!(m_pool.Read(in, "the texts") && m_foi.Read(in, "the flight operations") &&
          m_freq.Read(in, "the frequencies") && m_tpa.Read(in, "the traffic patterns") &&
          m_finder.Read(in, "the airport finder") && m_customs.Read(in, "the customs") &&
          m_fss.Read(in, "the flight service stations") && m_remarks.Read(in, "the remarks") &&
          m_fbo.Read(in, "the businesses")))
        return false;
    // A file that ends early gives the airports after its end no extra graphics.
    const auto airports = std::size_t(GetAirportCount());
    m_graphics.assign(airports, SFGGraphicRecord{});
    // Counts only graphics that are there in full: with 100 airports and bytes left for 60 and a
    // half, 60 are read and the last 40 airports keep the default record assigned above.
    const std::size_t whole = std::min<std::uint64_t>(airports, in.Left() / SFGGraphicRecord::kBytes);
    PooledNavBytes graphics(whole * SFGGraphicRecord::kBytes);
    if (!graphics.empty() && file.Read(graphics.data(), unsigned(graphics.size())) != graphics.size())
        return in.Fail("ends inside the graphics");
    for (std::size_t i = 0; i < whole; ++i)
        m_graphics[i] = SFGGraphicRecord::FromBytes(graphics.data() + i * SFGGraphicRecord::kBytes);
    return true;
}

CZuriraZaruvAirport* CZuriraZaruvData::CreateAirport(int index) const
{
    // index must lie between 0 and GetAirportCount() - 1; m_graphics has one entry for each row,
    // so the same range holds there.
    const SFGAirportRecord record = SFGAirportRecord::FromBytes(AirportRow(index));
    SFGAirportTexts texts;
    texts.ident = m_pool.GetString(record.ident);
    texts.name = m_pool.GetString(record.name);
    texts.city = m_pool.GetString(record.city);
    for (std::size_t i = 0; i < texts.summary.size(); ++i)
        texts.summary[i] = m_pool.GetString(record.summary[i]);
    texts.feeFlag = m_pool.GetString(record.feeFlag);
    texts.beaconFlag = m_pool.GetString(record.beaconFlag);
    texts.highlightFlag = m_pool.GetString(record.highlightFlag);
    for (std::size_t i = 0; i < texts.highlighted.size(); ++i)
        texts.highlighted[i] = m_pool.GetString(record.highlighted[i]);
    auto* airport = new CZuriraZaruvAirport(record, m_graphics[std::size_t(index)], std::move(texts), m_strFolder);
    // The master tables serve the whole region, so each is given the record's key to tell this
    // airport's items, not its row index.
    m_foi.AddItemsTo(airport->GetFlightOperations(), record.key);
    m_freq.AddItemsTo(airport->GetFrequencies(), record.key);
    m_tpa.AddItemsTo(airport->GetTrafficPattern(), record.key);
    m_finder.AddItemsTo(airport->GetFinder(), record.key);
    m_customs.AddItemsTo(airport->GetCustoms(), record.key);
    m_fss.AddItemsTo(airport->GetFss(), record.key);
    m_remarks.AddItemsTo(airport->GetRemarks(), record.key);
    m_fbo.AddItemsTo(airport->GetBusinesses(), record.key);
    m_fuel.AddItemsTo(airport->GetFuelReports(), record.key);
    return airport;
}

bool CZuriraZaruvData::PoolTextContains(const std::string& text, std::int32_t offset) const
{
    return m_pool.GetString(offset).find(text) != std::string::npos;
}

void CZuriraZaruvData::SearchByFields(const std::string& ident, const std::string& name, const std::string& city,
                                      const std::string& state, CSearchResultsList& results) const
{
    for (int i = 0; i < GetAirportCount(); ++i) {
        const SFGAirportSearchFields record = SFGAirportSearchFields::FromBytes(AirportRow(i));
        // An empty query field lets every airport pass, and four empty ones add the whole region.
        // The identifier must match in full, while name and city need only contain the query. The
        // full row is decoded only for a hit.
        if ((ident.empty() || m_pool.GetString(record.ident) == ident) &&
            (name.empty() || PoolTextContains(name, record.name)) &&
            (city.empty() || PoolTextContains(city, record.city)) && (state.empty() || record.state == state))
            results.Add(CreateAirport(i));
    }
}

void CZuriraZaruvData::SearchByText(const std::string& text, CSearchResultsList& results) const
{
    for (int i = 0; i < GetAirportCount(); ++i) {
        const SFGAirportSearchFields record = SFGAirportSearchFields::FromBytes(AirportRow(i));
        // The alternatives sit in one condition, so an airport matching in several fields is added
        // once. An empty text is found in any string and so matches every airport.
        if (PoolTextContains(text, record.ident) || PoolTextContains(text, record.name) ||
            PoolTextContains(text, record.city))
            results.Add(CreateAirport(i));
    }
}
