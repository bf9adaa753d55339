#include "AirwayList.h"

#include "AirwaySegmentPoint.h"
#include "ChartRect.h"
#include "CoreList.h"
#include "EarthPosition.h"
#include "GreatCircle.h"
#include "NavBlockReader.h"
#include "TextWords.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <unordered_set>

namespace {

constexpr int kSegmentBytes = 44;
constexpr int kEndBytes = 52;
constexpr int kEndNameBytes = 8;
// The window of FindSegmentPointsAt, degrees.
constexpr double kPointBelow = 0.00001;
constexpr double kPointAbove = 0.000001;
constexpr double kPointAcross = 0.00001;

bool OfClass(const SAirwaySegmentEnd& end, int classFlag)
{
    return (end.classFlags & CAirwayList::ClassBit(classFlag)) != 0;
}

// Reads the texts of the name entries; the first problem otherwise.
std::string ReadNameTexts(const std::vector<unsigned char>& offsets, const std::vector<unsigned char>& block,
                          std::vector<std::string>& names)
{
    names.reserve(offsets.size() / 4);
    for (size_t i = 0; i < offsets.size() / 4; ++i) {
        const std::int32_t offset = GetInt32(offsets.data() + 4 * i);
        if (offset < 0 || size_t(offset) >= block.size())
            return "name entry " + std::to_string(i) + " at offset " + std::to_string(offset) +
                   " outside the name block";
        const auto* text = block.data() + offset;
        if (!std::memchr(text, 0, block.size() - size_t(offset)))
            return "name entry " + std::to_string(i) + " runs past the name block";
        names.emplace_back(reinterpret_cast<const char*>(text));
    }
    return {};
}

} // namespace

CAirwayList::CAirwayList(const std::string& dataRoot, const CDataFileAccess* access)
    : m_strDataRoot(dataRoot)
{
    if (!Load(access)) {
        m_nLeadingWord = -1;
        m_nCycle = 0;
        m_segments.clear();
        m_names.clear();
        m_segmentsByName.clear();
        m_firstSegmentOfName.clear();
        m_ends.clear();
    }
}

bool CAirwayList::Load(const CDataFileAccess* access)
{
    return ReadNavFile(access, kFileId, m_strDataRoot, "airway.dat", [this](CNavBlockReader& in) {
        // The segments and their ends go straight into the lists piece by
        // piece, so that no copy of the file's largest blocks is ever held;
        // they are checked once everything has been read, in the order a
        // whole-block reading would meet their problems.
        std::int32_t segmentCount = 0, nameCount = 0, nameBytes = 0, endCount = 0;
        std::vector<unsigned char> offsets, nameBlock;
        if (!in.Int(m_nLeadingWord, "the leading word") || !in.Int(m_nCycle, "the cycle") ||
            !in.BlockInPieces(segmentCount, kSegmentBytes, "segments",
                              [&](const unsigned char* piece, int items) {
                                  m_segments.reserve(size_t(segmentCount));
                                  AddSegments(piece, items);
                                  return true;
                              }) ||
            !in.Block(nameCount, 4, offsets, "name offsets") || !in.Block(nameBytes, 1, nameBlock, "name block") ||
            !in.BlockInPieces(endCount, kEndBytes, "segment ends", [&](const unsigned char* piece, int items) {
                m_ends.reserve(size_t(endCount));
                AddEnds(piece, items);
                return true;
            }))
            return in.GetProblem();

        if (std::string problem = ReadNameTexts(offsets, nameBlock, m_names); !problem.empty())
            return problem;
        // Each airway's segments are counted as they are checked, and then
        // laid out airway by airway in one block.
        m_firstSegmentOfName.assign(m_names.size() + 1, 0);
        for (std::int32_t s = 0; s < segmentCount; ++s) {
            const SAirwaySegment& segment = m_segments[size_t(s)];
            if (segment.nameIndex < -1 || segment.nameIndex >= nameCount)
                return "segment " + std::to_string(s) + " names entry " + std::to_string(segment.nameIndex) +
                       " of " + std::to_string(nameCount);
            if (!IsOnEarth(segment.startLatitude, segment.startLongitude) ||
                !IsOnEarth(segment.endLatitude, segment.endLongitude))
                return "segment " + std::to_string(s) + " lies off the earth";
            if (s > 0 && segment.startLatitude < m_segments[size_t(s) - 1].startLatitude)
                return "segment " + std::to_string(s) + " out of latitude order";
            if (segment.nameIndex >= 0)
                ++m_firstSegmentOfName[size_t(segment.nameIndex) + 1];
        }
        for (size_t name = 1; name < m_firstSegmentOfName.size(); ++name)
            m_firstSegmentOfName[name] += m_firstSegmentOfName[name - 1];
        m_segmentsByName.resize(size_t(m_firstSegmentOfName.back()));
        std::vector<std::int32_t> next(m_firstSegmentOfName.begin(), m_firstSegmentOfName.end() - 1);
        for (std::int32_t s = 0; s < segmentCount; ++s)
            if (const std::int32_t name = m_segments[size_t(s)].nameIndex; name >= 0)
                m_segmentsByName[size_t(next[size_t(name)]++)] = s;
        for (std::int32_t e = 0; e < endCount; ++e) {
            const SAirwaySegmentEnd& end = m_ends[size_t(e)];
            if (!IsOnEarth(end.latitude, end.longitude) ||
                !IsOnEarth(end.otherLatitude, end.otherLongitude))
                return "segment end " + std::to_string(e) + " lies off the earth";
            if (e > 0 && end.latitude < m_ends[size_t(e) - 1].latitude)
                return "segment end " + std::to_string(e) + " out of latitude order";
        }
        return std::string();
    });
}

void CAirwayList::AddSegments(const unsigned char* piece, int items)
{
    for (int i = 0; i < items; ++i) {
        const unsigned char* p = piece + size_t(i) * kSegmentBytes;
        SAirwaySegment& segment = m_segments.emplace_back();
        segment.startLatitude = GetDouble(p);
        segment.startLongitude = GetDouble(p + 8);
        segment.endLatitude = GetDouble(p + 16);
        segment.endLongitude = GetDouble(p + 24);
        segment.segmentClass = GetInt32(p + 32);
        segment.nameIndex = GetInt32(p + 36);
        segment.endKinds = GetInt16(p + 40);
    }
}

void CAirwayList::AddEnds(const unsigned char* piece, int items)
{
    for (int i = 0; i < items; ++i) {
        const unsigned char* p = piece + size_t(i) * kEndBytes;
        SAirwaySegmentEnd& end = m_ends.emplace_back();
        // The name up to its zero, or all eight bytes; the rest stays zero.
        static_assert(kEndNameBytes == 8 && sizeof end.airwayName > kEndNameBytes);
        PutUInt64(BytesBeforeZero(GetUInt64(p)), reinterpret_cast<unsigned char*>(end.airwayName));
        end.latitude = GetDouble(p + 8);
        end.longitude = GetDouble(p + 16);
        end.otherLatitude = GetDouble(p + 24);
        end.otherLongitude = GetDouble(p + 32);
        end.meaFt = GetInt32(p + 40);
        end.classFlags = GetInt32(p + 44);
    }
}

const SAirwaySegment& CAirwayList::Segment(int segment) const
{
    static const SAirwaySegment none;
    return segment >= 0 && segment < GetSegmentCount() ? m_segments[size_t(segment)] : none;
}

const std::string& CAirwayList::GetAirwayName(int segment) const
{
    static const std::string none;
    const std::int32_t entry = Segment(segment).nameIndex;
    return entry >= 0 ? m_names[size_t(entry)] : none;
}

std::string CAirwayList::NormalizeAirwayName(const std::string& airway)
{
    // The number reads as the C library reads it: leading blanks and a sign
    // allowed, 0 when there are no digits.
    const std::string rest = airway.size() > 1 ? airway.substr(1) : std::string();
    const long number = std::strtol(rest.c_str(), nullptr, 10);
    const int clamped = static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", clamped);
    return airway.substr(0, 1) + digits;
}

namespace {

// Mixes the bits of both coordinates; adding 0 makes -0 and +0, which compare
// equal, one position.
std::uint64_t PositionHash(double latitude, double longitude)
{
    std::uint64_t hash = std::bit_cast<std::uint64_t>(latitude + 0.0) * 0x9E3779B97F4A7C15ULL;
    hash ^= std::bit_cast<std::uint64_t>(longitude + 0.0) + (hash >> 29);
    hash *= 0xBF58476D1CE4E5B9ULL;
    return hash ^ (hash >> 31);
}

} // namespace

size_t CAirwayList::SlotOf(double latitude, double longitude) const
{
    const auto& slots = m_graph.slots;
    const size_t mask = slots.size() - 1;
    for (size_t slot = PositionHash(latitude, longitude) & mask;; slot = (slot + 1) & mask) {
        const std::int32_t number = slots[slot];
        if (number == kNoPoint)
            return slot;
        const CChartPoint& point = m_graph.points[size_t(number)];
        if (point.GetLatitude() == latitude && point.GetLongitude() == longitude)
            return slot;
    }
}

void CAirwayList::GrowSlots(size_t count) const
{
    m_graph.slots.assign(count, kNoPoint);
    for (size_t p = 0; p < m_graph.points.size(); ++p)
        m_graph.slots[SlotOf(m_graph.points[p].GetLatitude(), m_graph.points[p].GetLongitude())] = std::int32_t(p);
}

int CAirwayList::NumberGraphPoint(double latitude, double longitude) const
{
    // Looked up before a point is made: most positions are met more than once.
    const size_t slot = SlotOf(latitude, longitude);
    if (m_graph.slots[slot] != kNoPoint)
        return m_graph.slots[slot];
    const auto number = static_cast<std::int32_t>(m_graph.points.size());
    m_graph.points.emplace_back(latitude, longitude);
    m_graph.slots[slot] = number;
    if (2 * m_graph.points.size() > m_graph.slots.size())
        GrowSlots(2 * m_graph.slots.size());
    return number;
}

bool CAirwayList::BuildGraph() const
{
    const std::lock_guard<std::mutex> lock(m_graphLock);
    if (m_graphBuilt.load(std::memory_order_relaxed))
        return false;
    // From nothing: a build cut short (out of memory) leaves numbers given to
    // points that were never added.
    m_graph = SGraph();
    // Room for a point per two segment ends, as most positions end several
    // segments; grown when there are more.
    GrowSlots(std::bit_ceil(std::max<size_t>(m_ends.size(), 8)));
    m_graph.endPoints.resize(m_ends.size());
    GraphVector<std::int32_t> farPoints(m_ends.size());
    for (size_t e = 0; e < m_ends.size(); ++e) {
        // The ends of the segments at a point lie side by side, as the ends
        // are sorted by latitude: such an end takes the number of the one
        // before it without a look-up.
        const SAirwaySegmentEnd& end = m_ends[e];
        m_graph.endPoints[e] = e > 0 && end.latitude == m_ends[e - 1].latitude &&
                                       end.longitude == m_ends[e - 1].longitude
                                   ? m_graph.endPoints[e - 1]
                                   : NumberGraphPoint(end.latitude, end.longitude);
        farPoints[e] = NumberGraphPoint(end.otherLatitude, end.otherLongitude);
    }
    // Each point's trigonometry once, for the lengths of the segments at it,
    // and its unit vector from the same cosine of its latitude.
    GraphVector<SGreatCirclePoint> trigonometry(m_graph.points.size());
    m_graph.vectors.resize(m_graph.points.size());
    for (size_t p = 0; p < m_graph.points.size(); ++p) {
        const SGreatCirclePoint& point = trigonometry[p] = GreatCirclePointOf(m_graph.points[p]);
        m_graph.vectors[p] = {point.cosLatitude * std::cos(point.longitudeRad),
                              point.cosLatitude * std::sin(point.longitudeRad), std::sin(point.latitudeRad)};
    }
    IndexClasses(farPoints, trigonometry);
    m_graphBuilt.store(true, std::memory_order_release);
    return true;
}

void CAirwayList::IndexClasses(std::span<const std::int32_t> farPoints,
                               std::span<const SGreatCirclePoint> trigonometry) const
{
    // Both classes in each pass over the ends: they are the graph's largest
    // block. Each point's count becomes the end of its edges, and the edges
    // are put in from the last end back, each point's end moving down to its
    // first edge: the edges of a point stay in the order of its ends, with
    // no second table of places to fill them by.
    const auto& endPoints = m_graph.endPoints;
    for (SClassGraph& graph : m_graph.classGraphs)
        graph.firstEdges.assign(m_graph.points.size() + 1, 0);
    for (size_t e = 0; e < m_ends.size(); ++e)
        for (std::int32_t bit = 1; bit <= 2; ++bit)
            if (m_ends[e].classFlags & bit)
                ++m_graph.classGraphs[bit - 1].firstEdges[size_t(endPoints[e])];
    for (SClassGraph& graph : m_graph.classGraphs) {
        std::partial_sum(graph.firstEdges.begin(), graph.firstEdges.end(), graph.firstEdges.begin());
        graph.edges.resize(size_t(graph.firstEdges.back()));
    }
    for (size_t e = m_ends.size(); e-- > 0;) {
        const SAirwaySegmentEnd& end = m_ends[e];
        for (std::int32_t bit = 1; bit <= 2; ++bit) {
            if (!(end.classFlags & bit))
                continue;
            SClassGraph& graph = m_graph.classGraphs[bit - 1];
            SAirwayEdge& edge = graph.edges[size_t(--graph.firstEdges[size_t(endPoints[e])])];
            edge.toPoint = farPoints[e];
            edge.meaFt = end.meaFt;
        }
    }
    for (SClassGraph& graph : m_graph.classGraphs)
        MeasureEdges(graph, trigonometry);
}

void CAirwayList::MeasureEdges(SClassGraph& graph, std::span<const SGreatCirclePoint> trigonometry) const
{
    // Measured from the lower-numbered end, so that a segment is exactly as
    // long either way: a segment's way back, from a higher-numbered point,
    // takes the length its way out was given rather than working it out
    // again. The way out is looked for among a few segments only, so that a
    // point that ends very many costs no more than measuring them.
    constexpr std::int32_t kMostLookedAt = 32;
    const auto& edges = graph.edges;
    const auto& firstEdges = graph.firstEdges;
    const auto wayOut = [&](std::int32_t from, std::int32_t to) -> const SAirwayEdge* {
        const std::int32_t first = firstEdges[size_t(from)], last = firstEdges[size_t(from) + 1];
        if (last - first > kMostLookedAt)
            return nullptr;
        for (std::int32_t e = first; e < last; ++e)
            if (edges[size_t(e)].toPoint == to)
                return &edges[size_t(e)];
        return nullptr;
    };
    for (std::int32_t from = 0; from + 1 < std::int32_t(firstEdges.size()); ++from)
        for (std::int32_t e = firstEdges[size_t(from)]; e < firstEdges[size_t(from) + 1]; ++e) {
            SAirwayEdge& edge = graph.edges[size_t(e)];
            const SAirwayEdge* out = edge.toPoint < from ? wayOut(edge.toPoint, from) : nullptr;
            edge.lengthNm = out ? out->lengthNm
                                : SAirwayEdge::WholeGrainsNm(GreatCircleDistanceNm(
                                      trigonometry[size_t(std::min(from, edge.toPoint))],
                                      trigonometry[size_t(std::max(from, edge.toPoint))]));
        }
}

const CAirwayLandmarks& CAirwayList::GetGraphLandmarks(int classFlag) const
{
    static const CAirwayLandmarks none;
    const int bit = ClassBit(classFlag);
    if (!bit)
        return none;
    const size_t index = size_t(bit - 1);
    if (!m_landmarksBuilt[index].load(std::memory_order_acquire)) {
        const SClassGraph& graph = Graph().classGraphs[index];
        const std::lock_guard<std::mutex> lock(m_landmarksLock);
        if (!m_landmarksBuilt[index].load(std::memory_order_relaxed)) {
            m_landmarks[index].Build(graph.firstEdges, graph.edges);
            m_landmarksBuilt[index].store(true, std::memory_order_release);
        }
    }
    return m_landmarks[index];
}

int CAirwayList::FindGraphPoint(const CChartPoint& position) const
{
    const SGraph& graph = Graph();
    return graph.slots[SlotOf(position.GetLatitude(), position.GetLongitude())];
}

int CAirwayList::FindLatitudeIndex(double latitude) const
{
    return FindSortedLatitudeIndex(GetSegmentCount(), latitude,
                                   [this](int s) { return m_segments[size_t(s)].startLatitude; });
}

CAirwayList::Numbers CAirwayList::FindSegmentsOfAirway(const std::string& airway) const
{
    const std::string name = NormalizeAirwayName(airway);
    Numbers segments;
    for (size_t entry = 0; entry < m_names.size(); ++entry)
        if (m_names[entry].find(name) != std::string::npos)
            segments.insert(segments.end(), m_segmentsByName.begin() + m_firstSegmentOfName[entry],
                            m_segmentsByName.begin() + m_firstSegmentOfName[entry + 1]);
    return segments;
}

const SAirwaySegmentEnd* CAirwayList::GetSegmentPointAt(int end) const
{
    return end >= 0 && end < GetSegmentPointCount() ? &m_ends[size_t(end)] : nullptr;
}

int CAirwayList::FindPointLatitudeIndex(double latitude) const
{
    if (m_segments.empty())
        return 0;
    return FindSortedLatitudeIndex(GetSegmentPointCount(), latitude,
                                   [this](int e) { return m_ends[size_t(e)].latitude; });
}

CCoreList* CAirwayList::GetPointsInRect(const CChartRect& box, int classFlag) const
{
    const auto& endPoints = Graph().endPoints;
    std::unordered_set<std::int32_t> seen;
    auto* points = new CCoreList;
    for (int e = FindPointLatitudeIndex(box.GetSouth()); e < GetSegmentPointCount(); ++e) {
        const SAirwaySegmentEnd& end = m_ends[size_t(e)];
        if (end.latitude > box.GetNorth())
            break;
        if (!OfClass(end, classFlag))
            continue;
        const CChartPoint position(end.latitude, end.longitude);
        if (box.ContainsPoint(position) && seen.insert(endPoints[size_t(e)]).second)
            points->Add(new CChartPoint(position));
    }
    return points;
}

CCoreList* CAirwayList::GetNeighbours(const CChartPoint& point, int classFlag, int altitudeFt) const
{
    std::vector<CChartPoint> positions;
    AddNeighbourPositions(point, classFlag, altitudeFt, positions);
    auto* neighbours = new CCoreList;
    for (const CChartPoint& position : positions)
        neighbours->Add(new CAirwaySegmentPoint(position));
    return neighbours;
}

void CAirwayList::AddNeighbourPositions(const CChartPoint& point, int classFlag, int altitudeFt,
                                        std::vector<CChartPoint>& out) const
{
    const int from = FindGraphPoint(point);
    if (from < 0)
        return;
    for (const SAirwayEdge& edge : GetGraphEdges(from, classFlag))
        if (EdgeAllows(edge, altitudeFt))
            out.push_back(GetGraphPoint(edge.toPoint));
}

CAirwayList::Numbers CAirwayList::FindSegmentPointsAt(const CChartPoint& point, int classFlag) const
{
    Numbers ends;
    for (int e = FindPointLatitudeIndex(point.GetLatitude() - kPointBelow); e < GetSegmentPointCount(); ++e) {
        const SAirwaySegmentEnd& end = m_ends[size_t(e)];
        if (point.GetLatitude() - end.latitude > kPointBelow)
            continue;
        if (end.latitude - point.GetLatitude() > kPointAbove)
            break;
        if (std::fabs(end.longitude - point.GetLongitude()) < kPointAcross && OfClass(end, classFlag))
            ends.push_back(static_cast<DWORD>(e));
    }
    return ends;
}
