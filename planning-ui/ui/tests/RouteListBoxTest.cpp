// The route list marks the trip's active point only while a GPS receiver
// is active.

#include "IconList.h"
#include "QzPaths.h"
#include "RouteListBox.h"
#include "TripDialogFixture.h"

#include <QImage>

namespace {

class RouteListBoxTest : public TripDialogTest {};

// Pixels of a row that differ between two pictures of the list.
int ChangedInRow(const QImage& before, const QImage& after, int row)
{
    int changed = 0;
    for (int y = row * CRouteListRows::kRowHeight; y < (row + 1) * CRouteListRows::kRowHeight; ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

TEST_F(RouteListBoxTest, TheActivePointIsMarkedOnlyWhileAReceiverIsActive)
{
    CIconList icons(std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat");
    AddLeg({"KAAA", "BBB", "KCCC"});
    trip->SetActiveIndex(1);
    CRouteListBox list;
    list.SetIcons(&icons);
    list.SetTrip(trip.get());
    bool active = false;
    list.SetDeviceActive([&] { return active; });
    list.resize(200, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QImage idle = list.viewport()->grab().toImage();
    active = true;
    const QImage flying = list.viewport()->grab().toImage();

    EXPECT_EQ(ChangedInRow(idle, flying, 0), 0);
    EXPECT_GT(ChangedInRow(idle, flying, 1), 10) << "the active point carries the arrow";
    EXPECT_EQ(ChangedInRow(idle, flying, 2), 0);
    EXPECT_EQ(ChangedInRow(idle, flying, 3), 0) << "the insertion row keeps its mark alone";
    icons.DeleteAll();
}

} // namespace
