#pragma once
// One region of the airport directory, read whole from its data file and
// fuel file: the airport records, the main string pool, the master tables
// and the region's airports in name order.

#include "CoreObject.h"
#include "DirectoryRecords.h"
#include "FGAirportList.h"
#include "FGStringManager.h"
#include "MasterTables.h"
#include "RegionVector.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class CDataBlockReader;
class CFile;
class CRegionFolderListing;
class CSearchResultsList;
class CZuriraZaruvAirport;

class CZuriraZaruvData : public CCoreObject {
public:
    CZuriraZaruvData() = default;

    // Reads "fg_XX.dat" and "fgFuel_XX.dat" of the region code from folder
    // (ending in a separator). False when the data file is missing, is no
    // data file, or fails a check: a count, a pool or a size that does not
    // fit the file. A missing or bad fuel file only leaves the reports out.
    // A file the folder's listing (when given) does not hold is missing.
    bool Load(const std::string& folder, const std::string& code, const CRegionFolderListing* listing = nullptr);

    std::string GetStateCode() const { return m_pool.GetString(m_nCodeText); }
    std::string GetName() const { return m_pool.GetString(m_nNameText); }
    int GetAirportCount() const { return int(m_airportRows.size() / SFGAirportRecord::kBytes); }
    // The region's airports in name order, made when first asked for, by
    // whichever thread asks first: the directory's windows ask when the
    // pilot first opens them, and the searches make airports of their own,
    // so opening the data makes none.
    const CFGAirportList& GetAirportList() const;
    const std::string& GetFolder() const { return m_strFolder; }

    // A new airport of record index with all its details; the caller owns it.
    CZuriraZaruvAirport* CreateAirport(int index) const;
    // True when text occurs in the main pool's text at offset (letter case
    // counts).
    bool PoolTextContains(const std::string& text, std::int32_t offset) const;

    // Add this region's hits to results; the queries are already upper case
    // with the identifier rule applied.
    void SearchByFields(const std::string& ident, const std::string& name, const std::string& city,
                        const std::string& state, CSearchResultsList& results) const;
    void SearchByText(const std::string& text, CSearchResultsList& results) const;

private:
    bool ReadDataFile(CFile& file, CDataBlockReader& in);
    const unsigned char* AirportRow(int index) const
    {
        return m_airportRows.data() + std::size_t(index) * SFGAirportRecord::kBytes;
    }

    std::int32_t m_nCodeText = 0;
    std::int32_t m_nNameText = 0;
    // The airports' rows as the file holds them, decoded when an airport is
    // made or searched: opening the data decodes none of them.
    RegionVector<unsigned char> m_airportRows;
    RegionVector<SFGGraphicRecord> m_graphics;
    mutable CFGAirportList m_airports;
    mutable std::mutex m_airportsLock;             // held while the airports are made
    mutable std::atomic<bool> m_airportsMade{false};
    CMasterFOIData m_foi;
    CMasterFreqData m_freq;
    CMasterTPAData m_tpa;
    CMasterFinderData m_finder;
    CMasterCustomsData m_customs;
    CMasterFSSData m_fss;
    CMasterRemarkData m_remarks;
    CMasterFBOData m_fbo;
    CMasterFuelData m_fuel;
    CFGStringManager m_pool;
    std::string m_strCode;
    std::string m_strFolder;
};
