// The route list marks the trip's active point only while a GPS receiver
// is active, and its menu offers the approaches of an airport that has plates.

#include "ChartFileWriter.h"
#include "ChartGlobals.h"
#include "FilledImage.h"
#include "IconList.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "Plates.h"
#include "QzPaths.h"
#include "RouteListBox.h"
#include "TripDialogFixture.h"

#include <QImage>
#include <QMenu>

namespace {

// Shows the route list in a real window over a three-point trip and judges it by its pixels and
// its menu entries. One test pictures the list before and after a receiver becomes active and
// counts the changed pixels row by row. The other writes a plate book to disk, loads it,
// right-clicks each row and follows the triggered entry to the notify receiver. The list,
// thePlates and the application hold plain pointers to objects local to the test, so these must
// last until the final picture or click.
class RouteListBoxTest : public TripDialogTest {};

// Pixels of a row that differ between two pictures of the list.
int ChangedInRow(const QImage& before, const QImage& after, int row)
{
    int changed = 0;
    // Row r covers the lines from r times the row height up to, but not including, the next row's
    // first. Both pictures must have the same size and reach down to that row, as pixel() is valid
    // only inside the image.
    for (int y = row * CRouteListRows::kRowHeight; y < (row + 1) * CRouteListRows::kRowHeight; ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    return changed;
}

TEST_F(RouteListBoxTest, TheActivePointIsMarkedOnlyWhileAReceiverIsActive)
{
    CIconList icons(std::string(qz::SourceDir()) + "/data/Services/Quazel/images/images.dat");
    AddLeg({"KAAA", "BBB", "KCCC"});
    // Index 1 is BBB, which stands in row 1 of the list.
    trip->SetActiveIndex(1);
    CRouteListBox list;
    list.SetIcons(&icons);
    list.SetTrip(trip.get());
    bool active = false;
    // The flag is captured by reference and asked for when the list paints. Changing it and
    // grabbing again is therefore enough, with no call to tell the list.
    list.SetDeviceActive([&] { return active; });
    list.resize(200, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QImage idle = list.viewport()->grab().toImage();
    active = true;
    const QImage flying = list.viewport()->grab().toImage();

    EXPECT_EQ(ChangedInRow(idle, flying, 0), 0);
    // More than 10 pixels is a loose bound: it proves that something was drawn without tying the
    // test to the icon's exact shape.
    EXPECT_GT(ChangedInRow(idle, flying, 1), 10) << "the active point carries the arrow";
    EXPECT_EQ(ChangedInRow(idle, flying, 2), 0);
    EXPECT_EQ(ChangedInRow(idle, flying, 3), 0) << "the insertion row keeps its mark alone";
    icons.DeleteAll();
}

// Records which point the approaches were asked for.
class CApproachRecorder : public NotifyRecorder {
public:
    int OnAppNotify(int code, void* data) override
    {
        // The data pointer is read as a waypoint for this code alone. The identifier is copied
        // out, so the recorder keeps no pointer into the trip.
        if (code == NOTIFY_SHOW_APPROACHES)
            shownIdent = static_cast<const CWaypoint*>(data)->GetIdent();
        // Passed on so that the base class still records the code, which Count relies on.
        return NotifyRecorder::OnAppNotify(code, data);
    }
    std::string shownIdent;
};

TEST_F(RouteListBoxTest, TheMenuOffersTheApproachesOfAnAirportWithPlates)
{
    // The plate borrows this image through a raw pointer, so the owner has to live until the book
    // is written.
    const std::unique_ptr<CGDImage> page = FilledImage(40, 60, 0x224466);
    SPlatePage plate;
    plate.record.ident = "AAA";   // plates are filed without the K
    plate.record.title = "ILS RWY 16";
    plate.image = page.get();
    WritePlateBook(FolderAt("TPPs"), "NW1", 5, "2026:01:22", {plate}, {});
    CPlates plates;
    plates.LoadBooks(FolderAt(""), false);
    thePlates = &plates;
    CApproachRecorder recorder;
    app->SetNotifyReceiver(&recorder);
    AddLeg({"KAAA", "BBB", "KCCC"});
    CRouteListBox list;
    list.SetTrip(trip.get());
    list.resize(200, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    // Row 0 is the airport whose plate was filed as AAA, row 1 is BBB, and row 2 is an airport
    // with no plates, which must be treated like BBB.
    const struct {
        int row;
        const char* entry;
        bool enabled;
    } cases[] = {{0, "View Approaches", true}, {1, "No Approaches", false}, {2, "No Approaches", false}};
    for (const auto& c : cases) {
        // The click tells the list which row the menu is about. The menu is then built directly,
        // since one popped up would wait for the user.
        QTest::mouseClick(list.viewport(), Qt::RightButton, {}, {40, c.row * CRouteListRows::kRowHeight + 8});
        QMenu* menu = list.BuildContextMenu();
        ASSERT_NE(menu, nullptr);
        QAction* approaches = nullptr;
        // Finds the entry by its command number, not its text, because the text is what is being
        // tested. It stays null if no entry has the number.
        for (QAction* action : menu->actions())
            approaches = action->data().toInt() == CRouteListBox::kApproaches ? action : approaches;
        ASSERT_NE(approaches, nullptr) << c.row;
        EXPECT_EQ(approaches->text().toStdString(), c.entry) << c.row;
        EXPECT_EQ(approaches->isEnabled(), c.enabled) << c.row;
        if (c.enabled)
            approaches->trigger();
    }
    // Only row 0 was enabled and triggered, so one request is expected.
    EXPECT_EQ(recorder.Count(NOTIFY_SHOW_APPROACHES), 1);
    EXPECT_EQ(recorder.shownIdent, "KAAA");
    // The recorder and the plates are local, so both shared pointers are cleared before they are
    // destroyed.
    app->SetNotifyReceiver(nullptr);
    thePlates = nullptr;
}

} // namespace
