#pragma once
// The open points of the airway path search, by their graph numbers, least
// estimate first (the length flown so far plus the least still to fly). Of
// points of equal estimate the one flown farther leaves first: its bound
// says it is the nearer the target, and the target itself, flown farthest,
// leaves before the points that only tie with it; points equal in both leave
// in the order they were listed.
//
// A heap of four children to a node: half the levels of a binary heap, and
// the four children of a node side by side in memory, so that taking the
// first entry reads fewer scattered entries. A point whose estimate falls is
// listed again under a new ticket; the search keeps each point's latest
// ticket and passes over an entry whose ticket is no longer its point's.

#include <cstddef>
#include <cstdint>
#include <vector>

class CRouterWorkList {
public:
    using Ticket = std::uint32_t;

    void RemoveAll();
    // Lists the point under the estimate and the length flown to it; the
    // ticket it answers tells this listing from the point's others.
    Ticket Insert(int point, double estimate, double flown);
    // Takes the entry that leaves first off the list into point and ticket;
    // false when the list is empty.
    bool TakeFirst(int& point, Ticket& ticket);

private:
    struct SEntry {
        double estimate;
        double flown;
        Ticket ticket;   // later tickets leave after earlier ones of equal estimate and flown
        std::int32_t point;
    };
    // The heap's order: the entry that leaves later compares greater.
    struct SLeavesLater {
        bool operator()(const SEntry& a, const SEntry& b) const
        {
            if (a.estimate != b.estimate)
                return a.estimate > b.estimate;
            if (a.flown != b.flown)
                return a.flown < b.flown;
            return a.ticket > b.ticket;
        }
    };

    static constexpr size_t kChildren = 4;

    std::vector<SEntry> m_heap;
    Ticket m_nNextTicket = 0;
};
