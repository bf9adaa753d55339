#pragma once
// The published airways ("airway.dat") twice over: as segments, for drawing
// and for finding an airway by name, and as segment ends sorted by latitude,
// the graph that the airway router walks and with which the navigation log
// names the airway between two points. The segments are read at load; the
// graph is numbered once, when first asked for, by whichever thread asks
// first. Then only read.
//
// Class arguments: 1 asks for low airways (segment-end flag 1), 0 for high
// airways (flag 2); any other value matches nothing. Every list returned is
// new and belongs to the caller with its items.

#include "AirwayEdge.h"
#include "AirwayLandmarks.h"
#include "BlockPool.h"
#include "ChartPoint.h"
#include "CoreObject.h"
#include "Types.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

class CChartRect;
class CCoreList;
class CDataFileAccess;
struct SGreatCirclePoint;
extern CDataFileAccess* theDataFileAccess;

// A segment: its two ends, its class (1 low, 2 high), the name entry of its
// airway (-1 for none) and the kinds of its ends (bits 8 to 11 the first's,
// 0 to 3 the second's).
struct SAirwaySegment {
    double startLatitude = 0;
    double startLongitude = 0;
    double endLatitude = 0;
    double endLongitude = 0;
    std::int32_t segmentClass = 0;
    std::int32_t nameIndex = -1;
    std::int16_t endKinds = 0;
};

// One end of a segment, as the graph sees it.
struct SAirwaySegmentEnd {
    char airwayName[9] = {};   // as stored, a letter and three digits (V004)
    double latitude = 0;
    double longitude = 0;
    double otherLatitude = 0;
    double otherLongitude = 0;
    std::int32_t meaFt = 0;       // minimum en-route altitude of the segment
    std::int32_t classFlags = 0;  // 1 low airway, 2 high airway
};

// A position on the unit sphere.
struct SUnitVector {
    double x = 0, y = 0, z = 0;
};

class CAirwayList : public CCoreObject {
public:
    static constexpr std::int32_t kFileId = 119;

    using Numbers = std::vector<DWORD>;

    // Reads "airway.dat" of file id 119 below the data root. A missing file,
    // or one that fails its checks (logged), leaves the list empty.
    explicit CAirwayList(const std::string& dataRoot, const CDataFileAccess* access = theDataFileAccess);
    CAirwayList(const CAirwayList&) = delete;
    CAirwayList& operator=(const CAirwayList&) = delete;

    // The stored form of an airway as a user types it: its first character
    // and the number after it with at least three digits (V4 gives V004).
    static std::string NormalizeAirwayName(const std::string& airway);

    // Segments; 0 or the empty text for a number that is no segment.
    int GetSegmentCount() const { return static_cast<int>(m_segments.size()); }
    double GetSegmentStartLatitude(int segment) const { return Segment(segment).startLatitude; }
    double GetSegmentStartLongitude(int segment) const { return Segment(segment).startLongitude; }
    double GetSegmentEndLatitude(int segment) const { return Segment(segment).endLatitude; }
    double GetSegmentEndLongitude(int segment) const { return Segment(segment).endLongitude; }
    int GetSegmentClass(int segment) const { return Segment(segment).segmentClass; }
    int GetSegmentEndKinds(int segment) const { return Segment(segment).endKinds; }
    const std::string& GetAirwayName(int segment) const;
    // The segment just before the first whose first end lies at or above the
    // latitude; 0 for none.
    int FindLatitudeIndex(double latitude) const;
    // The segments of every airway whose stored name contains the normalised
    // airway, airway by airway in name order, each in segment order.
    Numbers FindSegmentsOfAirway(const std::string& airway) const;

    // Segment ends (the graph).
    int GetSegmentPointCount() const { return static_cast<int>(m_ends.size()); }
    // The record of a segment end; null for a number that is no end.
    const SAirwaySegmentEnd* GetSegmentPointAt(int end) const;
    // As FindLatitudeIndex, over the segment ends.
    int FindPointLatitudeIndex(double latitude) const;
    // New CChartPoint objects: the distinct segment ends of the class inside
    // the box (edges included), by latitude.
    CCoreList* GetPointsInRect(const CChartRect& box, int classFlag) const;
    // New CAirwaySegmentPoint objects, the far end of every segment of the
    // class with an end exactly at the point whose minimum en-route altitude
    // is not above the altitude (feet; -1: any).
    CCoreList* GetNeighbours(const CChartPoint& point, int classFlag, int altitudeFt) const;
    // The same far ends appended to out as positions, with nothing allocated
    // for each: the path search's step.
    void AddNeighbourPositions(const CChartPoint& point, int classFlag, int altitudeFt,
                               std::vector<CChartPoint>& out) const;

    // The graph by number: every distinct position of a segment end or its
    // far end, numbered once on first use, with the segments leaving it in
    // the order of the segment ends.
    int GetGraphPointCount() const { return static_cast<int>(Graph().points.size()); }
    // The number of the graph point exactly at the position; -1 for none.
    int FindGraphPoint(const CChartPoint& position) const;
    const CChartPoint& GetGraphPoint(int point) const { return Graph().points[size_t(point)]; }
    // The point as a unit vector from the earth's centre: the straight line
    // between two such points is never longer than their great circle.
    const SUnitVector& GetGraphVector(int point) const { return Graph().vectors[size_t(point)]; }
    // The segments of the class (a class argument, 1 low or 0 high) leaving
    // the point; none for another class.
    std::span<const SAirwayEdge> GetGraphEdges(int point, int classFlag) const
    {
        const int bit = ClassBit(classFlag);
        if (!bit)
            return {};
        const SClassGraph& graph = Graph().classGraphs[bit - 1];
        return {graph.edges.data() + graph.firstEdges[size_t(point)],
                graph.edges.data() + graph.firstEdges[size_t(point) + 1]};
    }
    // Lower bounds on the ways over the segments of the class (a class
    // argument); none for another class. Worked out at the first call for the
    // class, by whichever thread calls first: only the route search reads
    // them, and they take longer than the rest of the graph.
    const CAirwayLandmarks& GetGraphLandmarks(int classFlag) const;
    // Numbers the graph now, on the caller's thread, rather than at the first
    // route or airway query: the data loader calls it once it has handed the
    // lists over, while another thread may be reading the list. True when this
    // call numbered it; false when it was already.
    // The landmarks are left for the first route search.
    bool BuildGraph() const;
    // Whether the edge's minimum en-route altitude is not above the altitude
    // (feet; -1: any).
    static bool EdgeAllows(const SAirwayEdge& edge, int altitudeFt)
    {
        return altitudeFt == -1 || edge.meaFt <= altitudeFt;
    }
    // The segment-end flag a class argument asks for; 0 matches nothing.
    static std::int32_t ClassBit(int classFlag) { return classFlag == 1 ? 1 : classFlag == 0 ? 2 : 0; }

    // The segment ends of the class within 0.00001 degree of the point in
    // longitude, and from 0.00001 below to 0.000001 above it in latitude.
    Numbers FindSegmentPointsAt(const CChartPoint& point, int classFlag) const;

    std::int32_t GetLeadingWord() const { return m_nLeadingWord; }
    std::int32_t GetCycle() const { return m_nCycle; }
    const std::string& GetDataRoot() const { return m_strDataRoot; }

private:
    // The segments of one class by the point they leave, so that the path
    // search reads none of the other class.
    // The graph's larger blocks share the huge pages of the pool of list
    // blocks: numbered in a fresh process, small pages would cost the first
    // route a page fault per 4 kB.
    template <typename T>
    using GraphVector = std::vector<T, CPooledBlockAllocator<T>>;
    struct SClassGraph {
        GraphVector<std::int32_t> firstEdges;   // per point, then one past the last edge
        GraphVector<SAirwayEdge> edges;
    };
    struct SGraph {
        GraphVector<std::int32_t> endPoints;   // graph point of each segment end
        GraphVector<CChartPoint> points;
        GraphVector<SUnitVector> vectors;      // of each graph point
        // The points' numbers by position (exact equality of both
        // coordinates), open-addressed: kNoPoint in an empty slot, and never
        // more than half the slots taken.
        GraphVector<std::int32_t> slots;
        SClassGraph classGraphs[2];            // low, high
    };
    static constexpr std::int32_t kNoPoint = -1;

    bool Load(const CDataFileAccess* access);
    void AddSegments(const unsigned char* piece, int items);
    void AddEnds(const unsigned char* piece, int items);
    const SAirwaySegment& Segment(int segment) const;
    // The graph, numbered on the first call.
    const SGraph& Graph() const
    {
        if (!m_graphBuilt.load(std::memory_order_acquire))
            BuildGraph();
        return m_graph;
    }
    // The segments of the low and the high class by the point they leave.
    void IndexClasses(std::span<const std::int32_t> farPoints, std::span<const SGreatCirclePoint> trigonometry) const;
    // Gives every segment of the class its length, from the trigonometry of
    // each graph point.
    void MeasureEdges(SClassGraph& graph, std::span<const SGreatCirclePoint> trigonometry) const;
    int NumberGraphPoint(double latitude, double longitude) const;
    // The slot of the graph point at the position, or the empty slot where
    // it would go.
    size_t SlotOf(double latitude, double longitude) const;
    void GrowSlots(size_t count) const;

    std::int32_t m_nLeadingWord = -1;
    // Kept in the pool of list blocks, each taken whole as the file is read.
    std::vector<SAirwaySegment, CPooledBlockAllocator<SAirwaySegment>> m_segments;
    std::vector<std::string> m_names;                  // texts of the name entries
    // The segment numbers of each name entry, entry by entry: those of entry
    // n from m_firstSegmentOfName[n] to the start of entry n + 1's.
    std::vector<std::int32_t> m_segmentsByName;
    std::vector<std::int32_t> m_firstSegmentOfName;
    std::vector<SAirwaySegmentEnd, CPooledBlockAllocator<SAirwaySegmentEnd>> m_ends;
    mutable std::mutex m_graphLock;                    // held while the graph is numbered
    mutable std::atomic<bool> m_graphBuilt{false};
    mutable SGraph m_graph;
    mutable std::mutex m_landmarksLock;                // held while landmarks are worked out
    mutable std::atomic<bool> m_landmarksBuilt[2] = {false, false};   // low, high
    mutable CAirwayLandmarks m_landmarks[2];
    std::string m_strDataRoot;
    std::int32_t m_nCycle = 0;
};
