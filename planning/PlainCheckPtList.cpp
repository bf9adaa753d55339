/*
 * Searches depth first for connected segments and returns their indices as text. FindChainFrom
 * expands one candidate at a time: it records the segment's start, collects the segments that
 * begin at its end, drops those leading back to a recorded position and recurses on the rest. The
 * recorded positions are shared by all branches and stay after a dead end, so a used list would
 * hamper a second search.
 */
#include "PlainCheckPtList.h"

#include "PlainCheckPt.h"

#include <algorithm>

namespace {

// Every step of a chain expands a new segment start, so a chain is never
// longer than the airway; this bound only keeps a damaged airway file from
// exhausting the stack.
constexpr int kMaxChainDepth = 4000;

bool ValidIndex(const CAirwayList::Numbers& segments, int index)
{
    return index >= 0 && static_cast<size_t>(index) < segments.size();
}

} // namespace

CPlainCheckPtList::~CPlainCheckPtList()
{
    DeleteAll();
}

std::string CPlainCheckPtList::FindChain(const CAirwayList::Numbers& segments, const Indices& from,
                                         const Indices& to)
{
    return FindChainFrom(segments, from, to, 0);
}

std::string CPlainCheckPtList::FindChainFrom(const CAirwayList::Numbers& segments, const Indices& from,
                                             const Indices& to, int depth)
{
    // The whole level is tested before anything is expanded, so from {3, 5} with to {5} gives "5"
    // without trying 3. It also comes before the depth check, so a chain may still end at the
    // deepest level.
    for (int f : from) {
        if (std::find(to.begin(), to.end(), f) != to.end())
            return std::to_string(f);
    }
    if (depth >= kMaxChainDepth)
        return {};
    for (int f : from) {
        if (!ValidIndex(segments, f))
            continue;
        // Must come before RemoveVisited: after a segment from A to B, one from B back to A is
        // dropped only because A is already recorded.
        AddVisited(static_cast<int>(segments[f]));
        Indices next;
        FindSuccessors(segments, next, f);
        RemoveVisited(segments, next);
        const std::string rest = FindChainFrom(segments, next, to, depth + 1);
        // A chain found holds at least one number, so empty text can stand for a dead end. Index 2
        // before "7 4" gives "2 7 4".
        if (!rest.empty())
            return std::to_string(f) + " " + rest;
    }
    return {};
}

void CPlainCheckPtList::AddVisited(int segment)
{
    Add(new CPlainCheckPt(m_airways.GetSegmentStartLatitude(segment), m_airways.GetSegmentStartLongitude(segment)));
}

void CPlainCheckPtList::FindSuccessors(const CAirwayList::Numbers& segments, Indices& out, int index) const
{
    if (!ValidIndex(segments, index))
        return;
    const int segment = static_cast<int>(segments[index]);
    const double endLatitude = m_airways.GetSegmentEndLatitude(segment);
    const double endLongitude = m_airways.GetSegmentEndLongitude(segment);
    for (size_t i = 0; i < segments.size(); ++i) {
        const int other = static_cast<int>(segments[i]);
        if (m_airways.GetSegmentStartLatitude(other) == endLatitude &&
            m_airways.GetSegmentStartLongitude(other) == endLongitude)
            out.push_back(static_cast<int>(i));
    }
}

void CPlainCheckPtList::RemoveVisited(const CAirwayList::Numbers& segments, Indices& indices) const
{
    // The indices left keep their order, so the search tries them in segment-list order.
    std::erase_if(indices, [&](int index) {
        if (!ValidIndex(segments, index))
            return true;
        const int segment = static_cast<int>(segments[index]);
        return IsVisited(m_airways.GetSegmentEndLatitude(segment), m_airways.GetSegmentEndLongitude(segment));
    });
}

bool CPlainCheckPtList::IsVisited(double latitude, double longitude) const
{
    for (int i = 0; i < GetSize(); ++i) {
        const auto* point = static_cast<const CPlainCheckPt*>(GetAt(i));
        if (point->GetLatitude() == latitude && point->GetLongitude() == longitude)
            return true;
    }
    return false;
}
