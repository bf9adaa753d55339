#include "NavInfoData.h"

#include "ChartRect.h"
#include "CoreList.h"
#include "DataFileAccess.h"
#include "DataFileLog.h"
#include "GreatCircle.h"
#include "MicroDegrees.h"
#include "ScrambledBlockRead.h"
#include "SecureFile.h"
#include "TextWords.h"
#include "Waypoint.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Half the size of the latitude band around a position match, and the match
// distance, in degrees.
constexpr double kPositionBand = 0.01;
constexpr double kPositionMatch = 0.001;
constexpr double kNoDistanceNm = 9999999;
// Boxes narrower than this, in lists of more records than kFewRecords, are
// searched through the grid; a wider box would meet most of its latitude band
// anyway.
constexpr double kGridWidthDeg = 10;
constexpr int kFewRecords = 32;
// What the nearest search allows for the rounding of its haversines.
constexpr double kRoundingMargin = 1e-9;

std::int32_t ToMicroDegrees(double degrees)
{
    const double micro = std::trunc(degrees * kMicroDegrees);
    return static_cast<std::int32_t>(std::clamp(micro, double(INT32_MIN), double(INT32_MAX)));
}

// The least micro-degree value whose degrees (value / 1e6, as the records are
// compared in degrees) lie at or above the edge: every value from it up does,
// none below; one past INT32_MAX when no int32 does. The edge is a number.
std::int64_t LeastMicroAtOrAbove(double degrees)
{
    const double guess = std::ceil(std::clamp(degrees * kMicroDegrees, double(INT32_MIN), double(INT32_MAX) + 1));
    auto micro = static_cast<std::int64_t>(guess);
    while (micro > INT32_MIN && double(micro - 1) / kMicroDegrees >= degrees)
        --micro;
    while (micro <= INT32_MAX && double(micro) / kMicroDegrees < degrees)
        ++micro;
    return micro;
}

// The greatest value whose degrees lie at or below the edge, likewise.
std::int64_t GreatestMicroAtOrBelow(double degrees)
{
    const double guess = std::floor(std::clamp(degrees * kMicroDegrees, double(INT32_MIN) - 1, double(INT32_MAX)));
    auto micro = static_cast<std::int64_t>(guess);
    while (micro < INT32_MAX && double(micro + 1) / kMicroDegrees <= degrees)
        ++micro;
    while (micro >= INT32_MIN && double(micro) / kMicroDegrees > degrees)
        --micro;
    return micro;
}

std::int32_t ClampToInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Puts distinct record numbers in order. The records of a small box lie close
// together in the list, as they share its few latitudes: they are marked in a
// bitmap of the numbers from the least to the greatest and read back in
// order, which takes no comparison between them. Numbers spread wider than the
// bitmap, or far wider than their count, go to a general sort.
void SortRecordNumbers(DWORD* first, DWORD* last)
{
    constexpr size_t kMostWords = 1024;
    const auto count = size_t(last - first);
    if (count < 2)
        return;
    const auto [least, greatest] = std::minmax_element(first, last);
    const DWORD base = *least;
    const size_t words = size_t(*greatest - base) / 64 + 1;
    if (words > kMostWords || words > 2 * count + 8) {
        std::sort(first, last);
        return;
    }
    std::uint64_t bits[kMostWords];
    std::fill_n(bits, words, 0);
    for (const DWORD* record = first; record != last; ++record)
        bits[(*record - base) / 64] |= std::uint64_t(1) << ((*record - base) % 64);
    DWORD* next = first;
    for (size_t word = 0; word < words; ++word)
        for (std::uint64_t marks = bits[word]; marks != 0; marks &= marks - 1)
            *next++ = base + static_cast<DWORD>(word * 64 + size_t(std::countr_zero(marks)));
}

// What the great-circle distance from a point grows with, the haversine of
// the central angle, worked out as GreatCircleDistanceNm works it out before
// its arc sine: positions of equal haversine are equally far.
class CHaversineFrom {
public:
    explicit CHaversineFrom(const CChartPoint& point)
        : m_dLatitude(DegToRad(point.GetLatitude())), m_dLongitude(DegToRad(point.GetLongitude())),
          m_dCosLatitude(std::cos(m_dLatitude))
    {
    }
    double operator()(const CChartPoint& to) const
    {
        const double latitude = DegToRad(to.GetLatitude());
        const double a = std::sin((m_dLatitude - latitude) / 2);
        const double b = std::sin((m_dLongitude - DegToRad(to.GetLongitude())) / 2);
        return a * a + m_dCosLatitude * std::cos(latitude) * b * b;
    }

    // The least haversine of any position outside the latitudes and
    // longitudes, degrees, round the point; longitudes less than half the
    // globe apart.
    double LeastOutside(double south, double north, double west, double east) const
    {
        const auto squaredSineOfHalf = [](double degrees) {
            const double s = std::sin(DegToRad(std::max(degrees, 0.0)) / 2);
            return s * s;
        };
        const double latitude = RadToDeg(m_dLatitude), longitude = RadToDeg(m_dLongitude);
        double least = squaredSineOfHalf(std::min(longitude - west, east - longitude)) * m_dCosLatitude *
                       std::cos(DegToRad(std::min(std::max(std::fabs(south), std::fabs(north)), 90.0)));
        if (south > -90)
            least = std::min(least, squaredSineOfHalf(latitude - south));
        if (north < 90)
            least = std::min(least, squaredSineOfHalf(north - latitude));
        return least;
    }

private:
    double m_dLatitude, m_dLongitude, m_dCosLatitude;
};

// Reads the indexed layout's parts from the data of an open container; the
// first problem stops everything and says what it was.
class CIndexedFileReader {
public:
    explicit CIndexedFileReader(CSecureFile& file) : m_file(file) {}

    std::uint64_t Left() const { return m_file.GetLength() - std::min(m_file.GetLength(), m_file.GetPosition()); }

    bool Int(std::int32_t& value, const char* what)
    {
        unsigned char bytes[4];
        if (!m_problem.empty() || m_file.Read(bytes, 4) != 4)
            return Fail(std::string("ends before ") + what);
        value = GetInt32(bytes);
        return true;
    }

    // A count of items of itemBytes each, and then the scrambled block of them.
    template <typename Bytes>
    bool Block(std::int32_t& count, int itemBytes, Bytes& block, const char* what)
    {
        if (!Int(count, what))
            return false;
        if (count < 0 || std::uint64_t(count) * std::uint64_t(itemBytes) > Left())
            return Fail(std::string(what) + (itemBytes == 1 ? " size " : " count ") + std::to_string(count) +
                        " does not fit the file");
        block.resize(size_t(count) * size_t(itemBytes));
        if (!ReadScrambledBlock(m_file, block.data(), block.size()))
            return Fail(std::string("ends inside ") + what);
        return true;
    }

    bool Fail(const std::string& problem)
    {
        if (m_problem.empty())
            m_problem = problem;
        return false;
    }

    std::string m_problem;

private:
    CSecureFile& m_file;
};

// The first of count record numbers at numbers that is no record, as a
// problem of the entry; none when every one is. Every number is looked at
// without a branch (the usual case, each a record), and the one to name is
// looked for only when there is one.
template <typename Which>
std::string CheckRecordNumbers(const unsigned char* numbers, std::int32_t count, int recordCount, const Which& which)
{
    std::uint32_t greatest = 0;
    for (std::int32_t k = 0; k < count; ++k)
        greatest = std::max(greatest, GetUInt32(numbers + 4 * size_t(k)));
    if (greatest < std::uint32_t(recordCount))
        return {};
    for (std::int32_t k = 0;; ++k)
        if (const std::int32_t record = GetInt32(numbers + 4 * size_t(k)); record < 0 || record >= recordCount)
            return which() + " lists record " + std::to_string(record) + " of " + std::to_string(recordCount);
}

// Checks the name entries of the offsets and the name block and hands both
// to the name index; the first problem otherwise.
std::string ReadNames(NavBytes&& offsets, NavBytes&& nameBlock, int recordCount, CDataNames& names)
{
    const unsigned char* const block = nameBlock.data();
    const size_t blockBytes = nameBlock.size();
    const size_t count = offsets.size() / 4;
    const unsigned char* previous = nullptr;
    size_t previousBytes = 0;
    for (size_t i = 0; i < count; ++i) {
        const auto which = [i] { return "name entry " + std::to_string(i); };
        const std::int32_t offset = GetInt32(offsets.data() + 4 * i);
        if (offset < 0 || size_t(offset) >= blockBytes)
            return which() + " at offset " + std::to_string(offset) + " outside the name block";
        const unsigned char* const text = block + offset;
        const size_t room = blockBytes - size_t(offset);
        // The name's end and where it parts from the one before are found in
        // one walk over its bytes. It comes before that one when, where they
        // part, its byte is lower: its zero, when it begins that one.
        const STextBeside walk = i > 0 ? WalkTextBeside(text, room, previous, size_t(block + blockBytes - previous))
                                       : WalkTextBeside(text, room, text, room);
        const unsigned char* const end = walk.end;
        if (!end)
            return which() + " runs past the name block";
        if (i > 0 && walk.parted <= previousBytes && text[walk.parted] < previous[walk.parted])
            return which() + " out of order";
        previous = text;
        previousBytes = size_t(end - text);

        size_t at = size_t(offset) + previousBytes + 1;
        if (blockBytes - at < 4)
            return which() + " has no record count";
        const std::int32_t numbers = GetInt32(block + at);
        at += 4;
        if (numbers < 0 || size_t(numbers) > (blockBytes - at) / 4)
            return which() + " lists " + std::to_string(numbers) + " records past the name block";
        if (std::string problem = CheckRecordNumbers(block + at, numbers, recordCount, which); !problem.empty())
            return problem;
    }
    names.TakeEntries(std::move(offsets), std::move(nameBlock));
    return {};
}

} // namespace

CNavInfoData::CNavInfoData(SNavRecordLayout layout)
    : m_layout(std::move(layout))
{
    static std::atomic<std::uint32_t> lastSerial{0};
    m_nSerial = ++lastSerial;
}

void CNavInfoData::Clear()
{
    m_names.Clear();
    m_nLeadingWord = -1;
    m_nCycle = 0;
    m_nRecordCount = 0;
    m_records.clear();
    m_grid.Clear();
    m_bGridBuilt = false;
    m_texts.Clear();
    m_bTextsCopied = false;
}

bool CNavInfoData::Load(const CDataFileAccess* access, const std::string& dataRoot)
{
    Clear();
    m_strDataRoot = dataRoot;
    const auto file = FindDataFileById(access, m_layout.fileId, dataRoot, m_layout.fileName);
    if (!file)
        return false;

    std::string problem;
    try {
        CIndexedFileReader in(*file);
        std::int32_t leading = 0, cycle = 0, recordCount = 0, nameCount = 0, nameBytes = 0;
        NavBytes offsets, nameBlock;
        if (in.Int(leading, "the leading word") && in.Int(cycle, "the cycle") &&
            in.Block(recordCount, m_layout.recordBytes, m_records, "records") &&
            in.Block(nameCount, 4, offsets, "name offsets") && in.Block(nameBytes, 1, nameBlock, "name block")) {
            m_nLeadingWord = leading;
            m_nCycle = cycle;
            m_nRecordCount = recordCount;
            problem = ReadNames(std::move(offsets), std::move(nameBlock), recordCount, m_names);
        } else {
            problem = in.m_problem;
        }
    } catch (const CFileException& e) {
        problem = e.what();
    }

    if (problem.empty())
        problem = CheckRecords();
    if (!problem.empty()) {
        Clear();
        LogBadDataFile(file->GetFilePath(), problem);
        return false;
    }
    return true;
}

std::string CNavInfoData::CheckRecords() const
{
    // Every name field must name an entry, and the latitudes must rise. The
    // records are walked once without a branch, each field's entry plus one
    // taken as unsigned so that -1 (no name) is 0 and anything below it past
    // every entry; only a list that fails is walked again for the record to
    // name.
    const auto entries = std::uint32_t(m_names.GetCount());
    const auto fieldAt = [this](int offset) { return offset >= 0 && offset + 4 <= m_layout.recordBytes; };
    // The fields inside the record, as many as the layout names (a layout
    // names up to four); one past the record reads as entry 0.
    std::array<size_t, CRecordTexts::kMaxFields> fields{};
    size_t fieldCount = 0;
    std::uint32_t greatest = 0;
    for (int offset : m_layout.nameOffsets) {
        if (!fieldAt(offset))
            greatest = 1;
        else if (fieldCount < fields.size())
            fields[fieldCount++] = size_t(offset);
    }
    const bool moreFields = fieldCount == fields.size() && m_layout.nameOffsets.size() > fields.size();
    bool falls = false;
    const auto step = size_t(m_layout.recordBytes);
    const bool latitudeAt = fieldAt(m_layout.latitudeOffset);
    // The walk for a count of fields known to the compiler, so that the
    // fields of each record are read without a loop of their own.
    const auto walk = [&](auto count) {
        const unsigned char* record = m_records.data();
        std::int32_t latitude = INT32_MIN;
        for (int r = 0; r < m_nRecordCount; ++r, record += step) {
            for (size_t f = 0; f < count; ++f)
                greatest = std::max(greatest, GetUInt32(record + fields[f]) + 1U);
            const std::int32_t next = latitudeAt ? GetInt32(record + m_layout.latitudeOffset) : 0;
            falls |= next < latitude;
            latitude = next;
        }
    };
    switch (fieldCount) {
    case 0: walk(std::integral_constant<size_t, 0>()); break;
    case 1: walk(std::integral_constant<size_t, 1>()); break;
    case 2: walk(std::integral_constant<size_t, 2>()); break;
    case 3: walk(std::integral_constant<size_t, 3>()); break;
    default: walk(std::integral_constant<size_t, 4>()); break;
    }
    if (greatest <= entries && !falls && !moreFields)
        return {};
    for (int r = 0; r < m_nRecordCount; ++r) {
        for (int offset : m_layout.nameOffsets)
            if (const std::int32_t entry = GetRecordInt(r, offset); entry < -1 || entry >= m_names.GetCount())
                return "record " + std::to_string(r) + " names entry " + std::to_string(entry) + " of " +
                       std::to_string(m_names.GetCount());
        if (r > 0 && Latitude(r) < Latitude(r - 1))
            return "record " + std::to_string(r) + " out of latitude order";
    }
    return {};
}

const CRecordGrid& CNavInfoData::Grid() const
{
    if (m_bGridBuilt)
        return m_grid;
    const std::lock_guard<std::mutex> lock(m_gridMutex);
    if (!m_bGridBuilt) {
        m_grid.Build(m_nRecordCount, [this](int r, std::int32_t& latitude, std::int32_t& longitude) {
            latitude = Latitude(r);
            longitude = Longitude(r);
        });
        m_bGridBuilt = true;
    }
    return m_grid;
}

double CNavInfoData::GetRecordReal(int record, int offset) const
{
    if (!IsRecord(record) || offset < 0 || offset + 8 > m_layout.recordBytes)
        return 0;
    const unsigned char* p = m_records.data() + size_t(record) * size_t(m_layout.recordBytes) + size_t(offset);
    return GetDouble(p);
}

CChartPoint CNavInfoData::GetRecordPosition(int record) const
{
    return CChartPoint(Latitude(record) / kMicroDegrees, Longitude(record) / kMicroDegrees);
}

bool CNavInfoData::CopyRecordTexts() const
{
    if (m_bTextsCopied)
        return false;
    const std::lock_guard<std::mutex> lock(m_textsMutex);
    if (m_bTextsCopied)
        return false;
    // Each text's length is measured once along the name block rather than
    // searched for at the scattered place of every record's text; the texts
    // themselves are then read only for the copy. (Texts too long to be held
    // may come cut short: the table only needs to know they are too long.)
    const CNameEntries& entries = m_names.GetEntries();
    const std::vector<std::uint16_t> lengths = entries.TextLengths();
    // The fields' places are looked at once here rather than at every read;
    // one past the record reads as entry 0, as GetRecordInt reads it.
    std::array<int, CRecordTexts::kMaxFields> fields{};
    const int fieldCount = static_cast<int>(std::min(m_layout.nameOffsets.size(), fields.size()));
    for (int f = 0; f < fieldCount; ++f) {
        const int offset = m_layout.nameOffsets[size_t(f)];
        fields[size_t(f)] = offset >= 0 && offset + 4 <= m_layout.recordBytes ? offset : -1;
    }
    const unsigned char* const records = m_records.data();
    const auto step = size_t(m_layout.recordBytes);
    m_texts.Build(m_nRecordCount, fieldCount, [&](int record, int field) {
        // Every field names an entry or -1, as the load checked.
        const int offset = fields[size_t(field)];
        const std::int32_t entry = offset < 0 ? 0 : GetInt32(records + size_t(record) * step + size_t(offset));
        return entry < 0 ? std::string_view() : entries.At(size_t(entry), lengths[size_t(entry)]);
    });
    m_bTextsCopied = true;
    return true;
}

const CRecordTexts& CNavInfoData::Texts() const
{
    CopyRecordTexts();
    return m_texts;
}

CRecordTexts::Views CNavInfoData::GetRecordNameViews(int record) const
{
    CRecordTexts::Views views;
    if (!Texts().Get(record, views)) {
        const size_t fields = std::min(views.size(), m_layout.nameOffsets.size());
        for (size_t field = 0; field < fields; ++field)
            views[field] = GetRecordNameView(record, m_layout.nameOffsets[field]);
    }
    return views;
}

void CNavInfoData::PrefetchRecord(int record) const
{
    if (!IsRecord(record))
        return;
    __builtin_prefetch(m_records.data() + size_t(record) * size_t(m_layout.recordBytes));
    m_texts.Prefetch(record);
}

int CNavInfoData::AddWaypoints(CCoreList& list, const RecordNumbers& records) const
{
    // Records this far ahead are asked for while a waypoint is built.
    constexpr size_t kAhead = 8;
    Texts();
    for (size_t i = 0; i < std::min(kAhead, records.size()); ++i)
        PrefetchRecord(static_cast<int>(records[i]));
    for (size_t i = 0; i < records.size(); ++i) {
        if (i + kAhead < records.size())
            PrefetchRecord(static_cast<int>(records[i + kAhead]));
        if (CWaypoint* waypoint = CreateWaypoint(static_cast<int>(records[i])))
            list.Add(waypoint);
    }
    return static_cast<int>(records.size());
}

void CNavInfoData::AddWaypointsInRect(const CChartRect& box, CCoreList& list, const RecordFilter& accept) const
{
    // The numbers are gathered in room the thread keeps from its last box, as
    // a map layer asks box after box. Taken rather than shared, so that a box
    // asked for while a waypoint is built finds none.
    thread_local RecordNumbers kept;
    RecordNumbers records = std::move(kept);
    records.clear();
    CollectInRect(box, records, accept);
    AddWaypoints(list, records);
    kept = std::move(records);
}

CCoreList* CNavInfoData::FindAllByName(const std::string& text) const
{
    // The numbers are gathered in room kept by the thread: a pilot's look-up
    // finds a record or two, and their array would cost as much as finding
    // them. Taken rather than shared, so that a search made while a waypoint
    // of this one is built cannot empty its numbers.
    thread_local RecordNumbers kept;
    RecordNumbers records = std::move(kept);
    records.clear();
    m_names.FindContaining(text, records);
    auto* list = new CCoreList;
    AddWaypoints(*list, records);
    kept = std::move(records);
    return list;
}

CCoreList* CNavInfoData::FindAllExact(const std::string& text) const
{
    RecordNumbers records;
    m_names.FindExact(text, records);
    if (records.empty())
        m_names.FindExactUpper(text, records);
    auto* list = new CCoreList;
    AddWaypoints(*list, records);
    return list;
}

CCoreList* CNavInfoData::FindAllByPrefix(const std::string& text) const
{
    RecordNumbers records;
    m_names.FindPrefix(text, records);
    if (records.empty())
        m_names.FindPrefixUpper(text, records);
    auto* list = new CCoreList;
    AddWaypoints(*list, records);
    return list;
}

CWaypoint* CNavInfoData::FindFirstByPrefix(const std::string& text) const
{
    if (text.empty())
        return nullptr;
    RecordNumbers records;
    m_names.FindPrefix(text, records);
    // Only the first is wanted; the others need no waypoints.
    return records.empty() ? nullptr : CreateWaypoint(static_cast<int>(records.front()));
}

CWaypoint* CNavInfoData::FindExact(const std::string& text) const
{
    if (text.empty())
        return nullptr;
    const std::int64_t record = m_names.FindFirstExactRecord(text);
    return record < 0 ? nullptr : CreateWaypoint(static_cast<int>(record));
}

int CNavInfoData::FindLatitudeIndex(double latitude) const
{
    if (m_nRecordCount == 0)
        return 0;
    const std::int32_t target = ToMicroDegrees(latitude);
    int first = 0, count = m_nRecordCount;   // the first record at or above the target
    while (count > 0) {
        const int step = count / 2;
        if (Latitude(first + step) < target) {
            first += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    return std::max(0, std::min(first, m_nRecordCount - 1) - 1);
}

template <typename Take>
void CNavInfoData::ScanBox(int first, std::int64_t south, std::int64_t north, std::int64_t west, std::int64_t east,
                           Take take) const
{
    for (int r = first; r < m_nRecordCount; ++r) {
        const unsigned char* record = m_records.data() + size_t(r) * size_t(m_layout.recordBytes);
        const std::int32_t latitude = GetInt32(record + m_layout.latitudeOffset);
        if (latitude > north)
            break;
        const std::int32_t longitude = GetInt32(record + m_layout.longitudeOffset);
        if (latitude >= south && longitude >= west && longitude <= east)
            take(r);
    }
}

void CNavInfoData::CollectInRect(const CChartRect& box, RecordNumbers& out, const RecordFilter& accept) const
{
    // A box reaching past the 180th meridian is searched as its two parts,
    // one on each side; the record numbers are merged back into latitude order.
    const double west = box.GetWest();
    const double east = box.GetEast();
    // A box with an edge that is no number holds nothing.
    if (std::isnan(box.GetSouth()) || std::isnan(box.GetNorth()) || std::isnan(west) || std::isnan(east))
        return;
    if (east - west >= 360) {
        CollectInBand(box.GetSouth(), box.GetNorth(), -180, 180, out, accept);
        return;
    }
    if (west >= -180 && east <= 180) {
        CollectInBand(box.GetSouth(), box.GetNorth(), west, east, out, accept);
        return;
    }
    const auto start = static_cast<std::ptrdiff_t>(out.size());
    CollectInBand(box.GetSouth(), box.GetNorth(), west < -180 ? west + 360 : west, 180, out, accept);
    const auto middle = static_cast<std::ptrdiff_t>(out.size());
    CollectInBand(box.GetSouth(), box.GetNorth(), -180, east > 180 ? east - 360 : east, out, accept);
    std::inplace_merge(out.begin() + start, out.begin() + middle, out.end());
}

void CNavInfoData::CollectInBand(double southDegrees, double northDegrees, double westDegrees, double eastDegrees,
                                 RecordNumbers& out, const RecordFilter& accept) const
{
    // Every map layer, nearest search and magnetic variation comes through
    // here, so the edges are turned once into the micro-degree values they
    // take in, and the records are tested as stored.
    std::int64_t south = 0, north = 0, west = 0, east = 0;
    if (m_layout.boxInMicroDegrees) {
        south = ToMicroDegrees(southDegrees);
        north = ToMicroDegrees(northDegrees);
        west = ToMicroDegrees(westDegrees);
        east = ToMicroDegrees(eastDegrees);
    } else {
        south = LeastMicroAtOrAbove(southDegrees);
        north = GreatestMicroAtOrBelow(northDegrees);
        west = LeastMicroAtOrAbove(westDegrees);
        east = GreatestMicroAtOrBelow(eastDegrees);
    }
    if (north < south || east < west)
        return;
    if (eastDegrees - westDegrees < kGridWidthDeg && m_nRecordCount > kFewRecords) {
        // Taken straight into the answer, put in record order there, and only
        // then offered to the filter. The grid hands each record out once.
        const auto first = static_cast<std::ptrdiff_t>(out.size());
        Grid().CollectInside(ClampToInt32(south), ClampToInt32(north), ClampToInt32(west), ClampToInt32(east), out);
        SortRecordNumbers(out.data() + first, out.data() + out.size());
        if (accept)
            out.erase(std::remove_if(out.begin() + first, out.end(),
                                     [&](DWORD r) { return !accept(static_cast<int>(r)); }),
                      out.end());
        return;
    }
    ScanBox(FindLatitudeIndex(southDegrees), south, north, west, east, [&](int r) {
        if (!accept || accept(r))
            out.push_back(static_cast<DWORD>(r));
    });
}

int CNavInfoData::FindRecordAt(const CChartPoint& point) const
{
    for (int r = FindLatitudeIndex(point.GetLatitude() - kPositionBand); r < m_nRecordCount; ++r) {
        const CChartPoint position = GetRecordPosition(r);
        const double above = position.GetLatitude() - point.GetLatitude();
        if (above >= kPositionMatch)
            break;   // sorted by latitude: no later record can match
        if (std::fabs(above) < kPositionMatch &&
            std::fabs(position.GetLongitude() - point.GetLongitude()) < kPositionMatch)
            return r;
    }
    return kNoRecord;
}

void CNavInfoData::CollectNearest(const CChartPoint& point, size_t count, RecordNumbers& out) const
{
    count = std::min(count, size_t(m_nRecordCount));
    if (count == 0)
        return;
    const CHaversineFrom haversine(point);
    // The nearest found so far, the farthest of them on top.
    std::vector<std::pair<double, DWORD>> nearest;
    const auto offer = [&](DWORD record, std::int32_t latitude, std::int32_t longitude) {
        const std::pair<double, DWORD> candidate(
            haversine(CChartPoint(latitude / kMicroDegrees, longitude / kMicroDegrees)), record);
        if (nearest.size() == count) {
            if (!(candidate < nearest.front()))
                return;
            std::pop_heap(nearest.begin(), nearest.end());
            nearest.pop_back();
        }
        nearest.push_back(candidate);
        std::push_heap(nearest.begin(), nearest.end());
    };

    const int row = CRecordGrid::Row(ToMicroDegrees(point.GetLatitude()));
    const int column = CRecordGrid::Column(ToMicroDegrees(point.GetLongitude()));
    const CRecordGrid& grid = Grid();
    CRecordGrid::Places ring;
    for (int radius = 0;; ++radius) {
        // Rings half the globe wide would reach round to meet themselves:
        // a list that sparse is read whole.
        if (2 * radius + 1 > CRecordGrid::kColumns / 2) {
            nearest.clear();
            for (int r = 0; r < m_nRecordCount; ++r)
                offer(static_cast<DWORD>(r), Latitude(r), Longitude(r));
            break;
        }
        ring.clear();
        grid.CollectRing(row, column, radius, ring);
        for (const CRecordGrid::SPlace& place : ring)
            offer(place.record, place.latitude, place.longitude);
        const double cell = CRecordGrid::kCellDegrees;
        const double beyond = haversine.LeastOutside((row - radius) * cell - 90, (row + radius + 1) * cell - 90,
                                                     (column - radius) * cell - 180,
                                                     (column + radius + 1) * cell - 180);
        if (nearest.size() == count && nearest.front().first < beyond * (1 - kRoundingMargin))
            break;
    }
    std::sort_heap(nearest.begin(), nearest.end());
    for (const auto& [h, record] : nearest)
        out.push_back(record);
}

CChartRect CNavInfoData::NearestSearchBox(const CChartPoint& point, double halfSizeDeg)
{
    CChartRect box = point.GetRectAround(halfSizeDeg, halfSizeDeg);
    // A box reaching a pole holds it, and with it every meridian: what lies
    // just over the pole is as near as what lies just before it.
    if (box.GetNorth() >= 90 || box.GetSouth() <= -90) {
        box.SetWest(-180);
        box.SetEast(180);
    }
    return box;
}

int CNavInfoData::FindNearestRecord(const CChartPoint& point, const std::vector<double>& halfSizes,
                                    const RecordFilter& accept) const
{
    for (double h : halfSizes) {
        RecordNumbers records;
        CollectInRect(NearestSearchBox(point, h), records, accept);
        int nearest = kNoRecord;
        double best = kNoDistanceNm;
        for (DWORD record : records) {
            const double distance = GreatCircleDistanceNm(point, GetRecordPosition(static_cast<int>(record)));
            if (distance < best) {
                best = distance;
                nearest = static_cast<int>(record);
            }
        }
        if (!records.empty())
            return nearest;
    }
    return kNoRecord;
}
