#include "InstalledCharts.h"

#include "AFDBookList.h"
#include "AptDiagramList.h"
#include "ChartGlobals.h"
#include "DataFileAccess.h"
#include "Plates.h"
#include "RasterList.h"

namespace {

// Catalogue entries whose first folder holds each set.
constexpr int kRasterChartsFileId = 65;
constexpr int kDiagramsFileId = 136;

std::string SetRoot(const std::string& dataRoot, const CDataFileAccess* access, int fileId)
{
    return dataRoot + (access ? access->GetDataFileFolder(fileId) : std::string());
}

} // namespace

CInstalledCharts* theInstalledCharts = nullptr;

CInstalledCharts::CInstalledCharts()
    : m_pPlates(std::make_unique<CPlates>()), m_pDiagrams(std::make_unique<CAptDiagramList>()),
      m_pDirectory(std::make_unique<CAFDBookList>()), m_pRasterList(std::make_unique<CRasterList>())
{
}

CInstalledCharts::~CInstalledCharts()
{
    if (thePlates.load() == m_pPlates.get()) {
        thePlates = nullptr;
        theAptDiagramList = nullptr;
        theAFDBookList = nullptr;
        theRasterList = nullptr;
    }
}

void CInstalledCharts::Load(const std::string& dataRoot, const CDataFileAccess* access)
{
    // The airports are looked up when the sets are published, on the main
    // thread, where the airport list is sure to be installed.
    m_pPlates->LoadBooks(dataRoot, false);
    m_pDiagrams->LoadIndex(SetRoot(dataRoot, access, kDiagramsFileId) + "US\\");
    m_pDirectory->LoadBooks(dataRoot, false);
    m_pRasterList->LoadCharts(SetRoot(dataRoot, access, kRasterChartsFileId));
}

void CInstalledCharts::Publish()
{
    m_pPlates->LookupAirports();
    m_pDirectory->LookupAirports();
    thePlates = m_pPlates.get();
    theAptDiagramList = m_pDiagrams.get();
    theAFDBookList = m_pDirectory.get();
    theRasterList = m_pRasterList.get();
}
