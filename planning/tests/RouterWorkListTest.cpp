#include "RouterWorkList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Least estimate first; of equal estimates the one flown farther; equal in
// both, the one listed first.
TEST(RouterWorkList, LeastEstimateThenFarthestFlownThenFirstListed)
{
    CRouterWorkList list;
    // point, estimate, flown
    const struct {
        int point;
        double estimate, flown;
    } listed[] = {{1, 10, 2}, {2, 10, 7}, {3, 9, 0}, {4, 10, 2}, {5, 10, 7}, {6, 11, 11}};
    for (const auto& entry : listed)
        list.Insert(entry.point, entry.estimate, entry.flown);

    std::vector<int> order;
    int point = 0;
    CRouterWorkList::Ticket ticket = 0;
    while (list.TakeFirst(point, ticket))
        order.push_back(point);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 5, 1, 4, 6}));
}

} // namespace
