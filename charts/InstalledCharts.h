#pragma once
// The installed chart sets of a data root, read together on the start-up
// loader thread: the plate books, the airport diagrams, the directory books
// and the scanned charts. The main thread publishes them (ChartGlobals.h)
// once the airport list is installed; the object keeps owning them and
// withdraws them from the globals when it is deleted at exit.

#include "Object.h"

#include <memory>
#include <string>

class CAFDBookList;
class CAptDiagramList;
class CDataFileAccess;
class CPlates;
class CRasterList;

class CInstalledCharts : public CObject {
public:
    CInstalledCharts();
    ~CInstalledCharts() override;
    CInstalledCharts(const CInstalledCharts&) = delete;
    CInstalledCharts& operator=(const CInstalledCharts&) = delete;

    // dataRoot ends with a separator; each set lies below the first folder
    // of its catalogue entry. A set that is missing or damaged stays empty.
    void Load(const std::string& dataRoot, const CDataFileAccess* access);
    // On the main thread, after the airport list is installed: the plates
    // and the directory books find their airports, and the sets become the
    // run's.
    void Publish();

    CPlates* GetPlates() const { return m_pPlates.get(); }
    CRasterList* GetRasterList() const { return m_pRasterList.get(); }

private:
    std::unique_ptr<CPlates> m_pPlates;
    std::unique_ptr<CAptDiagramList> m_pDiagrams;
    std::unique_ptr<CAFDBookList> m_pDirectory;
    std::unique_ptr<CRasterList> m_pRasterList;
};

// The published sets' owner; null until the loader's sets are installed.
extern CInstalledCharts* theInstalledCharts;
