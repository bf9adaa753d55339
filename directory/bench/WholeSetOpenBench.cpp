// Opening the whole navigation set in a fresh process, as the program's data
// loader does at start-up until it has handed everything over, beside
// reading the same files whole there: the four point lists, the airways,
// obstacles, special-use and terminal airspace, SIDs and STARs, runways,
// frequencies, the directory's HTML blocks and the 49 regions of the airport
// directory. Then the same with the work the loader does after the hand-over:
// the point lists' record texts copied and the airway graph built.
//
// The set is the real US set the build imports (RealNavSet.h), or the
// made-up nation-sized one where it is missing (argument 0 or 100). Neither
// holds a nation's directory: each of the 49 regions is the sample set's
// Washington region (about 140 airports, a state of the usual size) written
// under the region's code into a temporary folder removed at exit.

#include "AirportList.h"
#include "AirwayList.h"
#include "CommList.h"
#include "DataFileAccess.h"
#include "File.h"
#include "FreshProcessCost.h"
#include "HTMLBlockList.h"
#include "NDBList.h"
#include "OBSList.h"
#include "Path.h"
#include "QzPaths.h"
#include "RealNavSet.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "SidStarList.h"
#include "SyntheticNavFolder.h"
#include "TermList.h"
#include "VORList.h"
#include "WPTList.h"
#include "ZuriraZaruvStateList.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The 49 directory regions, removed at exit.
class CDirectoryRegions {
public:
    CDirectoryRegions()
        : m_folder(std::filesystem::temp_directory_path() / ("qz-dirbench-" + std::to_string(getpid())))
    {
        const std::filesystem::path region = std::filesystem::path(qz::SourceDir()) / "data/US/US/FG/fg_WA.dat";
        std::error_code error;
        std::filesystem::create_directories(m_folder, error);
        for (const char* code : CZuriraZaruvStateList::kRegionCodes)
            if (!error)
                std::filesystem::copy_file(region, m_folder / ("fg_" + std::string(code) + ".dat"),
                                           std::filesystem::copy_options::overwrite_existing, error);
        if (error) {
            std::fprintf(stderr, "The directory regions could not be written: %s\n", error.message().c_str());
            std::exit(1);
        }
    }
    ~CDirectoryRegions()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    CDirectoryRegions(const CDirectoryRegions&) = delete;
    CDirectoryRegions& operator=(const CDirectoryRegions&) = delete;

    // Ends with a separator, as the loader names it.
    std::string Folder() const { return m_folder.string() + "/"; }

private:
    std::filesystem::path m_folder;
};

const CDirectoryRegions& Regions()
{
    static const CDirectoryRegions regions;
    return regions;
}

// The real set, or the made-up nation for a non-zero argument.
const std::string& SetRoot(std::int64_t percent)
{
    if (percent == 0)
        return CRealNavSet::Nation().GetDataRoot();
    static const CSyntheticNavFolder nation("qz-wholeset", SSyntheticNavCounts::Nation(1.0));
    return nation.GetDataRoot();
}

// Every file the whole set's opening reads; a file the set lacks is passed
// over.
std::vector<std::string> WholeSetFiles(const std::string& root)
{
    const CDataFileAccess access(root);
    std::vector<std::string> paths;
    const std::vector<std::pair<std::int32_t, const char*>> lists = {
        {CAirportList::kFileId, "airport.dat"}, {CVORList::kFileId, "vor.dat"},     {CNDBList::kFileId, "ndb.dat"},
        {CWPTList::kFileId, "wpt.dat"},         {COBSList::kFileId, "dof.dat"},     {CAirwayList::kFileId, "airway.dat"},
        {CSUASList::kFileId, "suas.dat"},       {CTermList::kFileId, "term.dat"},   {CRunwayList::kFileId, "runway.dat"},
        {CCommList::kFileId, "comm.dat"}};
    for (const auto& [fileId, name] : lists)
        paths.push_back(access.GetDataFilePath(fileId, root, name));
    const std::string vector = access.GetDataFileFolder(CSidStarList::kFolderFileId) + "US\\Vector\\";
    paths.push_back(NativePath(JoinPath(root, vector + "sid.dat")));
    paths.push_back(NativePath(JoinPath(root, vector + "star.dat")));
    paths.push_back(NativePath(JoinPath(root, "Services\\ZuriraZaruv\\html.dat")));
    for (const char* code : CZuriraZaruvStateList::kRegionCodes)
        paths.push_back(Regions().Folder() + "fg_" + code + ".dat");
    std::erase_if(paths, [](const std::string& path) { return !std::filesystem::is_regular_file(path); });
    return paths;
}

void WholeSet(benchmark::internal::Benchmark* bench)
{
    bench->Arg(CRealNavSet::Nation().IsPresent() ? 0 : 100);
}

// Reads each file whole.
void ReadWhole(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths) {
        CFile file(path, CFile::modeRead | CFile::shareDenyNone);
        std::vector<char> bytes(file.GetLength());
        file.Read(bytes.data(), static_cast<unsigned>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
}

// The floor: every file of the set read whole.
void BM_ReadWholeSetFilesFresh(benchmark::State& state)
{
    const std::vector<std::string> paths = WholeSetFiles(SetRoot(state.range(0)));
    state.counters["files"] = double(paths.size());
    fresh_process::MeasureInChild(state, [&] { ReadWhole(paths); });
}

// The whole set opened as the data loader opens it; prepared, too, when
// asked, as the loader prepares it once the pilot has it.
void OpenWholeSet(const std::string& root, bool prepare)
{
    const CDataFileAccess access(root);
    const CAirportList airports(root, &access);
    const CVORList vors(root, &access);
    const CNDBList ndbs(root, &access);
    const CWPTList fixes(root, &access);
    const COBSList obstacles(root, &access);
    const CAirwayList airways(root, &access);
    const CSUASList specialUse(root, &access);
    const CTermList terminal(root, &access);
    const CSidStarList sids(root, "sid.dat", &access);
    const CSidStarList stars(root, "star.dat", &access);
    const CRunwayList runways(root, false, &access);
    const CCommList comms(root, false, &access);
    CHTMLBlockList blocks;
    try {
        blocks.Load(NativePath(JoinPath(root, "Services\\ZuriraZaruv\\")));
    } catch (const std::exception&) {
    }
    CZuriraZaruvStateList regions;
    regions.LoadAllStates(Regions().Folder());
    if (prepare) {
        for (const CNavInfoData* points : {static_cast<const CNavInfoData*>(&airports),
                                           static_cast<const CNavInfoData*>(&vors),
                                           static_cast<const CNavInfoData*>(&ndbs),
                                           static_cast<const CNavInfoData*>(&fixes)})
            points->CopyRecordTexts();
        airways.BuildGraph();
    }
    fresh_process::NoteHeldMemory();
    benchmark::DoNotOptimize(airports.GetRecordCount() + airways.GetSegmentCount() + regions.GetSize());
    blocks.DeleteAll();
}

void BM_OpenWholeSetFresh(benchmark::State& state)
{
    const std::string& root = SetRoot(state.range(0));
    Regions();
    fresh_process::MeasureInChild(state, [&] { OpenWholeSet(root, false); });
}

void BM_OpenAndPrepareWholeSetFresh(benchmark::State& state)
{
    const std::string& root = SetRoot(state.range(0));
    Regions();
    fresh_process::MeasureInChild(state, [&] { OpenWholeSet(root, true); });
}

// The directory's part alone: its 49 region files read, the regions loaded,
// and the regions loaded with their airport lists made.
void BM_ReadDirectoryFilesFresh(benchmark::State& state)
{
    std::vector<std::string> paths;
    for (const char* code : CZuriraZaruvStateList::kRegionCodes)
        paths.push_back(Regions().Folder() + "fg_" + code + ".dat");
    fresh_process::MeasureInChild(state, [&] { ReadWhole(paths); });
}

void BM_OpenDirectoryFresh(benchmark::State& state)
{
    const std::string directory = Regions().Folder();
    fresh_process::MeasureInChild(state, [&] {
        CZuriraZaruvStateList regions;
        regions.LoadAllStates(directory);
        fresh_process::NoteHeldMemory();
        benchmark::DoNotOptimize(regions.GetSize());
    });
}

// The regions loaded and every airport list made, as the directory's windows
// make them when the pilot first opens one.
void BM_OpenDirectoryListsFresh(benchmark::State& state)
{
    const std::string directory = Regions().Folder();
    fresh_process::MeasureInChild(state, [&] {
        CZuriraZaruvStateList regions;
        regions.LoadAllStates(directory);
        int airports = 0;
        for (int r = 0; r < regions.GetSize(); ++r)
            airports += regions.At(r)->GetAirportList().GetSize();
        fresh_process::NoteHeldMemory();
        benchmark::DoNotOptimize(airports);
    });
}

BENCHMARK(BM_ReadWholeSetFilesFresh)->Apply(WholeSet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenWholeSetFresh)->Apply(WholeSet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndPrepareWholeSetFresh)->Apply(WholeSet)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDirectoryFilesFresh)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDirectoryFresh)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDirectoryListsFresh)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
