// The quick plan over the Washington data: typed points are looked up as the
// edit is left, and "Plan It" replaces the trip with one leg between them.

#include "CutTexts.h"
#include "NavListGlobals.h"
#include "NotifyCodes.h"
#include "NotifyRecorder.h"
#include "QuickPlanDlg.h"
#include "RegistryProfile.h"
#include "ShortenedLabel.h"
#include "TripDialogFixture.h"
#include "TripPlanner.h"
#include "UserWaypoint.h"
#include "UserWaypointList.h"
#include "WashingtonLists.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Types points into the quick plan pane, plans with them and checks the pane's lines, the trip,
// the stored settings and the codes sent out. A point is looked up when its edit loses the focus,
// so Enter types and then sends that event. The pane works on the fixture's trip; when a test
// changes the trip itself, it tells the pane through OnAppNotify, as nothing else does. The
// recorder keeps the codes in the order they were sent.
class QuickPlanDlgTest : public TripDialogTest {
protected:
    void SetUp() override
    {
        TripDialogTest::SetUp();
        pane = std::make_unique<CQuickPlanDlg>(nullptr);
        pane->SetSources({}, nullptr);
        pane->SetTrip(trip.get());
        // The base SetUp has made the application by now. Connecting the recorder last keeps
        // whatever the setup sends out of the codes.
        app->SetNotifyReceiver(&heard);
    }
    void TearDown() override
    {
        // The pane was given a bare pointer to the trip, so it goes before the base class takes
        // its things down.
        app->SetNotifyReceiver(nullptr);
        pane.reset();
        TripDialogTest::TearDown();
    }
    // Types the text into the edit and leaves it, as tabbing away does.
    void Enter(int id, const QString& text)
    {
        Type(pane.get(), id, text);
        // The event is sent by hand, so leaving the edit does not depend on a window that really
        // has the focus.
        QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(Control(pane.get(), id), &left);
    }
    // The whole name a name line is given; it shows as much as its width holds.
    std::string Shown(int id) const
    {
        // The cast is to a reference, so a label of another class throws std::bad_cast here
        // instead of giving a null pointer.
        return dynamic_cast<const CShortenedLabel&>(*Control<QLabel>(pane.get(), id)).GetWholeText().toStdString();
    }
    std::vector<std::string> Idents() const
    {
        std::vector<std::string> idents;
        for (int i = 0; i < trip->GetWaypointCount(); ++i)
            idents.push_back(trip->GetWaypointAt(i)->GetIdent());
        return idents;
    }
    QPushButton* PlanIt() const { return Control<QPushButton>(pane.get(), CQuickPlanDlg::kPlanItId); }

    WashingtonLists lists;
    NotifyRecorder heard;
    std::unique_ptr<CQuickPlanDlg> pane;
};

// The left column is narrow: a long airport name is shortened there, the
// whole of it in the line's tip.
TEST_F(QuickPlanDlgTest, ALongNameIsShortenedInTheNarrowColumnAndWholeInItsTip)
{
    // The pane is laid out at its real width without a window appearing on the screen.
    pane->setAttribute(Qt::WA_DontShowOnScreen);
    pane->resize(150, 300);
    pane->show();
    Enter(CQuickPlanDlg::kDepartureId, "KBFI");
    Enter(CQuickPlanDlg::kDestinationId, "KSEA");
    const auto* name = Control<QLabel>(pane.get(), CQuickPlanDlg::kDepartureNameId);
    EXPECT_EQ(name->toolTip(), "BOEING FLD/KING COUNTY INTL");
    // The shortened text must end in an ellipsis, U+2026.
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_EQ(CutTexts(*pane), std::vector<std::string>{});
}

TEST_F(QuickPlanDlgTest, TypedPointsPlanOneLegWithoutAskingOnAnEmptyTrip)
{
    EXPECT_FALSE(PlanIt()->isEnabled());
    Enter(CQuickPlanDlg::kDepartureId, "sea");
    // The lookup also rewrites the edit: "sea" becomes the full ident "KSEA".
    EXPECT_EQ(Control<QLineEdit>(pane.get(), CQuickPlanDlg::kDepartureId)->text(), "KSEA");
    EXPECT_EQ(Shown(CQuickPlanDlg::kDepartureNameId), pane->GetDeparture()->GetName());
    EXPECT_FALSE(PlanIt()->isEnabled()) << "no destination yet";
    Enter(CQuickPlanDlg::kDestinationId, "TATOOSH");   // one VOR: no choice to make
    ASSERT_NE(pane->GetDestination(), nullptr);
    EXPECT_EQ(pane->GetDestination()->GetIdent(), "TOU");
    EXPECT_EQ(profile->GetProfileString("Settings", "Departure"), "KSEA");
    // The settings keep the ident of the point found, TOU, and not the word that was typed.
    EXPECT_EQ(profile->GetProfileString("Settings", "Destination"), "TOU");
    EXPECT_EQ(profile->GetProfileInt("Settings", "DepartureIDNum", -1), pane->GetDeparture()->GetRecordId());
    ASSERT_TRUE(PlanIt()->isEnabled());

    // The pane is not told of this, so it keeps the two typed points; a redraw notice on an empty
    // trip would drop them, as the next test shows.
    trip->Clear();
    QTest::mouseClick(PlanIt(), Qt::LeftButton);
    EXPECT_TRUE(boxes->Shown().empty()) << "an empty trip is replaced without asking";
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KSEA", "TOU"}));
    // The whole list is compared, so a code missing, sent twice or out of order fails.
    EXPECT_EQ(heard.codes, (std::vector<int>{NOTIFY_ROUTE_CHANGED, NOTIFY_PLANNING_FINISHED, NOTIFY_SHOW_ROUTE,
                                             NOTIFY_ROUTE_PLANNED}));
}

TEST_F(QuickPlanDlgTest, ReplacingATripAsksFirstAndMissingPointsAreRefused)
{
    AddLeg({"KAAA", "VBB", "KCCC"});
    pane->OnAppNotify(NOTIFY_ROUTE_REDRAW, nullptr);
    // The destination is the last point of the trip, past the VOR in the middle.
    EXPECT_EQ(Shown(CQuickPlanDlg::kDestinationNameId), "KCCC name");
    Control<QComboBox>(pane.get(), CQuickPlanDlg::kRoutingTypeId)->setCurrentIndex(CTripPlanner::kLowAirways);
    pane->OnAppNotify(NOTIFY_DOC_UPDATED, nullptr);
    EXPECT_EQ(Control<QComboBox>(pane.get(), CQuickPlanDlg::kRoutingTypeId)->currentText(), "Direct");

    // No to the question leaves all three points of the trip in place.
    boxes->Answer(IDNO);
    pane->OnPlanIt();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CQuickPlanDlg::kReplaceRoute});
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KAAA", "VBB", "KCCC"}));

    Enter(CQuickPlanDlg::kDestinationId, "QQQQ");
    EXPECT_EQ(pane->GetDestination(), nullptr);
    // A failed lookup shows "-", while an edit with nothing to look up shows an empty line, as at
    // the end of this test.
    EXPECT_EQ(Shown(CQuickPlanDlg::kDestinationNameId), "-") << "KCCC's name is no longer the destination's";
    EXPECT_FALSE(PlanIt()->isEnabled());
    // Called directly because the button is off: the method must itself refuse a missing point,
    // and do so before it asks about replacing the trip.
    pane->OnPlanIt();
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{CQuickPlanDlg::kReplaceRoute, "No waypoint found",
                                                      CTripPlanner::kNeedEndpoints}));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KAAA", "VBB", "KCCC"}));
    EXPECT_TRUE(heard.codes.empty());

    trip->Clear();
    pane->OnAppNotify(NOTIFY_ROUTE_REDRAW, nullptr);
    EXPECT_EQ(pane->GetDeparture(), nullptr);
    EXPECT_EQ(Shown(CQuickPlanDlg::kDepartureNameId), "");
}

// The files keep names in the code page: a name the pilot gave a user
// waypoint shows as spelt, not as a replacement character.
TEST_F(QuickPlanDlgTest, ANameWithACharacterOutsideAsciiShowsAsSpelt)
{
    CUserWaypointList points(FolderAt(""));
    auto* point = new CUserWaypoint;
    point->SetIdent("CAFE1");
    // One byte, E9, stands for the accented letter. The blank after it ends the hex escape, which
    // would otherwise take in any hex digits that follow.
    point->SetName("Caf\xE9 Ridge");
    point->SetPosition(CChartPoint(47.87, -121.42));
    points.Add(point);
    g_pUserWaypoints = &points;
    Enter(CQuickPlanDlg::kDepartureId, "CAFE1");
    // Reset before the assertion, which leaves the test when it fails and would let the global
    // point at a list that no longer exists.
    g_pUserWaypoints = nullptr;
    ASSERT_NE(pane->GetDeparture(), nullptr);
    EXPECT_EQ(dynamic_cast<const CShortenedLabel&>(*Control<QLabel>(pane.get(), CQuickPlanDlg::kDepartureNameId))
                  .GetWholeText(),
              QStringLiteral("Caf\u00E9 Ridge"));
    points.DeleteAll();
}

} // namespace
