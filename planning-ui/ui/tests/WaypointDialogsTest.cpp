// The waypoint dialogs as the pilot uses them: the emergency list, the user
// waypoint list and editor, SID and STAR selection, the search and the
// waypoint information.

#include "EmergencyLandDlg.h"
#include "InfoCoreDlg.h"
#include "InfoDlg.h"
#include "AptDiagramList.h"
#include "ChartFileWriter.h"
#include "ChartGlobals.h"
#include "FilledImage.h"
#include "LandAirportDlg.h"
#include "NotifyCodes.h"
#include "SearchDlg.h"
#include "SelectStarDlg.h"
#include "SidStarList.h"
#include "DataFileAccess.h"
#include "QzPaths.h"
#include "TripDialogFixture.h"
#include "UserWaypoint.h"
#include "UserWaypointDlg.h"
#include "UserWaypointList.h"
#include "UserWaypointListDlg.h"
#include "WaypointCommands.h"
#include "SelectWaypointDlg.h"
#include "NavListGlobals.h"
#include "Waypoint.h"
#include "WaypointListBox.h"

#include "AirportListBase.h"
#include "CutTableTexts.h"
#include "ListCtrlEx.h"
#include "NotifyRecorder.h"
#include "ChartRect.h"
#include "File.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>

#include <cstdlib>
#include <filesystem>
#include <tuple>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Records the notifications the dialogs send, taking over the points sent to
// be added to the route.
class CPointRecorder : public NotifyRecorder {
public:
    // Frees the points taken over in OnAppNotify. It runs when the fixture goes, after the test
    // body has looked at them.
    ~CPointRecorder() override { added.DeleteAll(); }
    int OnAppNotify(int code, void* data) override
    {
        // The cast holds for this code alone, whose data must be a waypoint the receiver may
        // delete. The code is passed on below as well, so it is recorded like the others.
        if (code == NOTIFY_MAP_CLICK)
            added.Add(static_cast<CWaypoint*>(data));
        return NotifyRecorder::OnAppNotify(code, data);
    }
    CCoreList added;
};

// The search's only source: a user waypoint list holding HOME.
struct SHomeSearch {
    // sources keeps the address of the points member, so this object must stay where it was made:
    // a copy would still search the first one's list.
    explicit SHomeSearch(const std::string& folder) : points(folder)
    {
        auto* home = new CUserWaypoint;
        home->SetIdent("HOME");
        home->SetName("Home strip");
        points.Add(home);
        sources.userPoints = &points;
    }
    ~SHomeSearch() { points.DeleteAll(); }
    CUserWaypointList points;
    SWaypointSearchSources sources;
};

// Adds to the trip fixture a receiver for what the dialogs send to the application, and helpers
// that feed and read them. A test sets its handler with AnswerNextModal, then calls DoModal, which
// runs the handler while the dialog is open. What the dialog left behind is checked after it
// returns.
class WaypointDialogsTest : public TripDialogTest {
protected:
    void SetUp() override
    {
        TripDialogTest::SetUp();
        app->SetNotifyReceiver(&recorder);
    }
    // The application holds a plain pointer to the recorder, a member of this fixture, so the
    // pointer is taken back before the fixture goes.
    void TearDown() override
    {
        app->SetNotifyReceiver(nullptr);
        TripDialogTest::TearDown();
    }
    // Select SID on the trip's first leg: the first procedure chosen, then
    // the button pressed.
    void PickFirstSid(int button)
    {
        // The trip needs its first leg before this is called, and a SID list must be installed for
        // row 0 to exist. The result of DoModal is dropped, so callers judge by the route.
        CSelectStarDlg dialog(*trip, nullptr);
        dialog.SetSidMode(1);
        AnswerNextModal([&](QWidget*) {
            Control<QListWidget>(&dialog, CSelectStarDlg::kProceduresId)->setCurrentRow(0);
            Click(&dialog, button);
        });
        dialog.DoModal();
    }
    // Airports of a made-up list, 0.05 degree apart north of the aircraft.
    CEmergencyAirports::AirportSearch Airports(int count)
    {
        // The numbering runs against the distance. With count 3, K0 lies at 47.15, K1 at 47.10 and
        // K2 at 47.05, which is 9, 6 and 3 nm from an aircraft at 47.0.
        return [count](const CChartRect& box, CCoreList& out) {
            for (int i = 0; i < count; ++i) {
                const double latitude = 47.0 + 0.05 * (count - i);
                // Honouring the box is what lets a test drop airports from the list by moving the
                // aircraft. Longitude is not looked at. The points are new on each call, and the
                // list they go into takes them.
                if (latitude <= box.GetNorth() && latitude >= box.GetSouth())
                    out.Add(new CWaypoint("K" + std::to_string(i), "FIELD", CChartPoint(latitude, -122.0),
                                          CWaypoint::kAirport, 16, 2, -1));
            }
        };
    }
    // Reads the rows from top to bottom as they stand now, so the result also tells the sort
    // order.
    static QStringList Column(const QWidget* dialog, int id, int column)
    {
        QStringList texts;
        const auto* list = Control<QTreeWidget>(dialog, id);
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            texts << list->topLevelItem(row)->text(column);
        return texts;
    }

    CPointRecorder recorder;
};

// Two dialogs run in turn. The first has no airports and can only be cancelled; the second is
// refreshed with the aircraft at two further places before its selected airport is taken.
TEST_F(WaypointDialogsTest, EmergencyLandNeedsAnAirportAndHandsOverTheSelectedOne)
{
    CEmergencyLandDlg empty(Airports(0), nullptr, [] { return CChartPoint(47.0, -122.0); }, nullptr);
    AnswerNextModal([&](QWidget*) {
        Click(&empty, IDOK);
        EXPECT_TRUE(empty.isVisible()) << "with no airport EMERGENCY LAND does nothing";
        EXPECT_FALSE(Control(&empty, CEmergencyLandDlg::kFilterId)->isEnabled()) << "no filter editor given";
        Click(&empty, IDCANCEL);
    });
    EXPECT_EQ(empty.DoModal(), IDCANCEL);
    // The whole record is compared, so the cancelled dialog sent the clear code once and nothing
    // else.
    EXPECT_EQ(recorder.codes, std::vector<int>{NOTIFY_EMERGENCY_CLEAR});

    // The dialog's position callback refers to this variable, so assigning to it moves the
    // aircraft. The list follows at the next RefreshAirports.
    CChartPoint aircraft(47.0, -122.0);
    CEmergencyLandDlg dialog(Airports(3), nullptr, [&] { return aircraft; }, nullptr);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(Column(&dialog, CEmergencyLandDlg::kListId, 0), (QStringList{"FIELD (K2)", "FIELD (K1)", "FIELD (K0)"}));
        EXPECT_EQ(Column(&dialog, CEmergencyLandDlg::kListId, 1), (QStringList{"3 nm", "6 nm", "9 nm"}));
        EXPECT_EQ(Column(&dialog, CEmergencyLandDlg::kListId, 4).front(), "Services");
        // From 47.16 the distances are 0.6 nm to K0, 3.6 nm to K1 and 6.6 nm to K2, which turns
        // the order round.
        aircraft = CChartPoint(47.16, -122.0);
        dialog.RefreshAirports();
        EXPECT_EQ(Column(&dialog, CEmergencyLandDlg::kListId, 0), (QStringList{"FIELD (K0)", "FIELD (K1)", "FIELD (K2)"}))
            << "the fix re-sorts by distance";
        auto* list = Control<QTreeWidget>(&dialog, CEmergencyLandDlg::kListId);
        list->setCurrentItem(list->topLevelItem(0));
        // From 47.02, K2 is 1.8 nm away, K1 4.8 nm and K0 7.8 nm. K0, chosen in row 0, therefore
        // moves to row 2 and the selection has to move with it.
        aircraft = CChartPoint(47.02, -122.0);
        dialog.RefreshAirports();
        EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 2);
        EXPECT_EQ(list->currentItem()->text(0), "FIELD (K0)") << "the choice stays with its airport";
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The airport is handed over as a unique_ptr, so it belongs to the test from here on and does
    // not depend on the dialog's list.
    const std::unique_ptr<CWaypoint> chosen = dialog.TakeChosenAirport();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetIdent(), "K0");
    EXPECT_EQ(recorder.codes.back(), NOTIFY_EMERGENCY_HIGHLIGHT);
}

// A runway length cut short ("1190..." for 11901 ft) would read as another
// length, and a type cut ("No Ser...") tells nothing: the Runway and Type
// columns show every length, an unknown one and every type whole.
TEST_F(WaypointDialogsTest, EmergencyLandShowsEveryRunwayLengthAndTypeWhole)
{
    struct SField {
        const char* ident;
        int runwayFt;
        int type;
    };
    // H1 covers the zero values: a runway of 0 must read "Unknown" and a type of 0 "No Services".
    // Being static and constexpr, the table can be used in the search lambda without a capture.
    static constexpr SField kFields[] = {{"KSEA", 11901, CAirportListBase::kControlled},
                                         {"H1", 0, 0},
                                         {"S60", 900, CAirportListBase::kServices},
                                         {"WA11", 2400, CAirportListBase::kPrivate}};
    const auto search = [](const CChartRect&, CCoreList& out) {
        for (const SField& field : kFields) {
            // The airports share one position and so one distance, and the rows are expected in
            // the order of kFields.
            auto* airport =
                new CWaypoint(field.ident, "FIELD", CChartPoint(47.05, -122.0), CWaypoint::kAirport, 16, 2, -1);
            airport->SetLongestRunway(field.runwayFt);
            airport->SetAirportType(field.type);
            out.Add(airport);
        }
    };
    CEmergencyLandDlg dialog(search, nullptr, [] { return CChartPoint(47.0, -122.0); }, nullptr);
    AnswerNextModal([&](QWidget*) {
        const auto* list = Control<QTreeWidget>(&dialog, CEmergencyLandDlg::kListId);
        const QFontMetrics metrics(list->font());
        const QStringList runways = Column(&dialog, CEmergencyLandDlg::kListId, CEmergencyAirports::RunwayColumn);
        EXPECT_EQ(runways, (QStringList{"11901 ft", "Unknown", "900 ft", "2400 ft"}));
        const QStringList types = Column(&dialog, CEmergencyLandDlg::kListId, CEmergencyAirports::TypeColumn);
        EXPECT_EQ(types, (QStringList{"Controlled", "No Services", "Services", "Private"}));
        for (const auto& [column, texts] : {std::pair{CEmergencyAirports::RunwayColumn, runways},
                                            std::pair{CEmergencyAirports::TypeColumn, types}}) {
            for (const QString& text : texts) {
                // An item's text is whole even when its column draws it cut. So the text is run
                // through ShortenText with the column's real width and the list's font; if it
                // comes back unchanged, it fits.
                const std::string shown = CListCtrlEx::ShortenText(
                    text.toStdString(), list->columnWidth(column), CListCtrlEx::kColumnMargin,
                    [&](const std::string& part) { return metrics.horizontalAdvance(QString::fromStdString(part)); });
                EXPECT_EQ(shown, text.toStdString());
            }
        }
        Click(&dialog, IDCANCEL);
    });
    dialog.DoModal();
}

// The airports are listed in the owner-drawn list: the chosen one is
// highlighted across the whole list, past the Type column.
TEST_F(WaypointDialogsTest, EmergencyLandHighlightsTheChosenAirportAcrossTheList)
{
    CEmergencyLandDlg dialog(Airports(3), nullptr, [] { return CChartPoint(47.0, -122.0); }, nullptr);
    AnswerNextModal([&](QWidget*) {
        auto* list = Control<QTreeWidget>(&dialog, CEmergencyLandDlg::kListId);
        dialog.resize(600, 365);
        // A list without the focus may paint its selection in another colour than the one compared
        // below.
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(1));
        const int rightEdge = list->viewport()->width();
        // Makes sure the sampled pixel lies outside the columns. It is 2 pixels in from the edge,
        // and the columns end more than 4 before it, so a highlight that stopped at the last
        // column would be noticed.
        EXPECT_LT(list->header()->length() + 4, rightEdge) << "the columns end short of the edge";
        const QImage shot = list->viewport()->grab().toImage();
        // The item's rectangle is in viewport coordinates, as is the grabbed picture, so y can be
        // used on it directly.
        const int y = list->visualItemRect(list->topLevelItem(1)).center().y();
        EXPECT_EQ(shot.pixel(rightEdge - 2, y), list->palette().color(QPalette::Highlight).rgb());
        Click(&dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A fix that arrives while the pilot reads an airport's information may take
// that airport out of the list; the information stays whole.
TEST_F(WaypointDialogsTest, EmergencyInformationOutlivesTheFixThatDropsItsAirport)
{
    CChartPoint aircraft(47.0, -122.0);
    CEmergencyLandDlg dialog(Airports(3), nullptr, [&] { return aircraft; }, nullptr);
    std::string shownIdent;
    AnswerNextModal([&](QWidget*) {
        // The inner handler is for the information window, which opens inside the click on Info
        // below. It has to be set before that click, while the emergency dialog is still open
        // under it.
        AnswerNextModal([&](QWidget* modal) {
            auto* info = dynamic_cast<CInfoDlg*>(modal);
            ASSERT_NE(info, nullptr);
            // Far away now: no airport of the list is left in the search box.
            aircraft = CChartPoint(50.0, -122.0);
            dialog.RefreshAirports();
            // The next tab is made now, from the airport shown.
            info->GetTabs()->setCurrentIndex(1);
            // Read after the refresh and the tab change, when the list's own airport is gone. The
            // ident is copied out because the window closes next.
            shownIdent = info->GetWaypoint() ? info->GetWaypoint()->GetIdent() : "";
            Click(info, IDOK);
        });
        // The test selects no row, so the information is that of K2, the nearest airport, in the
        // first row.
        Click(&dialog, CEmergencyLandDlg::kInfoId);
        Click(&dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(shownIdent, "K2");
}

// The airports are given longest runway first, so the ascending order has to come from the sort.
// As text, "10000" would come before "900" and "Unknown" last; by length, H1 with 0 leads, then
// 900, then 10000.
TEST_F(WaypointDialogsTest, ChooseAirportSortsRunwaysByLengthAndNeedsARowForOk)
{
    CLandAirportDlg dialog(nullptr, [](const CChartRect& box, CCoreList& out) {
        // The box asked for is one degree of latitude high in all.
        EXPECT_DOUBLE_EQ(box.GetNorth() - box.GetSouth(), 1.0);
        for (const auto& [ident, runwayFt] : {std::pair{"KLNG", 10000}, std::pair{"KSHT", 900}, std::pair{"H1", 0}}) {
            auto* airport = new CWaypoint(ident, ident, CChartPoint(47, -122), CWaypoint::kAirport, 0, 0, -1);
            airport->SetLongestRunway(runwayFt);
            out.Add(airport);
        }
    });
    dialog.SetCenter(CChartPoint(47, -122));
    AnswerNextModal([&](QWidget*) {
        EXPECT_FALSE(Control(&dialog, IDOK)->isEnabled());
        QTableWidget* grid = dialog.GetGrid();
        grid->sortItems(CLandAirportDlg::RunwayColumn);
        EXPECT_EQ(grid->item(0, CLandAirportDlg::IdentColumn)->text(), "H1");
        EXPECT_EQ(grid->item(0, CLandAirportDlg::RunwayColumn)->text(), "Unknown") << "no length is not 0 ft";
        EXPECT_EQ(grid->item(1, CLandAirportDlg::IdentColumn)->text(), "KSHT") << "900 comes before 10000";
        EXPECT_EQ(grid->item(2, CLandAirportDlg::RunwayColumn)->text(), "10000");
        // Row 2 is KLNG because of the sort, though it was the first airport added. The selection
        // must lead from the sorted row back to the right airport.
        grid->selectRow(2);
        EXPECT_TRUE(Control(&dialog, IDOK)->isEnabled());
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const std::unique_ptr<CWaypoint> chosen = dialog.GetSelection();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->GetIdent(), "KLNG");
}

// Land Nearby looks for somewhere to land near a point: the list opens
// nearest first, each airport with its distance and magnetic heading from
// the point (hand figures: 0.05 deg north is 3 nm, 0.3 deg west at 47 N is
// 12.3 nm, 0.4 deg north 24 nm; 15 deg east variation), and the distance
// column sorts by the number, not the text.
TEST_F(WaypointDialogsTest, ChooseAirportListsTheNearestFirstWithDistanceAndHeading)
{
    CLandAirportDlg dialog(nullptr, [](const CChartRect&, CCoreList& out) {
        // Neither the order given, KFAR, KNER, KMID, nor the order of the idents is that of the
        // distances, so the opening order shows the dialog's own sorting.
        for (const auto& [ident, lat, lon] : {std::tuple{"KFAR", 47.4, -122.0}, std::tuple{"KNER", 47.05, -122.0},
                                              std::tuple{"KMID", 47.0, -122.3}})
            out.Add(new CWaypoint(ident, ident, CChartPoint(lat, lon), CWaypoint::kAirport, 15, 0, -1));
    });
    dialog.SetCenter(CChartPoint(47, -122));
    // Reads the grid afresh at each call, which lets the same helper look at the rows before and
    // after the sort.
    const auto rows = [&dialog] {
        QStringList texts;
        QTableWidget* grid = dialog.GetGrid();
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList cells;
            for (int column : {CLandAirportDlg::IdentColumn, CLandAirportDlg::DistanceColumn,
                               CLandAirportDlg::HeadingColumn})
                cells << grid->item(row, column)->text();
            texts << cells.join(' ');
        }
        return texts;
    };
    AnswerNextModal([&](QWidget*) {
        const QStringList opened = rows();
        ASSERT_EQ(opened.size(), 3);
        // Due north is 0 degrees true; less 15 degrees east variation that gives 345. KMID lies
        // due west, and 270 less 15 gives 255.
        EXPECT_EQ(opened[0], QString::fromUtf8("KNER 3 nm 345\u00B0"));
        EXPECT_EQ(opened[1], QString::fromUtf8("KMID 12 nm 255\u00B0"));
        // The heading is left out of this comparison; the ident and the distance are enough to
        // place the row.
        EXPECT_TRUE(opened[2].startsWith("KFAR 24 nm ")) << opened[2].toStdString();
        dialog.GetGrid()->sortItems(CLandAirportDlg::DistanceColumn, Qt::DescendingOrder);
        EXPECT_TRUE(rows()[0].startsWith("KFAR")) << "24 nm is the farthest, though \"3 nm\" sorts after it as text";
        Click(&dialog, IDCANCEL);
    });
    dialog.DoModal();
}

// Every heading and every airport's row is read whole, with the longest
// names and runways of the Washington fields and as many airports as fill
// the list (its scroll bar then takes room beside the columns).
TEST_F(WaypointDialogsTest, ChooseAirportShowsItsHeadingsAndLongestRowsWhole)
{
    CLandAirportDlg dialog(nullptr, [](const CChartRect&, CCoreList& out) {
        // The 24 fields lie 0.01 degree apart, the last at 47.23. The two long names alternate,
        // and the distances grow to about 14 nm, so one- and two-digit figures are both measured.
        for (int field = 0; field < 24; ++field) {
            const std::string ident = "W" + std::to_string(field);
            auto* airport = new CWaypoint(ident, field % 2 ? "BOEING FIELD/KING COUNTY INTL" : "SEATTLE-TACOMA INTL",
                                          CChartPoint(47 + field * 0.01, -122.3), CWaypoint::kAirport, 15, 0, -1);
            airport->SetLongestRunway(11901);
            out.Add(airport);
        }
    });
    dialog.SetCenter(CChartPoint(47, -122));
    AnswerNextModal([&](QWidget*) {
        // Compared with an empty list rather than by size, so that a failure prints the texts that
        // were cut.
        EXPECT_EQ(CutTableTexts(*dialog.GetGrid()), std::vector<std::string>{});
        Click(&dialog, IDCANCEL);
    });
    dialog.DoModal();
}

// Delete and Delete All are each answered No and then Yes, and the number of points is checked in
// between. The list is then read again from its folder to see what was saved.
TEST_F(WaypointDialogsTest, UserWaypointDeletionsAskFirstAndSave)
{
    std::filesystem::create_directories(root / "Local");
    CUserWaypointList points(FolderAt(""));
    for (const char* ident : {"ONE", "TWO"}) {
        auto* point = new CUserWaypoint;
        point->SetIdent(ident);
        point->SetName("Strip");
        points.Add(point);
    }
    CUserWaypointListDlg dialog(points, FolderAt(""), nullptr, nullptr);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(Lines(&dialog, CUserWaypointListDlg::kListId), (QStringList{"Strip (ONE)", "Strip (TWO)"}));
        // No row is selected when the dialog opens, so there is nothing for Delete to act on.
        EXPECT_FALSE(Control(&dialog, CUserWaypointListDlg::kDeleteId)->isEnabled());
        Control<QListWidget>(&dialog, CUserWaypointListDlg::kListId)->setCurrentRow(0);
        boxes->Answer(IDNO);
        Click(&dialog, CUserWaypointListDlg::kDeleteId);
        EXPECT_EQ(points.GetSize(), 2) << "No keeps the point";
        // The row is selected again so that the second try does not depend on the selection
        // outliving the No.
        Control<QListWidget>(&dialog, CUserWaypointListDlg::kListId)->setCurrentRow(0);
        boxes->Answer(IDYES);
        Click(&dialog, CUserWaypointListDlg::kDeleteId);
        EXPECT_EQ(Lines(&dialog, CUserWaypointListDlg::kListId), QStringList{"Strip (TWO)"});
        boxes->Answer(IDNO);
        Click(&dialog, CUserWaypointListDlg::kDeleteAllId);
        EXPECT_EQ(points.GetSize(), 1);
        boxes->Answer(IDYES);
        Click(&dialog, CUserWaypointListDlg::kDeleteAllId);
        Click(&dialog, IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(points.GetSize(), 0);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Delete the user waypoint Strip (ONE)?",
                                                      "Delete the user waypoint Strip (ONE)?",
                                                      CUserWaypointListDlg::kDeleteAllQuestion,
                                                      CUserWaypointListDlg::kDeleteAllQuestion}));
    // Two deletions went through, yet the whole record is a single redraw.
    EXPECT_EQ(recorder.codes, std::vector<int>{NOTIFY_MAPS_REDRAW});
    EXPECT_EQ(CUserWaypointList(FolderAt("")).GetSize(), 0) << "the empty list was saved";
}

// West variation is negative: the callback reports -5 at the point, and the typed "w5" must come
// out as the same number.
TEST_F(WaypointDialogsTest, AUserWaypointBeyondThePoleIsRefusedAndLowerCaseWIsWest)
{
    CUserWaypoint point;
    CUserWaypointDlg dialog([](const CChartPoint&) { return -5; }, nullptr);
    dialog.SetUserWaypoint(&point);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(Control<QLineEdit>(&dialog, CUserWaypointFields::kVariationId)->text(), "E0");
        Type(&dialog, CUserWaypointFields::kNameId, "Home");
        Type(&dialog, CUserWaypointFields::kIdentId, "HOME");
        Type(&dialog, CUserWaypointFields::kLatitudeDegreesId, "90");
        // 90 degrees is in range by itself; the 30 minutes make it 90.5. The refusal has to weigh
        // both fields together, and it puts the focus on the minutes.
        Type(&dialog, CUserWaypointFields::kLatitudeMinutesId, "30");
        Click(&dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), Control(&dialog, CUserWaypointFields::kLatitudeMinutesId));
        // The minutes keep their 30, so correcting the degrees alone gives 47 + 30/60 = 47.5. The
        // longitude minutes are not typed, and the expected -122 counts them as zero.
        Type(&dialog, CUserWaypointFields::kLatitudeDegreesId, "47");
        Type(&dialog, CUserWaypointFields::kLongitudeHemisphereId, "w");
        Type(&dialog, CUserWaypointFields::kLongitudeDegreesId, "122");
        Type(&dialog, CUserWaypointFields::kVariationId, "w5");
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The list is compared whole, so the refused latitude brought up the one box of this dialog
    // and the variation brought up none.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"Please enter a valid latitude, no more than 90 degrees."});
    EXPECT_EQ(point.GetMagVar(), -5) << "w5 is west, as the nearest airport has it: no question";
    EXPECT_DOUBLE_EQ(point.GetPosition().GetLatitude(), 47.5);
    EXPECT_DOUBLE_EQ(point.GetPosition().GetLongitude(), -122);
}

// The dialog is put in SID mode here, so the words checked are those for departures. This test
// installs no SID list, and the two legs are there to make the leg chooser appear.
TEST_F(WaypointDialogsTest, ALegWithoutArrivalsShowsNoStarFoundWithBothButtonsGreyed)
{
    AddLeg({"KAAA", "KBBB"});
    AddLeg({"KBBB", "KCCC"});
    CSelectStarDlg dialog(*trip, nullptr);
    dialog.SetSidMode(1);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(dialog.windowTitle(), "Select SID");
        EXPECT_EQ(Control<QAbstractButton>(&dialog, CSelectStarDlg::kRemoveId)->text(), "Remove SID");
        EXPECT_FALSE(Control(&dialog, CSelectStarDlg::kLegsId)->isHidden()) << "two legs to choose from";
        EXPECT_EQ(Control<QLabel>(&dialog, CSelectStarDlg::kNoneFoundId)->text(), "No SID Found");
        EXPECT_TRUE(Control(&dialog, CSelectStarDlg::kProceduresId)->isHidden());
        EXPECT_FALSE(Control(&dialog, IDOK)->isEnabled());
        EXPECT_FALSE(Control(&dialog, CSelectStarDlg::kRemoveId)->isEnabled());
        Click(&dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The sample data's SIDs stand as the program's list while it lives.
struct SSampleSids {
    // The global points into this object, so it must outlive the dialogs and trip changes that
    // look SIDs up. Copying is deleted because a copy's destructor would clear the global while
    // the first object still lives.
    SSampleSids() { theSIDList = &sids; }
    ~SSampleSids() { theSIDList = nullptr; }
    SSampleSids(const SSampleSids&) = delete;
    SSampleSids& operator=(const SSampleSids&) = delete;

    // The order of these members matters: root is made first, access from it, and sids from both.
    // They are built before the constructor's body publishes sids.
    const std::string root = std::string(qz::SourceDir()) + "/data/";
    CDataFileAccess access{root};
    CSidStarList sids{root, "sid.dat", &access};
};

// The SID taken off while the aircraft flies past it: the active point
// stays on the point after the SID's fixes.
TEST_F(WaypointDialogsTest, RemovingTheSidKeepsTheActivePoint)
{
    const SSampleSids installed;
    // Without SIDs for KSEA in the sample data the steps below would have nothing to pick, so the
    // test stops here.
    ASSERT_FALSE(installed.sids.GetProcedureNames("KSEA").empty());
    AddLeg({"KSEA", "BBB", "KCCC"});
    PickFirstSid(IDOK);
    // The leg ends in BBB, KCCC, so BBB is second from the end however many fixes the SID has.
    // With four fixes the route has 7 points and BBB is at 5; with none it would be at 1, which
    // the next check rules out.
    const int afterSid = trip->GetWaypointCount() - 2;
    ASSERT_GT(afterSid, 1) << "the SID put fixes in";
    trip->SetActiveIndex(afterSid);
    PickFirstSid(CSelectStarDlg::kRemoveId);
    EXPECT_EQ(trip->GetWaypointCount(), 3);
    // The SID's fixes stood before BBB, so its index drops back to 1 when they go. Checking the
    // ident shows that the active point followed the waypoint and not the old number.
    EXPECT_EQ(trip->GetActiveIdent(), "BBB");
}

// With its departure deleted the leg keeps the SID's fixes; Remove SID takes
// them off though the first point now has no SID of its own.
TEST_F(WaypointDialogsTest, ASidWhoseDepartureWasDeletedCanStillBeRemoved)
{
    const SSampleSids installed;
    AddLeg({"KSEA", "BBB", "KCCC"});
    PickFirstSid(IDOK);
    ASSERT_GT(trip->GetWaypointCount(), 3) << "the SID put fixes in";
    trip->RemoveWaypoint(0);
    CSelectStarDlg dialog(*trip, nullptr);
    dialog.SetSidMode(1);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(Control<QLabel>(&dialog, CSelectStarDlg::kNoneFoundId)->text(), "No SID Found");
        EXPECT_FALSE(Control(&dialog, IDOK)->isEnabled());
        // The button is pressed only if it is enabled; otherwise Cancel closes the dialog, so a
        // failed check cannot leave DoModal waiting.
        const bool removable = Control(&dialog, CSelectStarDlg::kRemoveId)->isEnabled();
        EXPECT_TRUE(removable);
        Click(&dialog, removable ? CSelectStarDlg::kRemoveId : IDCANCEL);
    });
    // Remove SID closes the dialog with IDOK, as choosing a procedure does.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    std::vector<std::string> idents;
    for (int i = 0; i < trip->GetWaypointCount(); ++i)
        idents.push_back(trip->GetWaypointAt(i)->GetIdent());
    EXPECT_EQ(idents, (std::vector<std::string>{"BBB", "KCCC"}));
}

// The search text is typed key by key, since the buttons follow its length: "h" is too short and
// "ho" is enough. Lower case finds HOME.
TEST_F(WaypointDialogsTest, SearchNeedsTwoCharactersAndAddsCopiesToTheRoute)
{
    SHomeSearch search(FolderAt(""));
    CSearchDlg dialog(search.sources, nullptr);
    AnswerNextModal([&](QWidget*) {
        QTest::keyClicks(Control(&dialog, CSearchDlg::kTextId), "h");
        EXPECT_FALSE(Control(&dialog, CSearchDlg::kSearchId)->isEnabled());
        QTest::keyClicks(Control(&dialog, CSearchDlg::kTextId), "o");
        EXPECT_TRUE(Control(&dialog, CSearchDlg::kSearchId)->isEnabled());
        EXPECT_FALSE(Control(&dialog, CSearchDlg::kAddId)->isEnabled());
        // Return in the text field has to start the search and leave the dialog open, as the steps
        // after it still use it.
        QTest::keyClick(Control(&dialog, CSearchDlg::kTextId), Qt::Key_Return);
        EXPECT_EQ(Lines(&dialog, CSearchDlg::kListId), QStringList{"Home strip (HOME)"});
        EXPECT_FALSE(Control(&dialog, CSearchDlg::kApproachesId)->isEnabled()) << "a user point has no plates";
        // No result is selected by the test, so Add takes the one that was found. The recorder
        // deletes what it receives, which is why two clicks must send two separate points.
        Click(&dialog, CSearchDlg::kAddId);
        Click(&dialog, CSearchDlg::kAddId);
        QTest::keyClicks(Control(&dialog, CSearchDlg::kTextId), "x");
        EXPECT_EQ(dialog.GetResults().GetSize(), 0) << "typing discards the results";
        Click(&dialog, IDOK);
    });
    dialog.DoModal();
    // Checked after the results were discarded and the dialog closed, so the points sent do not
    // depend on either.
    ASSERT_EQ(recorder.added.GetSize(), 2);
    EXPECT_NE(recorder.added.GetAt(0), recorder.added.GetAt(1)) << "each Add sends its own copy";
    EXPECT_EQ(static_cast<CWaypoint*>(recorder.added.GetAt(1))->GetType(), CWaypoint::kUserPoint);
}

// Whatever deletes a point while its information is read (here a new search
// replacing the results; a fix or a recalculated route elsewhere), the
// information stays whole.
TEST_F(WaypointDialogsTest, SearchInformationOutlivesTheNextSearch)
{
    SHomeSearch search(FolderAt(""));
    CSearchDlg dialog(search.sources, nullptr);
    std::string shownIdent;
    AnswerNextModal([&](QWidget*) {
        QTest::keyClicks(Control(&dialog, CSearchDlg::kTextId), "home");
        Click(&dialog, CSearchDlg::kSearchId);
        // Set before the click on Info, inside which the information window opens and this handler
        // runs.
        AnswerNextModal([&](QWidget* modal) {
            auto* info = dynamic_cast<CInfoDlg*>(modal);
            ASSERT_NE(info, nullptr);
            QTest::keyClicks(Control(&dialog, CSearchDlg::kTextId), "x");
            // Shows that the found point really left the results; without this the ident read next
            // would prove nothing.
            ASSERT_EQ(dialog.GetResults().GetSize(), 0);
            shownIdent = info->GetWaypoint() ? info->GetWaypoint()->GetIdent() : "";
            Click(info, IDOK);
        });
        Click(&dialog, CSearchDlg::kInfoId);
        Click(&dialog, IDOK);
    });
    dialog.DoModal();
    EXPECT_EQ(shownIdent, "HOME");
}

TEST_F(WaypointDialogsTest, InformationTabsFollowTheKindAndCloseKeepsTheWindowsPlace)
{
    const CWaypoint vor("SEA", "SEATTLE", CChartPoint(47.4, -122.3), CWaypoint::kVOR, 20, 0, -1);
    const CWaypoint airport("KSEA", "SEATTLE-TACOMA", CChartPoint(47.4, -122.3), CWaypoint::kAirport, 16, 1, -1);
    const struct {
        const CWaypoint* point;
        QStringList tabs;
    } cases[] = {{&vor, {"Local"}}, {&airport, {"Local", "Quazel"}}};
    // The window's place is kept in a profile of the scratch folder.
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    // The variable is set for this one call and unset right after it, so the profile's place must
    // be settled here. Later code sees the environment without it.
    app->SetRegistryKey("InfoTest");
    unsetenv("XDG_CONFIG_HOME");
    for (const auto& c : cases) {
        CInfoDlg dialog(nullptr);
        dialog.SetWaypoint(c.point);
        AnswerNextModal([&](QWidget*) {
            QStringList tabs;
            for (int i = 0; i < dialog.GetTabs()->count(); ++i)
                tabs << dialog.GetTabs()->tabText(i);
            EXPECT_EQ(tabs, c.tabs);
            EXPECT_TRUE(dialog.GetPage(CInfoDlg::LocalTab));
            // The VOR has no such tab, and the airport's has not been selected, so in both cases
            // there is no page yet.
            EXPECT_FALSE(dialog.GetPage(CInfoDlg::QuazelTab)) << "pages are made when first shown";
            EXPECT_FALSE(Control(&dialog, CInfoDlg::kApproachesId)->isEnabled());
            dialog.move(40, 50);
            Click(&dialog, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(app->GetProfileInt(CInfoDlg::kSection, "InfoWndSaved", 0), 1);
    // Both windows were moved to the same place before closing, so 40 is expected whichever of
    // them wrote last.
    EXPECT_EQ(app->GetProfileInt(CInfoDlg::kSection, "InfoWndLeft", 0), 40);
    // One notification for each of the two windows opened.
    EXPECT_EQ(recorder.Count(NOTIFY_WAYPOINT_INFO), 2);
}

// A page no wider than the airport's diagram shows the diagram below the
// facts: it never covers the position and elevation a pilot reads there.
TEST_F(WaypointDialogsTest, TheDiagramLeavesTheFactsReadable)
{
    // The fill colour is the one looked for in the picture below. It must differ from what the
    // page itself paints, as each pixel of that colour is counted as diagram.
    const std::unique_ptr<CGDImage> diagram = FilledImage(280, 120, 0x102030);
    WriteDiagrams(FolderAt("US"), {{"KSEA", diagram.get()}});
    CAptDiagramList diagrams;
    ASSERT_TRUE(diagrams.LoadIndex(FolderAt("US")));
    // The page finds the diagram through this global. It points at a local list, so it is cleared
    // again before the test ends.
    theAptDiagramList = &diagrams;
    CWaypoint airport("KSEA", "SEATTLE-TACOMA", CChartPoint(47.45, -122.31), CWaypoint::kAirport, 16, 1, -1);
    airport.SetElevation(433);
    airport.SetLongestRunway(11901);
    // At 700 there is room beside the facts for a diagram 280 wide; at 320 just 40 pixels would be
    // left, so it has to go below them.
    for (const int width : {700, 320}) {
        CInfoCoreDlg page(nullptr);
        page.SetWaypoint(&airport);
        page.resize(width, 400);
        // grab paints the page into a picture without the page being opened, so no modal handler
        // is needed here.
        const QImage shown = page.grab().toImage();
        int diagramPixels = 0;
        int coveredFacts = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixelColor(x, y) != QColor(0x10, 0x20, 0x30))
                    continue;
                ++diagramPixels;
                // The title and the rows of Position, Elevation and Longest Runway.
                coveredFacts += x < 260 && y < 90;
            }
        }
        // 280 * 120 is 33600 pixels. The exact number means that the diagram is neither cut off by
        // the page nor scaled.
        EXPECT_EQ(diagramPixels, 280 * 120) << "the whole diagram shows on a page " << width << " wide";
        EXPECT_EQ(coveredFacts, 0) << "on a page " << width << " wide";
    }
    theAptDiagramList = nullptr;
}

// The maps' requests: of several points under a click only the chosen one
// stays for the map to add, and a point made at a position is kept and saved.
TEST_F(WaypointDialogsTest, TheMapsRequestsChooseAPointAndMakeAUserWaypoint)
{
    std::filesystem::create_directories(root / "Local");
    CUserWaypointList points(FolderAt(""));
    // The new point is expected in the list behind this global. It is reset once the requests are
    // done, because points is local to the test.
    g_pUserWaypoints = &points;
    CWaypointCommands commands(trip.get(), nullptr, FolderAt(""), nullptr, nullptr);

    CCoreList candidates;
    for (const char* ident : {"KAAA", "AAA", "AAAFX"})
        candidates.Add(new CWaypoint(ident, ident, CChartPoint(47, -122), CWaypoint::kVOR, 0, 0, -1));
    AnswerNextModal([&](QWidget* modal) {
        EXPECT_EQ(Lines(modal, CSelectWaypointDlg::kListId), (QStringList{"KAAA (KAAA)", "AAA (AAA)", "AAAFX (AAAFX)"}));
        Control<QListWidget>(modal, CSelectWaypointDlg::kListId)->setCurrentRow(1);
        Click(modal, IDOK);
    });
    // The request returns when the dialog has closed, so the handler is set first. The answer
    // comes back in the same list, cut down to the chosen point.
    commands.OnAppNotify(NOTIFY_MAP_CONTEXT_197, &candidates);
    ASSERT_EQ(candidates.GetSize(), 1);
    EXPECT_EQ(static_cast<CWaypoint*>(candidates.GetAt(0))->GetIdent(), "AAA");
    // One candidate is left from the first request, and cancelling must take that one away too.
    AnswerNextModal([&](QWidget* modal) { Click(modal, IDCANCEL); });
    commands.OnAppNotify(NOTIFY_MAP_CONTEXT_197, &candidates);
    EXPECT_EQ(candidates.GetSize(), 0) << "Cancel leaves nothing to add";

    // 47.5 is 47 degrees 30 minutes, which the editor shows in its minutes field. The longitude is
    // 122 degrees 15 minutes west, a whole number of minutes, so it returns as exactly -122.25.
    CChartPoint clicked(47.5, -122.25);
    AnswerNextModal([&](QWidget* modal) {
        EXPECT_EQ(Control<QLineEdit>(modal, CUserWaypointFields::kLatitudeMinutesId)->text(), "30");
        Type(modal, CUserWaypointFields::kNameId, "Field");
        Type(modal, CUserWaypointFields::kIdentId, "FLD");
        Click(modal, IDOK);
    });
    commands.OnAppNotify(NOTIFY_MAP_CONTEXT_196, &clicked);
    g_pUserWaypoints = nullptr;
    EXPECT_EQ(points.GetSize(), 1);
    points.DeleteAll();
    // A second list made from the same folder, after the first was emptied, can have its point
    // from the saved file alone.
    CUserWaypointList saved(FolderAt(""));
    ASSERT_EQ(saved.GetSize(), 1);
    EXPECT_EQ(saved.GetUserWaypoint(0)->GetIdent(), "FLD");
    EXPECT_DOUBLE_EQ(saved.GetUserWaypoint(0)->GetPosition().GetLongitude(), -122.25);
    saved.DeleteAll();
}

} // namespace
