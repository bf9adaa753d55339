// The navigation log dialog over a trip flown with winds: opening keeps the
// winds, "Use Winds" takes them off and back, a click shows the station's
// winds and a typed crossing altitude reaches the point.

#include "MasterWindList.h"
#include "NotifyCodes.h"
#include "RouteListShowDlg.h"
#include "ShortenedLabel.h"
#include "TripDialogFixture.h"
#include "Winds.h"
#include "WindsList.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>

namespace {

// Runs the navigation log dialog over one leg of three points and checks the grid cells, the trip
// behind them and the notifications sent. The fixture decodes a forecast for a single station,
// gives it to the trip and installs this receiver. The tests queue a lambda with AnswerNextModal,
// and it does its work inside DoModal and then closes the dialog. Log rows are staggered, with
// cells for points and cells for the segments between them each two rows tall, so the row numbers
// used depend on the column.
struct SNotices : CAppNotifyReceiver {
    int OnAppNotify(int code, void*) override
    {
        codes.push_back(code);
        return 0;
    }
    std::vector<int> codes;
};

class RouteListShowDlgTest : public TripDialogTest {
protected:
    void SetUp() override
    {
        // The base comes first, since AddLeg needs the trip that it prepares.
        TripDialogTest::SetUp();
        AddLeg({"KAAA", "BBB", "KCCC"});
        // The second string gives the altitude of each column in the first. Thus 2710 under 3000
        // is 270 degrees at 10 kt, and 3020+05 under 6000 is 300 degrees at 20 kt and 5 degrees
        // above zero.
        winds.FindOrAddList("FD")->FindOrAddStation("ABC")->DecodeRow(
            "ABC 2710 3020+05", "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000");
        trip->SetWinds(&winds);
        app->SetNotifyReceiver(&notices);
    }
    void TearDown() override
    {
        winds.DeleteAll();
        TripDialogTest::TearDown();
    }
    // item() gives null for a cell that was not filled, so a row and column passed here must exist
    // in the grid.
    static QString Cell(const QTableWidget* grid, int row, int column) { return grid->item(row, column)->text(); }

    CMasterWindList winds;
    SNotices notices;
};

TEST_F(RouteListShowDlgTest, OpeningKeepsTheTripsWindsAndTheBoxTakesThemOffAndBack)
{
    CRouteListShowDlg dialog(*trip, &winds, nullptr);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(dialog.windowTitle(), "Route List");
        EXPECT_EQ(trip->GetWinds(), &winds) << "looking at the log leaves the trip's winds";
        auto* useWinds = Control<QCheckBox>(&dialog, CRouteListShowDlg::kUseWindsId);
        EXPECT_TRUE(useWinds->isChecked());
        // One heading row and two rows for each of the two segments: 1 + 2 x 2 = 5.
        EXPECT_EQ(dialog.GetLog()->rowCount(), 5);
        EXPECT_EQ(Cell(dialog.GetLog(), 2, 0), "BBB");
        // Columns below 6 belong to a point and the others to a segment. BBB fills rows 2 and 3,
        // and the segment from BBB to KCCC fills rows 3 and 4, half a step lower, so the spans
        // start at different rows.
        for (const int column : {0, 5, 6, 12}) {
            EXPECT_EQ(dialog.GetLog()->rowSpan(column < 6 ? 2 : 3, column), 2) << column;
            EXPECT_EQ(dialog.GetLog()->columnSpan(column < 6 ? 2 : 3, column), 1) << "merged down, not across";
        }
        EXPECT_NE(Cell(dialog.GetLog(), 1, 2), "-") << "the point has the forecast's wind";

        // The box acts on the trip itself and at once, without waiting for OK, so the pointer and
        // the cell can be checked straight after the click.
        QTest::mouseClick(useWinds, Qt::LeftButton);
        EXPECT_EQ(trip->GetWinds(), nullptr);
        EXPECT_EQ(Cell(dialog.GetLog(), 1, 2), "-") << "calm without the forecast";
        QTest::mouseClick(useWinds, Qt::LeftButton);
        EXPECT_EQ(trip->GetWinds(), &winds);

        // Row 3 is the lower half of BBB's cells, so a click there must find the point just as row
        // 2 would.
        dialog.ShowWindsOfRow(3);
        // The label may cut its visible text to fit, so the full wording is read with GetWholeText
        // and only the end is checked in what is shown.
        const auto* location = Control<CShortenedLabel>(&dialog, CRouteListShowDlg::kLocationId);
        EXPECT_EQ(location->GetWholeText(), "Winds Aloft Location: ABC");
        EXPECT_TRUE(location->text().endsWith("ABC")) << "the station shows in the narrow line";
        EXPECT_EQ(Cell(dialog.GetWindsGrid(), 1, 1), "270\u00B0 @ 10");
        EXPECT_EQ(Cell(dialog.GetWindsGrid(), 2, 1), "300\u00B0 @ 20");
        // The decoded row holds winds for 3000 and 6000 alone, which are rows 1 and 2. The rows
        // after them have nothing to show.
        for (int row = 3; row <= 11; ++row)
            EXPECT_EQ(Cell(dialog.GetWindsGrid(), row, 1), "-") << "the forecast gives no wind at " << row;
        EXPECT_EQ(Cell(dialog.GetWindsGrid(), 0, 0), "Altitude (MSL)");
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Every word of every heading shows whole: the headings wrap between words,
// and a word wider than its column ("Crossing", "Airway") was cut.
TEST_F(RouteListShowDlgTest, EveryWordOfTheHeadingsShowsWhole)
{
    CRouteListShowDlg dialog(*trip, &winds, nullptr);
    AnswerNextModal([&](QWidget*) {
        for (const QTableWidget* grid : {dialog.GetLog(), dialog.GetWindsGrid()}) {
            // Measured in the grid's own font, as the width a word needs depends on it.
            const QFontMetrics metrics(grid->font());
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QStringList words = Cell(grid, 0, column).split(QLatin1Char(' '));
                // Six pixels of the column are kept for the margin, so a word 50 pixels wide needs
                // a column of at least 56.
                for (const QString& word : words)
                    EXPECT_LE(metrics.horizontalAdvance(word), grid->columnWidth(column) - 6) << word.toStdString();
                // Wrapped, the heading takes as many lines as the column needs.
                const QRect wrapped = metrics.boundingRect(QRect(0, 0, grid->columnWidth(column) - 6, 1000),
                                                           Qt::TextWordWrap, Cell(grid, 0, column));
                // The rectangle measured in is 1000 high so that it does not limit the result, and
                // 4 pixels of the row are kept for the margin.
                EXPECT_LE(wrapped.height(), grid->rowHeight(0) - 4) << Cell(grid, 0, column).toStdString();
            }
        }
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST_F(RouteListShowDlgTest, ATypedCrossingAltitudeBecomesThePointsPlannedAltitude)
{
    // The dialog gets no forecast here, although the fixture gave the trip one. The check of the
    // winds grid near the end depends on that.
    CRouteListShowDlg dialog(*trip, nullptr, nullptr);
    AnswerNextModal([&](QWidget*) {
        // Column 4 of row 2 is BBB's crossing altitude. The number comes first, so the unit after
        // it is accepted.
        dialog.GetLog()->item(2, 4)->setText(QStringLiteral("4500 ft"));
        EXPECT_EQ(trip->GetWaypointAt(1)->GetPlannedAltitude(), 4500);
        EXPECT_EQ(notices.codes, std::vector<int>{NOTIFY_ROUTE_CHANGED});
        // Text that gives no altitude leaves the point and says so.
        for (const char* typed : {"high", "", "-500", "99999999999", "ft 4500", "4,500", "4.5"}) {
            // The refused texts cover no number, nothing at all, a negative, a number too large
            // for an int, a number that is not first, and a comma or a point within it. The last
            // two must not be read as 4.
            dialog.GetLog()->item(2, 4)->setText(QString::fromLatin1(typed));
            EXPECT_EQ(trip->GetWaypointAt(1)->GetPlannedAltitude(), 4500) << typed;
            // The cell goes back to the altitude the point still has, so the grid and the trip
            // agree.
            EXPECT_EQ(Cell(dialog.GetLog(), 2, 4), "4500") << typed;
            // Asserted first because back() on an empty vector is undefined.
            ASSERT_FALSE(ShownTexts().empty()) << typed;
            EXPECT_EQ(ShownTexts().back(), CRouteListShowDlg::kBadCrossing) << typed;
        }
        // Seven texts, seven messages: putting the old figure back in the cell does not count as
        // another edit.
        EXPECT_EQ(ShownTexts().size(), 7u);
        EXPECT_EQ(notices.codes, std::vector<int>{NOTIFY_ROUTE_CHANGED}) << "nothing changed";
        dialog.GetLog()->item(2, 1)->setText(QStringLiteral("Renamed"));
        EXPECT_EQ(trip->GetWaypointAt(1)->GetName(), "BBB name") << "other cells change only their text";
        dialog.ShowWindsOfRow(1);
        EXPECT_EQ(Cell(dialog.GetWindsGrid(), 1, 1), "-") << "no forecast, no wind";
        // Escape ends the dialog as cancelled, though the altitude has already reached the trip:
        // edits take effect as they are typed.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A 130 kt wind from the east on the way east: no segment can be flown.
TEST_F(RouteListShowDlgTest, ALegThatCannotBeFlownShowsNoTimeOrFuelAndSaysWhy)
{
    CMasterWindList gale;
    // Winds of 100 kt and more are coded with 50 added to the tens of degrees and 100 taken off
    // the speed. So 5930 is 59 - 50 = 09, or 090 degrees, at 30 + 100 = 130 kt.
    gale.FindOrAddList("FD")->FindOrAddStation("GAL")->DecodeRow(
        "GAL 5930 5930+05 5930+00", "FT  3000    6000    9000   12000   18000   24000  30000  34000  39000");
    trip->SetWinds(&gale);
    CRouteListShowDlg dialog(*trip, &gale, nullptr);
    AnswerNextModal([&](QWidget*) {
        const QTableWidget* log = dialog.GetLog();
        const auto* notice = Control<QLabel>(&dialog, CRouteListShowDlg::kNoticeId);
        // Rows 1 and 3 with columns 11 and 12 are the two segments; rows 2 and 4 with column 5 are
        // the points reached at their ends. A segment that cannot be flown leaves the figures at
        // its end unknown too.
        for (const auto& [row, column] : {std::pair{1, 11}, {1, 12}, {3, 11}, {3, 12}, {2, 5}, {4, 5}})
            EXPECT_EQ(Cell(log, row, column), "--") << row << ", " << column;
        EXPECT_LE(Cell(log, 1, 8).toDouble(), 0) << "the ground speed is shown as it is";
        EXPECT_FALSE(notice->isHidden());
        EXPECT_EQ(notice->text(), "KAAA -> KCCC cannot be flown: A headwind is as strong as the aircraft's airspeed.");
        EXPECT_LE(log->geometry().bottom(), notice->geometry().top()) << "the notice is not under the log";

        // Taking the winds off makes the same leg flyable, so the figures must return and the
        // notice must go without reopening the dialog.
        QTest::mouseClick(Control<QCheckBox>(&dialog, CRouteListShowDlg::kUseWindsId), Qt::LeftButton);
        EXPECT_NE(Cell(log, 1, 11), "--") << "calm, it flies";
        EXPECT_NE(Cell(log, 4, 5), "--");
        EXPECT_TRUE(notice->isHidden());
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The trip outlives this local list, so it has to let go of it before the stations are
    // deleted.
    trip->SetWinds(nullptr);
    gale.DeleteAll();
}

} // namespace
