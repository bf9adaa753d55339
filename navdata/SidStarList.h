#pragma once
// The standard instrument departures or the standard terminal arrivals,
// "sid.dat" or "star.dat" in the folder "US\Vector\" below the top folder of
// file id 124. Only the file's index stays in memory: one entry per
// procedure, naming its airport and where its block lies. The names of an
// airport's procedures and the fixes of one procedure are read from the file
// at each request.
//
// A procedure block: int32 kind (2 when a second name follows the name),
// int32 fix count, the 50-byte name, the 50-byte second name for kind 2, and
// per fix a 50-byte name with latitude and longitude as reals.

#include "CoreObject.h"
#include "DataFileAccess.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CCoreList;
class CDataBlockReader;

class CSidStarList : public CCoreObject {
public:
    static constexpr std::int32_t kFolderFileId = 124;

    // Reads the index of dataRoot (with or without its trailing separator) /
    // the top folder of file id 124 + "US\Vector\" + fileName and checks that every procedure it names is
    // there whole. A missing file gives no entries; a bad one too, with a log
    // line. The access must outlive the list.
    CSidStarList(const std::string& dataRoot, const std::string& fileName,
                 const CDataFileAccess* access = theDataFileAccess);

    const std::string& GetPath() const { return m_strPath; }
    int GetIndexCount() const { return static_cast<int>(m_index.size()); }

    // The names of the airport's procedures offered for selection, in index
    // order: those whose names hold "RNAV" or a blank are left out.
    std::vector<std::string> GetProcedureNames(const std::string& airportIdent) const;
    // One new CSidStarSegment per fix of the airport's procedure of that
    // name, in order; empty when there is none. The caller owns the list and
    // its items.
    CCoreList* GetProcedureFixes(const std::string& airportIdent, const std::string& procedureName) const;

    // How the index stores an airport: a four-letter identifier beginning
    // with "K" without its "K", any other as it is.
    static std::string GetIndexIdent(const std::string& airportIdent);

private:
    struct SIndexEntry {
        std::string ident;
        std::int32_t position;   // of the procedure block, from the start of the data
    };
    struct SProcedureHead {
        std::string name;
        std::int32_t fixCount = 0;
    };

    void ReadIndex(CSecureFile& file, CDataBlockReader& in);
    // Reads the head of the entry's procedure, leaving the file at its first
    // fix; a problem is left in the reader. length: the file's, which the
    // caller asks once for all the heads it reads (a file cut short since
    // ends the reading of the fixes).
    static bool ReadHead(CSecureFile& file, CDataBlockReader& in, const SIndexEntry& entry, std::uint64_t length,
                         SProcedureHead& head);
    // Calls visit with the head of every procedure of the airport, in index
    // order, until it answers false.
    void VisitProcedures(const std::string& airportIdent,
                         const std::function<bool(CDataBlockReader& in, const SProcedureHead& head)>& visit) const;

    std::string m_strPath;
    const CDataFileAccess* m_pAccess;
    std::vector<SIndexEntry> m_index;
};

// The application's SID and STAR lists, installed once the data loader has
// built them and deleted at shut-down; null reads as empty.
extern std::atomic<CSidStarList*> theSIDList;
extern std::atomic<CSidStarList*> theSTARList;
