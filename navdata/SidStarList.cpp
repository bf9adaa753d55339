#include "SidStarList.h"

#include "ChartPoint.h"
#include "CoreList.h"
#include "DataBlockReader.h"
#include "EarthPosition.h"
#include "Path.h"
#include "SecureFile.h"
#include "SidStarSegment.h"

#include <algorithm>
#include <cstring>

std::atomic<CSidStarList*> theSIDList{nullptr};
std::atomic<CSidStarList*> theSTARList{nullptr};

namespace {

constexpr int kEntryBytes = 12;
constexpr int kSidStarIdentBytes = 8;
constexpr int kTextBytes = 50;
constexpr int kPositionBytes = 16;
constexpr int kFixBytes = kTextBytes + kPositionBytes;
constexpr std::int32_t kKindWithSecondName = 2;

std::string FixName(const std::string& procedure, std::int32_t fix)
{
    return "fix " + std::to_string(fix) + " of " + procedure;
}

// One fix: its name and a position on the earth. A position that is no
// number, or lies past a pole or the antimeridian, would carry a route leg to
// nowhere and every figure after it.
bool ReadFix(CDataBlockReader& in, const std::string& what, std::string& name, CChartPoint& position)
{
    double latitude = 0, longitude = 0;
    if (!in.Text(name, kTextBytes, what) || !in.Real(latitude, what) || !in.Real(longitude, what))
        return false;
    position.SetLatLon(latitude, longitude);
    return IsOnEarth(position) || in.Fail(what + " lies at no place on earth");
}

} // namespace

CSidStarList::CSidStarList(const std::string& dataRoot, const std::string& fileName, const CDataFileAccess* access)
    : m_strPath(JoinPath(dataRoot, (access ? access->GetDataFileFolder(kFolderFileId) : std::string()) +
                                           "US\\Vector\\" + fileName))
    , m_pAccess(access)
{
    if (!ReadDataFile(access, m_strPath, [this](CSecureFile& file, CDataBlockReader& in) { ReadIndex(file, in); }))
        m_index.clear();
}

std::string CSidStarList::GetIndexIdent(const std::string& airportIdent)
{
    return airportIdent.size() == 4 && airportIdent[0] == 'K' ? airportIdent.substr(1) : airportIdent;
}

void CSidStarList::ReadIndex(CSecureFile& file, CDataBlockReader& in)
{
    std::int32_t unused = 0, count = 0;
    std::vector<unsigned char> entries;
    if (!in.Int(unused, "the first word") || !in.Block(count, kEntryBytes, entries, false, "index entries"))
        return;
    m_index.resize(std::size_t(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const unsigned char* bytes = entries.data() + std::size_t(i) * kEntryBytes;
        SIndexEntry& entry = m_index[std::size_t(i)];
        if (!CDataBlockReader::TextAt(bytes, kSidStarIdentBytes, entry.ident)) {
            in.Fail("index entry " + std::to_string(i) + " has an identifier without its end");
            return;
        }
        entry.position = GetInt32(bytes + kSidStarIdentBytes);
    }
    // Every procedure the index names must be there whole, so that the
    // requests later read what the index promises. A procedure's fixes are
    // read in one piece and checked where they lie, as ReadFix checks each,
    // and a problem is worded only when there is one.
    std::vector<unsigned char> fixes;
    const std::uint64_t length = file.GetLength();
    for (const SIndexEntry& entry : m_index) {
        SProcedureHead head;
        if (!ReadHead(file, in, entry, length, head))
            return;
        // The head found them inside the file.
        fixes.resize(std::size_t(head.fixCount) * kFixBytes);
        if (const unsigned got = file.Read(fixes.data(), static_cast<unsigned>(fixes.size())); got != fixes.size()) {
            // The file was cut short since its length was asked.
            in.Fail("ends inside " + FixName(head.name, std::int32_t(got / kFixBytes)));
            return;
        }
        for (std::int32_t i = 0; i < head.fixCount; ++i) {
            const unsigned char* const fix = fixes.data() + std::size_t(i) * kFixBytes;
            if (!std::memchr(fix, 0, kTextBytes)) {
                in.Fail(FixName(head.name, i) + " has no end within " + std::to_string(kTextBytes) + " bytes");
                return;
            }
            if (!IsOnEarth(GetDouble(fix + kTextBytes), GetDouble(fix + kTextBytes + 8))) {
                in.Fail(FixName(head.name, i) + " lies at no place on earth");
                return;
            }
        }
    }
}

bool CSidStarList::ReadHead(CSecureFile& file, CDataBlockReader& in, const SIndexEntry& entry, std::uint64_t length,
                            SProcedureHead& head)
{
    if (!in.Good())
        return false;
    // The problems are worded as a reading field by field words them, and
    // only when there is one: the opening checks every procedure's head.
    const auto what = [&entry] { return "the procedure at " + std::to_string(entry.position); };
    const std::uint64_t dataBytes = length - std::min(length, std::uint64_t(file.GetHeaderLength()));
    if (entry.position < 0 || std::uint64_t(entry.position) > dataBytes)
        return in.Fail(what() + " lies outside the file");
    file.SeekData(entry.position);
    std::uint64_t left = length - std::min(length, file.GetPosition());
    // The kind, the fix count and the name, read in one piece.
    unsigned char bytes[8 + kTextBytes];
    if (left < sizeof bytes || file.Read(bytes, sizeof bytes) != sizeof bytes)
        return in.Fail(left < 8 ? "ends inside " + what() : "ends inside the name of " + what());
    left -= sizeof bytes;
    const std::int32_t kind = GetInt32(bytes);
    head.fixCount = GetInt32(bytes + 4);
    const auto* const name = bytes + 8;
    const auto* const nameEnd = static_cast<const unsigned char*>(std::memchr(name, 0, kTextBytes));
    if (!nameEnd)
        return in.Fail("the name of " + what() + " has no end within " + std::to_string(kTextBytes) + " bytes");
    head.name.assign(name, nameEnd);
    if (kind == kKindWithSecondName) {
        if (left < kTextBytes)
            return in.Fail("ends inside the second name of " + what());
        file.Seek(kTextBytes, CFile::current);
        left -= kTextBytes;
    }
    if (head.fixCount < 0 || std::uint64_t(head.fixCount) * kFixBytes > left)
        return in.Fail(what() + ": " + std::to_string(head.fixCount) + " fixes do not fit the file");
    return true;
}

void CSidStarList::VisitProcedures(const std::string& airportIdent,
                                   const std::function<bool(CDataBlockReader&, const SProcedureHead&)>& visit) const
{
    const std::string ident = GetIndexIdent(airportIdent);
    // A file that went missing since the index was read answers nothing; one
    // that changed is logged and ends the request where it failed.
    ReadDataFile(m_pAccess, m_strPath, [&](CSecureFile& file, CDataBlockReader& in) {
        const std::uint64_t length = file.GetLength();
        for (const SIndexEntry& entry : m_index) {
            if (entry.ident != ident)
                continue;
            SProcedureHead head;
            if (!ReadHead(file, in, entry, length, head) || !visit(in, head))
                return;
        }
    });
}

std::vector<std::string> CSidStarList::GetProcedureNames(const std::string& airportIdent) const
{
    std::vector<std::string> names;
    VisitProcedures(airportIdent, [&](CDataBlockReader&, const SProcedureHead& head) {
        // Only plain procedure codes are offered for selection.
        if (head.name.find("RNAV") == std::string::npos && head.name.find(' ') == std::string::npos)
            names.push_back(head.name);
        return true;
    });
    return names;
}

CCoreList* CSidStarList::GetProcedureFixes(const std::string& airportIdent, const std::string& procedureName) const
{
    auto* fixes = new CCoreList;
    VisitProcedures(airportIdent, [&](CDataBlockReader& in, const SProcedureHead& head) {
        if (head.name != procedureName)
            return true;
        for (std::int32_t i = 0; i < head.fixCount; ++i) {
            std::string name;
            CChartPoint position;
            if (!ReadFix(in, FixName(head.name, i), name, position)) {
                // Half a procedure would make a wrong route: none at all.
                fixes->DeleteAll();
                break;
            }
            fixes->Add(new CSidStarSegment(name, position));
        }
        return false;
    });
    return fixes;
}
