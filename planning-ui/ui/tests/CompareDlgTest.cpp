// "Compare Altitudes" as the pilot uses it: an altitude typed in hundreds
// joins the rows in order, and Select on "All Legs" flies every leg there.

#include "CompareAltitudeWnd.h"
#include "CompareDlg.h"
#include "TripDialogFixture.h"

#include <QComboBox>
#include <QTableWidget>

namespace {

class CompareDlgTest : public TripDialogTest {
protected:
    void SetUp() override
    {
        TripDialogTest::SetUp();
        AddLeg({"KAAA", "KBBB"});
        AddLeg({"KAAA", "KBBB"});
    }
    QStringList Altitudes(const CCompareDlg& dialog) const
    {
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
        EXPECT_EQ(Altitudes(dialog).mid(3, 3), (QStringList{"8000", "8500", "10000"}));

        dialog.GetCompareWnd()->GetGrid()->selectRow(CCompareAltitudeWnd::kHeaderRows + 4);
        Click(&dialog, IDOK);
        EXPECT_TRUE(dialog.isVisible()) << "Select leaves the dialog open";
        for (int leg = 0; leg < 2; ++leg)
            EXPECT_EQ(trip->GetLegAt(leg)->GetAltitude(), 8500) << leg;
        QTest::keyClick(Control(&dialog, CCompareAltitudeWnd::kAltitudeId), Qt::Key_Escape);
        EXPECT_FALSE(dialog.GetCompareWnd()->isHidden()) << "Escape closes the dialog, not its comparison";
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

} // namespace
