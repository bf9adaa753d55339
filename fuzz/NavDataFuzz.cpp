// The installed navigation files. The first byte picks a file of the sample
// data set; the rest replaces it, and its list is opened and queried. The
// data root is handed over without its trailing separator, as a user's
// setting may give it. The catalogue's records are packed before they are
// written, so that they reach its reader past the digest check.

#include "AirportList.h"
#include "AirwayList.h"
#include "ChartRect.h"
#include "CommList.h"
#include "DataFileAccess.h"
#include "FileException.h"
#include "FuzzFolder.h"
#include "HTMLBlockList.h"
#include "MemoryFile.h"
#include "NDBList.h"
#include "OBSList.h"
#include "RunwayList.h"
#include "SUASList.h"
#include "SidStarList.h"
#include "SubscribeList.h"
#include "TermList.h"
#include "VORList.h"
#include "WPTList.h"
#include "Waypoint.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>

namespace {

volatile long g_sink;

// The queries every indexed list answers, over what it read.
void Query(const CNavInfoData& list)
{
    long sum = list.GetRecordCount();
    for (const char* text : {"K", "SEA", "A", ""}) {
        CCoreList* found = list.FindAllByName(text);
        sum += found->GetSize();
        SafeDeleteList(found);
        SafeDeleteList(list.FindAllByPrefix(text));
    }
    CNavInfoData::RecordNumbers inside;
    list.CollectInRect(CChartRect(-180, 180, 90, -90), inside);
    sum += long(inside.size()) + list.FindRecordAt(CChartPoint(47.45, -122.3)) + list.FindLatitudeIndex(47);
    g_sink = sum;
}

int PointCount(const SAirspaceRecord* record) { return record ? record->pointCount : 0; }
int PointCount(const SAirspaceRecord& record) { return record.pointCount; }

// Every airspace's boundary read back, a point past each end included.
template <class AirspaceList>
void ReadBoundaries(AirspaceList&& list)
{
    double sum = 0;
    for (int record = 0; record < list.GetCount(); ++record) {
        const int points = PointCount(list.SelectRecord(record));
        for (int i = -1; i <= points; ++i)
            sum += list.GetBoundaryPoint(i).GetLatitude();
    }
    g_sink = static_cast<long>(sum);
}

// The special-use boundaries as the map takes them: whole, each built once.
void ReadShapes(CSUASList& list)
{
    double sum = 0;
    for (int record = 0; record < list.GetCount(); ++record)
        for (const CChartPoint& point : *list.GetShape(record))
            sum += point.GetLatitude();
    g_sink = static_cast<long>(sum);
}

struct SNavFile {
    const char* path;
    std::function<void(const std::string& root, const CDataFileAccess* access)> open;
    bool packed = false;
};

const SNavFile kFiles[] = {
    {"US/Nav/airport.dat", [](auto& root, auto* access) {
         const CAirportList list(root, access);
         Query(list);
         SafeDeleteList(list.LookupIdent("SEA"));
         delete list.FindNearest(CChartPoint(47.45, -122.3));
     }},
    {"US/Nav/vor.dat", [](auto& root, auto* access) {
         const CVORList list(root, access);
         Query(list);
         delete list.FindNearest(CChartPoint(47.45, -122.3), 5000);
     }},
    {"US/Nav/ndb.dat", [](auto& root, auto* access) { Query(CNDBList(root, access)); }},
    {"US/Nav/wpt.dat", [](auto& root, auto* access) { Query(CWPTList(root, access)); }},
    {"US/Nav/airway.dat", [](auto& root, auto* access) { const CAirwayList list(root, access); }},
    {"US/Nav/suas.dat", [](auto& root, auto* access) {
         CSUASList list(root, access);
         ReadBoundaries(list);
         ReadShapes(list);
     }},
    {"US/Nav/term.dat", [](auto& root, auto* access) { ReadBoundaries(CTermList(root, access)); }},
    {"US/Nav/comm.dat", [](auto& root, auto* access) { g_sink = CCommList(root, false, access).GetRecordCount(); }},
    {"US/Nav/runway.dat", [](auto& root, auto* access) { g_sink = CRunwayList(root, false, access).GetRecordCount(); }},
    {"US/Nav/dof.dat", [](auto& root, auto* access) { g_sink = COBSList(root, access).GetCount(); }},
    {"US/US/Vector/sid.dat", [](auto& root, auto* access) { const CSidStarList list(root, "sid.dat", access); }},
    {"Services/ZuriraZaruv/html.dat", [](auto& root, auto*) {
         CHTMLBlockList blocks;
         try {
             blocks.Load(root + "/Services/ZuriraZaruv/");
         } catch (const CFileException&) {
             // A file that cannot be read at all is the caller's to report.
         }
         blocks.DeleteAll();
     }},
    {"US/US/Vector/star.dat", [](auto& root, auto* access) { const CSidStarList list(root, "star.dat", access); }},
    {"Fuzz/subdata.dat", [](auto& root, auto*) {
         CSubscribeList catalogue;
         catalogue.Load(root + "/Fuzz/subdata.dat");
         g_sink = catalogue.CountOfType(2) + catalogue.GetFileList().GetSize()
             + (catalogue.FindFileMaster(116) != nullptr) + (catalogue.FindSubscription(1) != nullptr);
     }, true},
};

void WritePacked(const std::string& relativePath, const std::uint8_t* data, std::size_t size)
{
    CMemoryFile records(CMemoryFile::kPackedLimit);
    records.Write(data, static_cast<std::int32_t>(std::min<std::size_t>(size, CMemoryFile::kPackedLimit)));
    std::filesystem::create_directories((std::filesystem::path(FuzzFolder()) / relativePath).parent_path());
    records.Save(FuzzFolder() + "/" + relativePath);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& root = FuzzFolder(true);
    static const CDataFileAccess access(root);
    if (size == 0)
        return 0;
    const SNavFile& file = kFiles[data[0] % std::size(kFiles)];
    if (file.packed)
        WritePacked(file.path, data + 1, size - 1);
    else
        WriteFuzzFile(file.path, data + 1, size - 1);
    file.open(root, &access);
    return 0;
}
