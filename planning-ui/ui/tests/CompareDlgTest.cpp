// "Compare Altitudes" as the pilot uses it: an altitude typed in hundreds
// joins the rows in order, and Select on "All Legs" flies every leg there.

#include "CompareAltitudeWnd.h"
#include "CompareDlg.h"
#include "TripDialogFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>

namespace {

// Opens the altitude comparison over a trip of two legs, types altitudes, chooses and sorts rows,
// and checks the altitude column and the altitudes the legs end up with. The steps run in the
// lambda given to AnswerNextModal, while DoModal waits. Select does not close the dialog, so each
// test ends with Escape and DoModal returns IDCANCEL. Rows are found through kHeaderRows, as the
// altitudes start below the headers.
class CompareDlgTest : public TripDialogTest {
protected:
    void SetUp() override
    {
        TripDialogTest::SetUp();
        // Two legs give the leg choice three entries: index 0 is "All Legs", and leg n is at index
        // n + 1.
        AddLeg({"KAAA", "KBBB"});
        AddLeg({"KAAA", "KBBB"});
    }
    QStringList Altitudes(const CCompareDlg& dialog) const
    {
        // Headers are left out, so index 0 is the first altitude, and index i of the result is
        // grid row kHeaderRows + i.
        QStringList column;
        const QTableWidget* grid = dialog.GetCompareWnd()->GetGrid();
        for (int row = CCompareAltitudeWnd::kHeaderRows; row < grid->rowCount(); ++row)
            column << grid->item(row, 0)->text();
        return column;
    }
};

TEST_F(CompareDlgTest, HundredsJoinInOrderAndSelectOnAllLegsSetsEveryLeg)
{
    CCompareDlg dialog(*trip, nullptr);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(dialog.windowTitle(), "Compare Altitudes");
        auto* legs = Control<QComboBox>(&dialog, CCompareAltitudeWnd::kLegChoiceId);
        EXPECT_EQ(legs->itemText(0), "All Legs");
        EXPECT_EQ(legs->count(), 3);
        Type(&dialog, CCompareAltitudeWnd::kAltitudeId, QStringLiteral("85"));
        Click(&dialog, CCompareAltitudeWnd::kAddId);
        // The table starts at 2000 ft in steps of 2000, so 8000 is at index 3. The typed 85 means
        // 8500 ft and goes in at index 4, ahead of 10000.
        EXPECT_EQ(Altitudes(dialog).mid(3, 3), (QStringList{"8000", "8500", "10000"}));

        // Index 4 is the 8500 ft row just added. The leg choice was not touched, so Select applies
        // to both legs.
        dialog.GetCompareWnd()->GetGrid()->selectRow(CCompareAltitudeWnd::kHeaderRows + 4);
        Click(&dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible()) << "Select leaves the dialog open";
        for (int leg = 0; leg < 2; ++leg)
            EXPECT_EQ(trip->GetLegAt(leg)->GetAltitude(), 8500) << leg;
        // The key goes to an edit inside the comparison, which must pass it on to the dialog
        // around it. If the comparison closed itself instead, the dialog would stay open and
        // empty.
        QTest::keyClick(Control(&dialog, CCompareAltitudeWnd::kAltitudeId), Qt::Key_Escape);
        EXPECT_FALSE(dialog.GetCompareWnd()->isHidden()) << "Escape closes the dialog, not its comparison";
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// The altitude the pilot chose stays chosen through each thing that moves the
// rows, so Select flies it and Remove takes it away; one removed leaves none.
TEST_F(CompareDlgTest, TheChosenAltitudeStaysChosenThroughSortsNewAltitudesAndLegs)
{
    CCompareDlg dialog(*trip, nullptr);
    AnswerNextModal([&](QWidget*) {
        CCompareAltitudeWnd& compare = *dialog.GetCompareWnd();
        QTableWidget& grid = *compare.GetGrid();
        // A missing "8000" gives index -1 and so the last header row, which the assertion below
        // catches.
        const int chosenRow = CCompareAltitudeWnd::kHeaderRows + Altitudes(dialog).indexOf("8000");
        ASSERT_GE(chosenRow, CCompareAltitudeWnd::kHeaderRows);
        grid.selectRow(chosenRow);
        // The moves run one after the other on the same dialog, so each starts from the order the
        // one before it left.
        const struct {
            const char* what;
            std::function<void()> act;
        } moves[] = {
            {"sorted by fuel with winds", [&] { compare.SortByColumn(2); }},
            {"sorted by altitude", [&] { compare.SortByColumn(0); }},
            {"a lower altitude added",
             [&] {
                 // 25 means 2500 ft. In ascending order it goes in above 8000 and pushes the
                 // chosen row down by one, so a choice kept by row number would now be 6000.
                 Type(&dialog, CCompareAltitudeWnd::kAltitudeId, QStringLiteral("25"));
                 Click(&dialog, CCompareAltitudeWnd::kAddId);
             }},
            {"the second leg shown",
             [&] {
                 auto* legs = Control<QComboBox>(&dialog, CCompareAltitudeWnd::kLegChoiceId);
                 legs->setCurrentIndex(2);
                 // Qt emits activated when the user picks an entry, not when setCurrentIndex is
                 // called, so the test sends it itself.
                 Q_EMIT legs->activated(2);
             }},
        };
        for (const auto& move : moves) {
            move.act();
            EXPECT_EQ(compare.SelectedAltitude(), 8000) << move.what;
        }
        Click(&dialog, IDOK);
        EXPECT_EQ(trip->GetLegAt(1)->GetAltitude(), 8000);
        compare.RemoveSelectedAltitude();
        EXPECT_FALSE(Altitudes(dialog).contains("8000"));
        // SelectedAltitude gives 0 when no row is chosen. Were the choice to slip to a
        // neighbouring row, a second Remove would delete an altitude the pilot never picked.
        EXPECT_EQ(compare.SelectedAltitude(), 0) << "no other altitude is chosen for the next Remove";
        QTest::keyClick(Control(&dialog, CCompareAltitudeWnd::kAltitudeId), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Text that gives no altitude adds no row: a number cut at a mark ("4,500"
// would be 400 ft) or past what an aircraft flies.
TEST_F(CompareDlgTest, TextThatIsNoAltitudeAddsNoRow)
{
    CCompareDlg dialog(*trip, nullptr);
    AnswerNextModal([&](QWidget*) {
        const QStringList before = Altitudes(dialog);
        // "99999999999" does not fit an int, while "100000" does and is refused for its size.
        // "high" has no digits at all.
        for (const char* typed : {"4,500", "4.5", "99999999999", "100000", "high"}) {
            Type(&dialog, CCompareAltitudeWnd::kAltitudeId, QString::fromLatin1(typed));
            Click(&dialog, CCompareAltitudeWnd::kAddId);
            EXPECT_EQ(Altitudes(dialog), before) << typed;
        }
        // A unit after the number is no obstacle: exactly one row is added.
        Type(&dialog, CCompareAltitudeWnd::kAltitudeId, QStringLiteral("8500 ft"));
        Click(&dialog, CCompareAltitudeWnd::kAddId);
        EXPECT_EQ(Altitudes(dialog).size(), before.size() + 1);
        QTest::keyClick(Control(&dialog, CCompareAltitudeWnd::kAltitudeId), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Each leg is 30 nm: climbing 2.5 nm and descending 4 nm per 1000 ft, only
// 2000 and 4000 ft fit; above, the profile would fly 4000 ft.
TEST_F(CompareDlgTest, AltitudesTheLegsCannotReachReadNotFlyableWithTheReason)
{
    CCompareDlg dialog(*trip, nullptr);
    AnswerNextModal([&](QWidget*) {
        const QTableWidget* grid = dialog.GetCompareWnd()->GetGrid();
        // Eleven altitudes, 2000 to 22000 ft in steps of 2000: the two that fit and the nine named
        // in the notice.
        EXPECT_EQ(grid->rowCount(), CCompareAltitudeWnd::kHeaderRows + 11);
        const auto expectRows = [&] {
            for (int row = CCompareAltitudeWnd::kHeaderRows; row < grid->rowCount(); ++row) {
                // Climb and descent together need 6.5 nm per 1000 ft: 26 nm at 4000 ft, which fits
                // into 30, but 39 nm at 6000 ft.
                const bool fits = grid->item(row, 0)->text().toInt() <= 4000;
                SCOPED_TRACE(grid->item(row, 0)->text().toStdString());
                for (const int column : {1, 3}) {
                    EXPECT_EQ(grid->item(row, column)->text() == CCompareAltitudeWnd::kNotFlyable, !fits);
                    // The words take the place of two figures, so a row that cannot be flown spans
                    // columns 1 to 2 and 3 to 4.
                    EXPECT_EQ(grid->columnSpan(row, column), fits ? 1 : 2) << "no figure beside it";
                }
                // A span hides column 2 but does not empty it. Text that is no number reads as 0
                // here, so no positive figure may remain under the span.
                EXPECT_EQ(grid->item(row, 2)->text().toDouble() > 0, fits);
            }
        };
        expectRows();
        const auto* notice = Control<QLabel>(&dialog, CCompareAltitudeWnd::kNoticeId);
        EXPECT_FALSE(notice->isHidden());
        EXPECT_EQ(notice->text(), "Not flyable at 6000, 8000, 10000, 12000, 14000, 16000, 18000, 20000, 22000 ft: "
                                  "The aircraft cannot climb and descend between these points at its rates above "
                                  "4000 ft.");
        // Sorted by time, what cannot be flown comes last, never first.
        dialog.GetCompareWnd()->SortByColumn(1);
        // The rows are judged by their own altitude, not by position, so the same check serves
        // after sorting and shows that the spans moved along with their rows.
        expectRows();
        for (int row = CCompareAltitudeWnd::kHeaderRows; row < CCompareAltitudeWnd::kHeaderRows + 2; ++row)
            EXPECT_LE(grid->item(row, 0)->text().toInt(), 4000);
        QTest::keyClick(Control(&dialog, CCompareAltitudeWnd::kAltitudeId), Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

} // namespace
