// "Compare Altitudes" as the pilot uses it: an altitude typed in hundreds
// joins the rows in order, and Select on "All Legs" flies every leg there.

#include "CompareAltitudeWnd.h"
#include "CompareDlg.h"
#include "PlanningDialogFixture.h"
#include "TripFixture.h"

#include <QComboBox>
#include <QTableWidget>

namespace {

class CompareDlgTest : public PlanningDialogTest {
protected:
    void SetUp() override
    {
        PlanningDialogTest::SetUp();
        profile = std::make_unique<CRegistryProfile>(At("profile.ini"));
        SetSimplePerformance(aircraft);
        trip = std::make_unique<CEntireRouteList>(*profile, nullptr);
        trip->SetAircraft(&aircraft);
        double lon = 0;
        for (int leg = 0; leg < 2; ++leg) {
            for (const char* ident : {"KAAA", "KBBB"}) {
                trip->GetLegAt(leg)->Add(Airport(ident, 0, lon));
                lon += 0.5;
            }
        }
    }
    QStringList Altitudes(const CCompareDlg& dialog) const
    {
        QStringList column;
        const QTableWidget* grid = dialog.GetCompareWnd()->GetGrid();
        for (int row = CCompareAltitudeWnd::kHeaderRows; row < grid->rowCount(); ++row)
            column << grid->item(row, 0)->text();
        return column;
    }

    std::unique_ptr<CRegistryProfile> profile;
    CAircraft aircraft;
    std::unique_ptr<CEntireRouteList> trip;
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
