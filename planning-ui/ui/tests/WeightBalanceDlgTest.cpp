// Weight and balance: the grid's sums, the chart's two points, typed weights
// and Cancel.

#include "CGPoint.h"
#include "ChartDot.h"
#include "CutTableTexts.h"
#include "PlanningDialogFixture.h"
#include "QzPaths.h"
#include "WeightBalanceDlg.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>

namespace {

class WeightBalanceDlgTest : public PlanningDialogTest {
protected:
    void SetUp() override
    {
        PlanningDialogTest::SetUp();
        AddStation(profile, "Pilot", 170, 37);
        AddStation(profile, "Fuel", 240, 48);
        AddStation(profile, "Baggage", 50, 95);
        for (const auto& [weight, arm] : {std::pair{0.0, 35.0}, {0.0, 60.0}, {700.0, 60.0}, {700.0, 35.0}})
            profile.GetEnvelope().Add(new CCGPoint(weight, arm));
    }
    static QString Cell(const CWeightBalanceDlg& dialog, int row, int column)
    {
        const QTableWidgetItem* cell = dialog.GetGrid()->item(row, column);
        return cell ? cell->text() : QString();
    }
    // Types a weight into a station's cell as the pilot does.
    static void TypeWeight(CWeightBalanceDlg& dialog, int station, const QString& text)
    {
        dialog.GetGrid()->item(station + 1, 1)->setText(text);
    }
    CAircraft profile;
};

TEST_F(WeightBalanceDlgTest, TheExampleLoadingSumsAndSitsInsideTheEnvelope)
{
    CWeightBalanceDlg dialog;
    dialog.SetAircraft(&profile);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(dialog.windowTitle(), "Weight & Balance");
        EXPECT_EQ(Cell(dialog, 0, 3), "Moment (lb-in)");
        EXPECT_EQ(Cell(dialog, 2, 0), "Fuel");
        EXPECT_EQ(Cell(dialog, 2, 2), "48.00");
        EXPECT_EQ(Cell(dialog, 2, 3), "11520");
        EXPECT_EQ(Cell(dialog, 4, 0), "Total");
        EXPECT_EQ(Cell(dialog, 4, 1), "460.0");
        EXPECT_EQ(Cell(dialog, 4, 3), "22560");
        EXPECT_EQ(Cell(dialog, 5, 0), "Calculated Inches");
        EXPECT_EQ(Cell(dialog, 5, 2), "49.04");
        EXPECT_FALSE(dialog.GetGrid()->item(4, 1)->flags() & Qt::ItemIsEditable);

        // The loaded point is a dark red dot with the envelope's white around it.
        const QImage chart = dialog.GetChart()->pixmap().toImage();
        EXPECT_TRUE(DotInsideEnvelope(chart, kLoadedDot));
        EXPECT_TRUE(DotInsideEnvelope(chart, kZeroFuelDot));
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Every heading, station and figure of the grid is read whole, with a
// loading in the thousands, none past the grid's edge: with the three
// stations of the example and with so many that the grid scrolls.
TEST_F(WeightBalanceDlgTest, TheGridShowsEveryHeadingAndFigureWhole)
{
    AddStation(profile, "Rear Passengers", 340, 73);
    for (const int more : {0, 8}) {
        SCOPED_TRACE(more);
        for (int i = 0; i < more; ++i)
            AddStation(profile, "Cargo Pod " + std::to_string(i + 1), 20, 100 + i);
        CWeightBalanceDlg dialog;
        dialog.SetAircraft(&profile);
        AnswerNextModal([&](QWidget*) {
            TypeWeight(dialog, 3, "1,450");
            QApplication::processEvents();   // the layout follows the columns
            EXPECT_EQ(CutTableTexts(*dialog.GetGrid()), std::vector<std::string>{});
            Click(&dialog, IDCANCEL);
        });
        dialog.DoModal();
    }
}

TEST_F(WeightBalanceDlgTest, TypedWeightsCountAndCancelPutsTheLoadingBack)
{
    CWeightBalanceDlg dialog;
    dialog.SetAircraft(&profile);
    AnswerNextModal([&](QWidget*) {
        TypeWeight(dialog, 2, " 65 lb");
        EXPECT_EQ(Cell(dialog, 3, 1), "65.0") << "the leading number counts";
        TypeWeight(dialog, 2, "1,700 lb");
        EXPECT_EQ(Cell(dialog, 3, 1), "1700.0") << "with commas between thousands";
        EXPECT_EQ(Cell(dialog, 4, 1), "2110.0");
        TypeWeight(dialog, 2, "x");
        EXPECT_EQ(Cell(dialog, 3, 1), "0.0") << "a letter loads nothing";
        EXPECT_EQ(Cell(dialog, 4, 1), "410.0");
        for (int station = 0; station < 2; ++station)
            TypeWeight(dialog, station, "0");
        EXPECT_EQ(Cell(dialog, 4, 1), "0.0");
        EXPECT_EQ(Cell(dialog, 4, 3), "0");
        EXPECT_EQ(Cell(dialog, 5, 2), "0.00");
        EXPECT_LT(DotCentre(dialog.GetChart()->pixmap().toImage(), kLoadedDot).x(), 0) << "nothing loaded, no point";
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(profile.GetMomentArms().GetArm(0)->GetLoadedWeight(), 170);
    EXPECT_EQ(profile.GetMomentArms().GetArm(1)->GetLoadedWeight(), 240);
    EXPECT_EQ(profile.GetMomentArms().GetArm(2)->GetLoadedWeight(), 50);
}

// Words a number reader takes for endless or undefined values are no weight
// either: they load nothing, and the totals stay figures. Nor is a weight
// below zero, which would hide load from the totals.
TEST_F(WeightBalanceDlgTest, TypedWeightsThatAreNoFiguresLoadNothing)
{
    CWeightBalanceDlg dialog;
    dialog.SetAircraft(&profile);
    AnswerNextModal([&](QWidget*) {
        for (const char* typed : {"inf", "nan", "1e999", "-infinity", "NAN(1)", "-170", "-0.5", "1,7", "2,50 lb"}) {
            TypeWeight(dialog, 2, typed);
            EXPECT_EQ(Cell(dialog, 3, 1), "0.0") << typed;
            EXPECT_EQ(Cell(dialog, 4, 1), "410.0") << typed;
            EXPECT_EQ(Cell(dialog, 5, 2), "43.44") << typed;
        }
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(profile.GetMomentArms().GetArm(2)->GetLoadedWeight(), 0);
}

TEST_F(WeightBalanceDlgTest, TheSampleAircraftOpensLoadedInsideItsEnvelope)
{
    CAircraft sample;
    ASSERT_EQ(sample.ReadFile(std::string(qz::SourceDir()) + "/data/Aircraft/Skyhawk.acft"), 1);
    CWeightBalanceDlg dialog;
    dialog.SetAircraft(&sample);
    AnswerNextModal([&](QWidget*) {
        const QImage chart = dialog.GetChart()->pixmap().toImage();
        EXPECT_TRUE(DotInsideEnvelope(chart, kLoadedDot));
        EXPECT_TRUE(DotInsideEnvelope(chart, kZeroFuelDot));
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

// Two 200 lb rear passengers put the sample Skyhawk 18 lb over its gross
// weight: the window says so as the weight is typed, and again on OK.
TEST_F(WeightBalanceDlgTest, ALoadingOverGrossIsSaidInTheWindowAndOnOK)
{
    CAircraft sample;
    ASSERT_EQ(sample.ReadFile(std::string(qz::SourceDir()) + "/data/Aircraft/Skyhawk.acft"), 1);
    const QString overGross = "Over maximum gross weight: 2568.0 lb loaded, 2550.0 lb allowed.";
    CWeightBalanceDlg dialog;
    dialog.SetAircraft(&sample);
    AnswerNextModal([&](QWidget*) {
        const auto* said = Control<QLabel>(&dialog, CWeightBalanceDlg::kLimitsId);
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->text(), "");
        TypeWeight(dialog, 2, "400");
        EXPECT_EQ(said->text(), overGross);
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{"This loading is outside the aircraft's limits.\n\n" +
                                                     overGross.toStdString()});
    EXPECT_EQ(sample.GetMomentArms().GetArm(2)->GetLoadedWeight(), 400) << "the loading is the pilot's";
}

// Over gross with the center of gravity out too, the sample Skyhawk's window
// says both in three lines, which stand below the grid, none over its rows.
TEST_F(WeightBalanceDlgTest, EveryLineOfTheLimitsStandsBelowTheGrid)
{
    CAircraft sample;
    ASSERT_EQ(sample.ReadFile(std::string(qz::SourceDir()) + "/data/Aircraft/Skyhawk.acft"), 1);
    CWeightBalanceDlg dialog;
    dialog.SetAircraft(&sample);
    AnswerNextModal([&](QWidget*) {
        const auto* said = Control<QLabel>(&dialog, CWeightBalanceDlg::kLimitsId);
        ASSERT_NE(said, nullptr);
        TypeWeight(dialog, 2, "400");
        TypeWeight(dialog, 5, "200");
        QCoreApplication::processEvents();
        EXPECT_EQ(said->text().count(QLatin1Char('\n')), 2) << said->text().toStdString();
        EXPECT_GE(said->geometry().top(), dialog.GetGrid()->geometry().bottom()) << "the limits lie over the grid";
        EXPECT_LE(said->geometry().top() + said->heightForWidth(said->width()), dialog.height());
        Click(&dialog, IDCANCEL);
    });
    dialog.DoModal();
}

TEST_F(WeightBalanceDlgTest, AProfileWithoutStationsShowsOnlyTheTotals)
{
    CAircraft empty;
    CWeightBalanceDlg dialog;
    dialog.SetAircraft(&empty);
    AnswerNextModal([&](QWidget*) {
        EXPECT_EQ(dialog.GetGrid()->rowCount(), 3);
        EXPECT_EQ(Cell(dialog, 1, 0), "Total");
        EXPECT_EQ(Cell(dialog, 2, 2), "0.00");
        Click(&dialog, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

} // namespace
