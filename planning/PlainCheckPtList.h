#pragma once
// The search for a chain of connected segments along one airway, from the
// segments near a typed route's first point to those near its second. An
// airway's segments are stored in no useful order, so the search runs depth
// first and remembers every segment start it has expanded (in the order
// visited), which keeps it from running in a circle. One list per search; it
// owns its checkpoints.
//
// A segment list holds airway-list segment numbers; an index is a position in
// that list. Positions are compared exactly.

#include "AirwayList.h"
#include "CoreList.h"

#include <string>
#include <vector>

class CPlainCheckPtList : public CCoreList {
public:
    using Indices = std::vector<int>;

    // The airway list is borrowed for the search.
    explicit CPlainCheckPtList(const CAirwayList& airways) : m_airways(airways) {}
    ~CPlainCheckPtList() override;
    CPlainCheckPtList(const CPlainCheckPtList&) = delete;
    CPlainCheckPtList& operator=(const CPlainCheckPtList&) = delete;

    // Indices, "%d" each and one blank apart, of consecutive segments (each
    // starting where the one before ends) from one of the from indices to one
    // of the to indices: the first such chain met, not the shortest. Empty
    // when there is none.
    std::string FindChain(const CAirwayList::Numbers& segments, const Indices& from, const Indices& to);
    // Remembers the segment's start as expanded.
    void AddVisited(int segment);
    // Appends, in list order, every index whose segment starts exactly where
    // the given index's segment ends.
    void FindSuccessors(const CAirwayList::Numbers& segments, Indices& out, int index) const;
    // Drops every index whose segment ends at an expanded position.
    void RemoveVisited(const CAirwayList::Numbers& segments, Indices& indices) const;

private:
    std::string FindChainFrom(const CAirwayList::Numbers& segments, const Indices& from, const Indices& to,
                              int depth);
    bool IsVisited(double latitude, double longitude) const;

    const CAirwayList& m_airways;
};
