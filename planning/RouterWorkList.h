#pragma once
// The open nodes of the airway path search, least estimate first (the length
// flown so far plus the great-circle distance still to go); nodes of equal
// estimate leave in the order they came. It borrows its nodes.
//
// A binary heap: a node whose cost falls is listed again under a new ticket,
// and the entry it leaves behind is passed over when it comes up.

#include <cstdint>
#include <vector>

class CAirwayRouteSegment;

class CRouterWorkList {
public:
    // Takes the first node off the list and marks it closed; null when empty.
    CAirwayRouteSegment* TakeFirst();
    // Puts a node whose cost has fallen back in order, whether it is still
    // listed or has left already.
    void Reorder(CAirwayRouteSegment* node);
    void Insert(CAirwayRouteSegment* node);
    void RemoveAll();

private:
    struct SEntry {
        double estimate;
        std::uint64_t ticket;   // later tickets leave after earlier ones of equal estimate
        CAirwayRouteSegment* node;
    };
    // The heap's order: the entry that leaves later compares greater.
    static bool LeavesLater(const SEntry& a, const SEntry& b);

    std::vector<SEntry> m_heap;
    std::uint64_t m_nNextTicket = 0;
};
